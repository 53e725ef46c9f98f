#include "platform/Window.h"

#include <SDL.h>

#include <cstring>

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

}  // namespace

bool Start() {
    if (started) return true;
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

bool IsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

uint32_t PostedEventType() { return postedEventType; }

SDL_Window* MainSdlWindow() { return mainWindow; }

bool CreateMainWindow(const char* title, int width, int height, bool fullScreen) {
    if (!Start() || mainWindow != nullptr) return false;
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
    mainWindow = SDL_CreateWindow(title, x, y, width, height, flags);
    return mainWindow != nullptr;
}

bool HasMainWindow() { return mainWindow != nullptr; }

void ShowMainWindow() {
    if (mainWindow == nullptr) return;
    SDL_ShowWindow(mainWindow);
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
