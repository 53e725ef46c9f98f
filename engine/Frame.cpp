#include "engine/Frame.h"

#include <cstdio>
#include <cstdlib>

#include "engine/ScreenLayout.h"
#include "engine/kvSystem.h"
#include "game/Random.h"
#include "game/StartUp.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/SystemServices.h"
#include "platform/Window.h"

int appActive = 0;
int closeState = 0;
int fullScreen = 1;
int windowFlags = 0;
WindowOrigin windowOrigin = {0, 0};
ClientRect clientRect = {0, 0, 0, 0};
int cursorShown = 1;
int currentScene = 0;
int previousScene = 0;
int sceneChanged = 0;

const char* const windowTitle = "VOLTERN";

IdleObserver idleObserver = nullptr;
StartUpObserver startUpObserver = nullptr;

namespace {

bool endTimingRegistered = false;

// Runs before the entry point, as the frame clock must be set up before any
// of the program's own work.
struct StaticTimingStart {
    StaticTimingStart() { InitTiming(); }
} staticTimingStart;

void HideCursorOverClient() {
    int x = 0;
    int y = 0;
    plat::GetCursorPos(&x, &y);
    const bool inside = x >= windowOrigin.x && x < windowOrigin.x + screenLayout.width && y >= windowOrigin.y &&
                        y < windowOrigin.y + screenLayout.height;
    if (inside && cursorShown == 1) {
        plat::ShowCursor(false);
        cursorShown = 0;
    } else if (!inside && cursorShown == 0) {
        plat::ShowCursor(true);
        cursorShown = 1;
    }
}

void RunIdlePass() {
    if (appActive == 0 && (windowFlags & 2) == 0) {
        if (idleObserver != nullptr) idleObserver(0);
        plat::WaitMessage();
        return;
    }
    if (previousScene == 0 && currentScene != 0) {
        sceneChanged = 1;
        previousScene = currentScene;
    }
    int frameRan = 0;
    const SceneFrame frame = SceneFrameFunction(currentScene);
    if (frame != nullptr && kvSystem::FrameReady() == 1) {
        frame();
        frameRan = 1;
    }
    if (currentScene != previousScene) {
        sceneChanged = 1;
    } else if (frameRan == 1) {
        sceneChanged = 0;
    }
    previousScene = currentScene;
    if (fullScreen == 0) HideCursorOverClient();
    if (idleObserver != nullptr) idleObserver(frameRan);
}

void RunMainLoop() {
    plat::Message message;
    for (;;) {
        if (plat::PeekMessage(&message)) {
            if (message.kind == plat::msgQuit) return;
            MainWindowProc(message.kind, message.wParam, message.lParam);
            continue;
        }
        RunIdlePass();
    }
}

// A start that cannot go on says in one line what could not be done and
// SDL's reason, and ends with 1: whoever started the game must not take it
// for a game played and ended.
int ReportFailedStart(const char* what) {
    char text[640];
    const char* reason = plat::LastFailureReason();
    if (reason[0] != '\0') {
        std::snprintf(text, sizeof text, "%s (SDL: %s)", what, reason);
    } else {
        std::snprintf(text, sizeof text, "%s (SDL gave no reason)", what);
    }
    plat::ShowMessageBox(windowTitle, text);
    return 1;
}

}  // namespace

SceneFrame SceneFrameFunction(int scene) {
    if (scene < 0 || scene >= sceneTableSize) return nullptr;
    return sceneTable[scene];
}

void InitTiming() {
    // The system timer needs no 1 ms resolution request here: the clocks
    // already count in microseconds.
    kvSystem::SetFrameRate(60);
    kvSystem::SetVSync(0);
    if (!endTimingRegistered) {
        std::atexit(EndTiming);
        endTimingRegistered = true;
    }
}

void EndTiming() {
    // Nothing to give back: no timer resolution was raised.
}

void InitShellDefaults() {
    appActive = 0;
    closeState = 0;
    fullScreen = 1;
    windowFlags = 0;
    windowOrigin = {0, 0};
    clientRect = {0, 0, 0, 0};
    cursorShown = 1;
    currentScene = 0;
    previousScene = 0;
    sceneChanged = 0;
    mouseX = 0;
    mouseY = 0;
    leftButtonDown = 0;
    rightButtonDown = 0;
    lastKey = 0;
    frameDelta = 0.0f;
}

int EnsureSingleInstance(const char* title) {
    char lockName[2048];
    std::snprintf(lockName, sizeof lockName, "%s:KvMutex", title);
    // A second instance has already asked the first to come to the front.
    return plat::AcquireInstanceLock(lockName) ? 1 : 0;
}

int WinMain() {
    InitShellDefaults();
    // The platform starts first: the lock's listener posts through its queue.
    if (!plat::Start()) return ReportFailedStart("could not start the video");
    // SDL's last resort shows nothing: the game would run unseen and hold the
    // lock against every later start. Without a display, end as when it is lost.
    if (plat::HasNoDisplay()) {
        char text[256];
        std::snprintf(text, sizeof text, "no display to open (SDL fell back to its \"%s\" video driver)",
                      plat::VideoDriverName());
        plat::ShowMessageBox(windowTitle, text);
        return 1;
    }
    if (EnsureSingleInstance(windowTitle) == 0) return 0;
    if (screenLayout.fullScreen == 0) {
        fullScreen = 0;
        windowFlags = 3;
    }
    if (!plat::CreateMainWindow(windowTitle, screenLayout.width, screenLayout.height, fullScreen == 1)) {
        plat::ReleaseInstanceLock();
        return ReportFailedStart("could not create the main window");
    }
    plat::ShowMainWindow();
    if (plat::QuitAsked()) {
        // Asked to end while the window waited to be mapped: nothing is loaded
        // yet, so end before the loads, as the loop would right after them.
        kvSystem::Shutdown();
        plat::DestroyMainWindow();
        return 0;
    }
    SeedRandom(static_cast<unsigned>(plat::WallSeconds()));
    kvSystem::EnableIme(0);
    if (GameStartUp() == 0) {
        // Without a display there is nothing to play on; its box has been shown.
        kvSystem::Shutdown();
        plat::DestroyMainWindow();
        return 1;
    }
    if (startUpObserver != nullptr) startUpObserver();
    RunMainLoop();
    return 0;
}

void kvSystem::SetActive(int active) { appActive = active; }

void kvSystem::EnableIme(int enable) { plat::EnableTextInput(enable != 0); }
