// The one main window, the cursor over it, and the second-instance raise.
#pragma once

namespace plat {

// Starts the platform (video, events, timers) for the life of the process:
// the tests and the headless runner reuse it run after run, and the system
// reclaims it at exit. Idempotent; false when SDL cannot start at all.
bool Start();
// SDL's own reason for the last call of the platform that failed (Start,
// CreateMainWindow), on one line; "" when it gave none.
const char* LastFailureReason();

// True under a driver that has no display (tests, the headless runner).
bool IsHeadless();
// The video driver SDL runs on ("x11", "wayland", "dummy", ...).
const char* VideoDriverName();
// True when SDL settled on a driver that has no display although nobody
// named it in SDL_VIDEODRIVER: it found no display to open.
bool HasNoDisplay();

// Full screen: a borderless desktop-sized window. Otherwise a captioned
// window whose client area is width x height, centred on the desktop.
bool CreateMainWindow(const char* title, int width, int height, bool fullScreen);
bool HasMainWindow();
// Shows the window. The wait for the window manager to map it is bounded: a
// window mapped later shows then; start-up goes on either way.
void ShowMainWindow();
void RaiseMainWindow();
void MinimizeMainWindow();
void DestroyMainWindow();

// Size of the desktop in pixels.
void DesktopSize(int* width, int* height);

// The cursor's position on the desktop; a point far outside every window
// when the pointer is over another program's window.
void GetCursorPos(int* x, int* y);
// Text input (and with it the input method) on or off.
void EnableTextInput(bool enable);
void ShowCursor(bool show);
// Confines the pointer to a rectangle of the window; Unclip frees it.
void ClipCursor(int left, int top, int right, int bottom);
void UnclipCursor();
bool IsCursorClipped();

// Number of raise requests that second instances have sent (tests read it).
int RaiseRequestCount();
// Number of times the main window was asked to minimise (tests read it).
int MinimizeRequestCount();

}  // namespace plat
