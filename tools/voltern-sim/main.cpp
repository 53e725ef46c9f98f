// voltern-sim: runs the real main loop of any layout headless, on the manual
// clock, with scripted input.
//
//   voltern-sim [--layout NAME] [--script FILE] [--frames N] [--seconds S] [--lock SUFFIX]
//
// --layout   one of 800x600, 640x480, 360x600 (default), 360x480,
//            800x600-sysmem, 360x600-sysmem
// --script   timed input (format in SimScript.h); none: no input
// --frames   frame periods to run before a close request ends the run (default 600)
// --seconds  the wall clock's seconds, which seed the random generator (default 1000000)
// --lock     suffix of the single-instance lock's name (default: one of this
//            process's own, so runs never refuse each other)
//
// Standard output: a line "frame F scene S" whenever the scene changes
// (F counts frame periods, 0 at start-up). Exit status: the game's own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "tools/voltern-sim/SimScript.h"

namespace {

constexpr uint64_t framePeriodMicroseconds = 1000000 / 60 + 1;

SimScript script;
int frameNumber = 0;
int frameLimit = 600;
int reportedScene = -1;
bool closeRequested = false;

void PostEventsOf(int frame) {
    for (int i = 0; i < script.count; ++i) {
        const SimEvent& event = script.events[i];
        if (event.frame == frame) plat::PostMessage(event.kind, event.wParam, event.lParam);
    }
}

void ReportScene() {
    if (currentScene == reportedScene) return;
    reportedScene = currentScene;
    std::printf("frame %d scene %d\n", frameNumber, currentScene);
    std::fflush(stdout);
}

void OnIdlePass(int frameRan) {
    if (frameRan == 0) {
        // The clock jumped to the next frame's due time; it runs next pass.
        if (SceneFrameFunction(currentScene) != nullptr) return;
        // A scene without a frame function: let one frame period pass.
        plat::AdvanceManualClock(framePeriodMicroseconds);
    }
    ++frameNumber;
    ReportScene();
    PostEventsOf(frameNumber);
    if (frameNumber >= frameLimit && !closeRequested) {
        closeRequested = true;
        std::fprintf(stderr, "voltern-sim: %d frames run, closing\n", frameLimit);
        plat::PostMessage(plat::msgClose, 0, 0);
    }
}

bool ReadFile(const char* path, char* buffer, size_t size) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    const size_t length = std::fread(buffer, 1, size - 1, file);
    const bool whole = std::feof(file) != 0;
    std::fclose(file);
    buffer[length] = '\0';
    return whole;
}

int Usage() {
    std::fprintf(stderr, "usage: voltern-sim [--layout NAME] [--script FILE] [--frames N] [--seconds S] [--lock SUFFIX]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* layoutName = "360x600";
    const char* scriptPath = nullptr;
    long long seconds = 1000000;
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ":sim%d", static_cast<int>(getpid()));
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) return Usage();
        if (std::strcmp(argv[i], "--layout") == 0) {
            layoutName = argv[++i];
        } else if (std::strcmp(argv[i], "--script") == 0) {
            scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            frameLimit = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--lock") == 0) {
            std::snprintf(suffix, sizeof suffix, "%s", argv[++i]);
        } else {
            return Usage();
        }
    }
    const ScreenLayout* layout = FindLayout(layoutName);
    if (layout == nullptr) {
        std::fprintf(stderr, "voltern-sim: no layout %s\n", layoutName);
        return 2;
    }
    if (scriptPath != nullptr) {
        static char text[1 << 20];
        char error[128];
        if (!ReadFile(scriptPath, text, sizeof text)) {
            std::fprintf(stderr, "voltern-sim: cannot read %s\n", scriptPath);
            return 2;
        }
        if (!ParseSimScript(text, &script, error, sizeof error)) {
            std::fprintf(stderr, "voltern-sim: %s: %s\n", scriptPath, error);
            return 2;
        }
    }

    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::SetInstanceLockSuffix(suffix);
    plat::UseManualClock(seconds);
    InitTiming();  // restart the frame clock on the manual clock
    SelectLayout(*layout);
    idleObserver = OnIdlePass;
    if (!plat::Start()) {
        std::fprintf(stderr, "voltern-sim: the platform does not start\n");
        return 2;
    }
    PostEventsOf(0);
    const int status = WinMain();
    std::printf("end frame %d status %d\n", frameNumber, status);
    return status;
}
