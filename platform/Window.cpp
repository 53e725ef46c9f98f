#include "platform/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/FailureInjection.h"
#include "platform/Messages.h"
#include "platform/PlatformInternal.h"

namespace plat {
namespace {

bool started = false;
uint32_t postedEventType = static_cast<uint32_t>(-1);
SDL_Window* mainWindow = nullptr;
bool cursorClipped = false;
int raiseRequests = 0;
int minimizeRequests = 0;

// Long enough for any window manager at work; a map granted later still shows.
constexpr Uint32 mapWaitMilliseconds = 1000;

// True when `name` is one of the comma-separated drivers of SDL_VIDEODRIVER.
bool NamedInVideoDriverHint(const char* name) {
    const char* list = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const size_t length = std::strlen(name);
    while (list != nullptr && *list != '\0') {
        const char* comma = std::strchr(list, ',');
        const size_t itemLength = comma != nullptr ? static_cast<size_t>(comma - list) : std::strlen(list);
        if (itemLength == length && SDL_strncasecmp(list, name, length) == 0) return true;
        list = comma != nullptr ? comma + 1 : nullptr;
    }
    return false;
}

// SDL 2.26 maps an X11 window and then waits for the server to report it
// mapped, with no limit: a window manager that loses or withholds the map
// would hold start-up for ever, and with it a quit signal, which only the
// message loop reads. So the map is asked here and waited for a bounded
// time, with events (and signals) taken meanwhile. True when the window is
// mapped, or is not an X11 window, so SDL's own show no longer waits.
bool MapWithinBound() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(mainWindow, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Window window = info.info.x11.window;
    XMapRaised(display, window);
    XSync(display, False);
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state != IsUnmapped) return true;
        if (SDL_GetTicks() - start >= mapWaitMilliseconds || QuitAsked()) return false;
        SDL_Delay(5);
    }
}

}  // namespace

bool Start() {
    if (started) return true;
    // A display server that vanishes must end the program through the X
    // library's own report of the lost connection (status 1), not by the
    // SIGPIPE of a write that races it.
    std::signal(SIGPIPE, SIG_IGN);
    // Closing the window is a message to the frame, never a quit by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    // A message posted while handling another must be the very next one
    // taken (Esc's close request before any frame), so no poll sentinel.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    postedEventType = SDL_RegisterEvents(1);
    started = true;
    return true;
}

const char* LastFailureReason() {
    // A reason is printed as one line of a message: no line breaks of its own.
    static char reason[512];
    std::snprintf(reason, sizeof reason, "%s", SDL_GetError());
    for (char* c = reason; *c != '\0'; ++c) {
        if (*c == '\n' || *c == '\r') *c = ' ';
    }
    return reason;
}

bool IsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

const char* VideoDriverName() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? driver : "";
}

bool HasNoDisplay() { return IsHeadless() && !NamedInVideoDriverHint(VideoDriverName()); }

uint32_t PostedEventType() { return postedEventType; }

SDL_Window* MainSdlWindow() { return mainWindow; }

bool CreateMainWindow(const char* title, int width, int height, bool fullScreen) {
    if (!Start()) return false;
    if (mainWindow != nullptr) {
        SDL_SetError("the main window is already open");
        return false;
    }
    if (FailsNow(failMainWindow)) {
        SDL_SetError("the window was refused on purpose");
        return false;
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (fullScreen) {
        int desktopWidth = width;
        int desktopHeight = height;
        DesktopSize(&desktopWidth, &desktopHeight);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = 0;
        y = 0;
        width = desktopWidth;
        height = desktopHeight;
    }
    // On X11 the renderer draws through OpenGL. A window made without it
    // would be made anew when the renderer starts, and SDL would show the new
    // one with the unbounded wait for its map (see MapWithinBound).
    const bool x11 = std::strcmp(VideoDriverName(), "x11") == 0;
    if (x11) mainWindow = SDL_CreateWindow(title, x, y, width, height, flags | SDL_WINDOW_OPENGL);
    if (mainWindow == nullptr) mainWindow = SDL_CreateWindow(title, x, y, width, height, flags);
    return mainWindow != nullptr;
}

bool HasMainWindow() { return mainWindow != nullptr; }

void ShowMainWindow() {
    if (mainWindow == nullptr) return;
    // Unmapped after the bound: SDL learns of a later map from its events.
    if (MapWithinBound()) SDL_ShowWindow(mainWindow);
    SDL_RaiseWindow(mainWindow);
    // A shown window reports where its client area is and that it is the
    // active application; real focus changes follow as they happen.
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(mainWindow, &x, &y);
    PostMessage(msgMove, 0, PackPoint(x, y));
    PostMessage(msgActivateApp, 1, 0);
}

void RaiseMainWindow() {
    if (mainWindow == nullptr) return;
    SDL_RestoreWindow(mainWindow);
    SDL_RaiseWindow(mainWindow);
}

void HandleRaiseRequest() {
    ++raiseRequests;
    RaiseMainWindow();
}

int RaiseRequestCount() { return raiseRequests; }

void MinimizeMainWindow() {
    ++minimizeRequests;
    if (mainWindow != nullptr) SDL_MinimizeWindow(mainWindow);
}

int MinimizeRequestCount() { return minimizeRequests; }

void DestroyMainWindow() {
    if (mainWindow == nullptr) return;
    UnclipCursor();
    ReleaseWindowDisplay();
    SDL_DestroyWindow(mainWindow);
    mainWindow = nullptr;
}

void DesktopSize(int* width, int* height) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

void GetCursorPos(int* x, int* y) {
    // Asked on every idle pass of the loop: read the state SDL already has
    // instead of a round trip to the display server.
    constexpr int farAway = -1000000;
    *x = farAway;
    *y = farAway;
    if (mainWindow == nullptr || SDL_GetMouseFocus() != mainWindow) return;
    int windowX = 0;
    int windowY = 0;
    SDL_GetWindowPosition(mainWindow, &windowX, &windowY);
    SDL_GetMouseState(x, y);
    *x += windowX;
    *y += windowY;
}

void EnableTextInput(bool enable) {
    if (enable) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void ShowCursor(bool show) {
    // Asked on every pointer move over a full screen: change only what changes.
    if ((SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) == show) return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ClipCursor(int left, int top, int right, int bottom) {
    if (mainWindow == nullptr) return;
    // The full-screen window covers the desktop and shows the whole screen, so
    // keeping the pointer inside the window keeps it on the screen. A scaled
    // back buffer maps the rectangle to where it shows in the window.
    BackBufferToWindow(&left, &top);
    BackBufferToWindow(&right, &bottom);
    const SDL_Rect rect{left, top, right - left, bottom - top};
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(mainWindow, &windowWidth, &windowHeight);
    if (rect.w < windowWidth || rect.h < windowHeight) SDL_SetWindowMouseRect(mainWindow, &rect);
    SDL_SetWindowMouseGrab(mainWindow, SDL_TRUE);
    cursorClipped = true;
}

void UnclipCursor() {
    if (mainWindow != nullptr) {
        SDL_SetWindowMouseRect(mainWindow, nullptr);
        SDL_SetWindowMouseGrab(mainWindow, SDL_FALSE);
    }
    cursorClipped = false;
}

bool IsCursorClipped() { return cursorClipped; }

}  // namespace plat
