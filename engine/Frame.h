// The application frame: entry, the one window, the message loop that paces
// frames and dispatches on the current scene, the command keys and shut-down.
#pragma once
#include <cstdint>

struct WindowOrigin {
    int x;
    int y;
};

struct ClientRect {
    int left;
    int top;
    int right;
    int bottom;
};

extern int appActive;
extern int closeState;  // 0 running, 1 handling a close request, 2 shut down
extern int fullScreen;
extern int windowFlags;  // bit 1 (2): keep running frames while inactive
extern WindowOrigin windowOrigin;
extern ClientRect clientRect;
extern int cursorShown;
extern int currentScene;
extern int previousScene;
extern int sceneChanged;

extern const char* const windowTitle;  // "VOLTERN"

using SceneFrame = void (*)();
constexpr int sceneTableSize = 7;
// Frame function of each scene number. The table names the scenes of the
// game and the stages, so it is defined above them (builds/SceneTable.cpp).
extern SceneFrame sceneTable[sceneTableSize];
// The frame function of a scene number, nullptr for numbers without one.
SceneFrame SceneFrameFunction(int scene);

void InitTiming();
void EndTiming();
// Runs the program in the selected layout; returns the exit status.
int WinMain();
void InitShellDefaults();
int EnsureSingleInstance(const char* title);
long MainWindowProc(int message, uint32_t wParam, uint32_t lParam);
void OnKeyDown(int virtualKey);

// Called at the end of every idle pass with 1 when a scene frame ran in it
// (and before an inactive full screen blocks for its next message).
// The headless runner and tests watch the loop through it; programs leave it
// empty.
using IdleObserver = void (*)(int frameRan);
extern IdleObserver idleObserver;
// Called once start-up has succeeded, before the main loop: the headless
// runner starts a game in a chosen scene from here. Programs leave it empty.
using StartUpObserver = void (*)();
extern StartUpObserver startUpObserver;

namespace kvSystem {
int Shutdown();
void SetActive(int active);
void EnableIme(int enable);
}  // namespace kvSystem
