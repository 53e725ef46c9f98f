// voltern-sim: runs the real main loop of any layout headless, on the manual
// clock, with scripted input.
//
//   voltern-sim [--layout NAME] [--script FILE] [--frames N] [--seconds S] [--lock SUFFIX]
//               [--shot FRAME:FILE.png ...]
//               [--scene N [--progress P] [--lives L] [--score S] [--power]] [--invincible]
//               [--boss-hp H] [--launches]
//
// --layout   one of 800x600, 640x480, 360x600 (default), 360x480,
//            800x600-sysmem, 360x600-sysmem
// --script   timed input (format in SimScript.h); none: no input
// --frames   frame periods to run before a close request ends the run (default 600)
// --seconds  the wall clock's seconds, which seed the random generator (default 1000000)
// --lock     suffix of the single-instance lock's name (default: one of this
//            process's own, so runs never refuse each other)
// --shot     writes the back buffer as a PNG file once frame period FRAME
//            (1 or more) has run, before the input of that frame is posted;
//            repeatable (up to 64 shots)
// --scene    starts the game in scene N (2, 3 or 6: the stages; 4: the
//            ending) right after start-up instead of on the start screen,
//            after the resets a game runs before that scene
// --progress sets stageProgress to P before the scene's first frame
// --lives, --score  set lives and score at the same moment
// --power    gives the ship its power at the same moment
// --invincible      makes the ship invincible, as the start screen's 'O' does
//            (with --scene at once; otherwise when the start screen starts a game)
// --boss-hp  holds the stage boss's hit points at H after every frame of a
//            stage until the forced kill takes over, so a run without
//            shooting still opens the attack windows (H below the gate)
// --launches counts the launches of the bosses' bullet-family instances
//            and prints them at the end (LaunchCheck.h gives the lines)
//
// Numbers are written plainly in decimal (no sign but '-', no exponent, no
// hex) and must lie in the option's range:
//   --frames N       1 to 10000000 (SimScript.h: simLastFrame, ~46 hours of play)
//   --shot FRAME     1 to 10000000, at most 64 shots
//   --seconds S      0 to 4294967295 (the random generator takes the seconds
//                    as a 32-bit seed; a larger value would repeat a smaller one)
//   --lives L        0 to 999 (the HUD's three digits; 0 raises the continue
//                    prompt on the first frame)
//   --score S        0 to 999999999 (the score's cap)
//   --progress P     0 to 20000, fraction allowed (past every stage's last
//                    bound, 11100)
//   --boss-hp H      above 0 and at most 1020 (a living boss, at most the
//                    hit points a boss starts with), fraction allowed
// --progress, --lives, --score and --power need --scene. Anything else, and
// a script that SimScript.h does not describe, is refused with a message
// naming the option or the script's line, and exit status 2. A word that is
// no option (an unknown one, "--frames=5", "-", "--") or an option's missing
// value is named, then the usage line follows. Bytes of the input that a
// message or a shot's line repeats are shown escaped (SimText.h).
//
// Standard output: a line "frame F scene S" whenever the scene changes
// (F counts frame periods, 0 at start-up), with " active N" added when N
// records of the core's tables and the families' pools are still active
// right after the change; a line "shot F FILE" for every
// shot written ("shot F FILE failed" when there is no back buffer yet or the
// file cannot be written, to its close); at the end "end frame F status S"
// and a summary of the real time the frames took to compute, measured on the
// real clock while the game runs on the manual one:
//   frame time median M ms, 99th percentile P ms, worst W ms over N frames
// (each frame counted from the end of the loop pass before it to the end of
// its own, so the input handled for it is included; "frame time: no frame ran"
// when no scene ran a frame). Exit status: the game's own.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "game/Combat.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/ImageFiles.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/Window.h"
#include "stages/Bosses.h"
#include "stages/StageFrame.h"
#include "tools/voltern-sim/LaunchCheck.h"
#include "tools/voltern-sim/PoolCheck.h"
#include "tools/voltern-sim/SimNumbers.h"
#include "tools/voltern-sim/SimScript.h"
#include "tools/voltern-sim/SimText.h"

namespace {

constexpr uint64_t framePeriodMicroseconds = 1000000 / 60 + 1;

struct Shot {
    int frame;
    const char* path;
};

constexpr int shotCapacity = 64;
constexpr int frameTimeCapacity = 1 << 20;

SimScript script;
int frameNumber = 0;
int frameLimit = 600;
int reportedScene = -1;
bool closeRequested = false;
Shot shots[shotCapacity];
int shotCount = 0;
uint64_t frameTimes[frameTimeCapacity];  // real-counter ticks per frame that ran
int frameTimeCount = 0;
uint64_t lastPassEnd = 0;

// The game a run starts in, when it does not start on the start screen.
struct StartState {
    int scene;  // 0: the start screen
    float progress;
    int setProgress;
    int lives;
    int setLives;
    int score;
    int setScore;
    int power;
    int invincible;
};

StartState startState = {};
float heldBossHp = 0.0f;
int holdBossHp = 0;
int checkLaunches = 0;

void StartInScene() {
    if (startState.scene == 0) return;
    ResetGame();
    ResetStage();
    ResetAllPools();
    if (startState.setProgress == 1) stageProgress = startState.progress;
    if (startState.setLives == 1) lives = startState.lives;
    if (startState.setScore == 1) score = startState.score;
    if (startState.power == 1) powerFlag1 = powerFlag2 = 1;
    if (startState.invincible == 1) invincible = 1;
    currentScene = startState.scene;
    previousScene = 0;
}

void PostEventsOf(int frame) {
    for (int i = 0; i < script.count; ++i) {
        const SimEvent& event = script.events[i];
        if (event.frame == frame) plat::PostMessage(event.kind, event.wParam, event.lParam);
    }
}

void ReportScene() {
    if (currentScene == reportedScene) return;
    // A game started from the start screen is made invincible as 'O' does.
    if (startState.invincible == 1 && reportedScene == 1 && currentScene == 2) invincible = 1;
    reportedScene = currentScene;
    const int active = CountActiveRecords();
    if (active == 0) {
        std::printf("frame %d scene %d\n", frameNumber, currentScene);
    } else {
        std::printf("frame %d scene %d active %d\n", frameNumber, currentScene, active);
    }
    std::fflush(stdout);
}

char musicSummary[4096];

// The songs started and stopped in the frame just run, from the sequencer's
// command log.
void NoteMusic() {
    for (int i = 0; i < plat::SequencerLogCount(); ++i) {
        const char* command = plat::SequencerLogEntry(i);
        char note[128] = "";
        if (std::strncmp(command, "open ", 5) == 0) {
            const char* name = std::strrchr(command, '/');
            const char* end = name != nullptr ? std::strchr(name, '"') : nullptr;
            if (name != nullptr && end != nullptr) {
                std::snprintf(note, sizeof note, " open %.*s@%d", static_cast<int>(end - name - 1), name + 1,
                              frameNumber);
            }
        } else if (std::strcmp(command, "stop midi") == 0) {
            std::snprintf(note, sizeof note, " stop@%d", frameNumber);
        }
        const size_t used = std::strlen(musicSummary);
        std::snprintf(musicSummary + used, sizeof musicSummary - used, "%s", note);
    }
    plat::ClearSequencerLog();
}

void HoldBossHp() {
    const StageConfig* stage = StageOfScene(currentScene);
    if (holdBossHp == 0 || stage == nullptr || stageProgress >= stage->forcedKillFrom) return;
    StageBoss(stage->boss).hp = heldBossHp;
}

void TakeShotsOf(int frame) {
    for (int i = 0; i < shotCount; ++i) {
        if (shots[i].frame != frame) continue;
        const bool written = plat::SavePng(backBuffer, shots[i].path);
        char shown[1024];
        std::printf("shot %d %s%s\n", frame, ShowInputText(shots[i].path, shown, sizeof shown),
                    written ? "" : " failed");
        std::fflush(stdout);
    }
}

void OnIdlePass(int frameRan) {
    if (frameRan == 1 && lastPassEnd != 0 && frameTimeCount < frameTimeCapacity) {
        frameTimes[frameTimeCount++] = plat::RealCounter() - lastPassEnd;
    }
    if (frameRan == 0) {
        // The clock jumped to the next frame's due time; it runs next pass.
        if (SceneFrameFunction(currentScene) != nullptr) return;
        // A scene without a frame function: let one frame period pass.
        plat::AdvanceManualClock(framePeriodMicroseconds);
    }
    ++frameNumber;
    NoteMusic();
    HoldBossHp();
    if (checkLaunches == 1) WatchAttackClocks();
    ReportScene();
    TakeShotsOf(frameNumber);
    PostEventsOf(frameNumber);
    if (frameNumber >= frameLimit && !closeRequested) {
        closeRequested = true;
        std::fprintf(stderr, "voltern-sim: %d frames run, closing\n", frameLimit);
        plat::PostMessage(plat::msgClose, 0, 0);
    }
    lastPassEnd = plat::RealCounter();
}

void ReportFrameTimes() {
    if (frameTimeCount == 0) {
        std::printf("frame time: no frame ran\n");
        return;
    }
    std::sort(frameTimes, frameTimes + frameTimeCount);
    const double msPerTick = 1000.0 / static_cast<double>(plat::RealCounterFrequency());
    const int percentile99 = (frameTimeCount * 99 + 99) / 100 - 1;  // nearest rank
    std::printf("frame time median %.3f ms, 99th percentile %.3f ms, worst %.3f ms over %d frames\n",
                frameTimes[frameTimeCount / 2] * msPerTick, frameTimes[percentile99] * msPerTick,
                frameTimes[frameTimeCount - 1] * msPerTick, frameTimeCount);
}

bool ParseShot(const char* text) {
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr || colon[1] == '\0' || shotCount == shotCapacity) return false;
    char frameText[16];
    const size_t digits = static_cast<size_t>(colon - text);
    if (digits >= sizeof frameText) return false;
    std::memcpy(frameText, text, digits);
    frameText[digits] = '\0';
    long long frame = 0;
    if (!ReadWholeNumber(frameText, 1, simLastFrame, &frame)) return false;
    shots[shotCount++] = Shot{static_cast<int>(frame), colon + 1};
    return true;
}

constexpr int scriptTooLong = -1;

// The whole script file into `text`; its length goes to `length`. 0, the
// errno of a failed open or read, or scriptTooLong when it fills `text`.
int ReadScriptFile(const char* path, char (&text)[simScriptLimit], size_t* length) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return errno;
    *length = std::fread(text, 1, sizeof text, file);
    const int problem = std::ferror(file) != 0 ? errno : *length == sizeof text ? scriptTooLong : 0;
    std::fclose(file);
    return problem;
}

// Refuses an option's value: "voltern-sim: OPTION takes WHAT, not 'VALUE'",
// WHAT written by `format`.
__attribute__((format(printf, 3, 4))) int BadValue(const char* option, const char* value, const char* format, ...) {
    char what[128];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(what, sizeof what, format, arguments);
    va_end(arguments);
    char shown[256];
    std::fprintf(stderr, "voltern-sim: %s takes %s, not '%s'\n", option, what,
                 ShowInputText(value, shown, sizeof shown));
    return 2;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: voltern-sim [--layout NAME] [--script FILE] [--frames N] [--seconds S] [--lock SUFFIX]"
                 " [--shot FRAME:FILE.png ...] [--scene N [--progress P] [--lives L] [--score S] [--power]"
                 "] [--invincible] [--boss-hp H] [--launches]\n");
    return 2;
}

// Every option, with the word the usage line gives its value (nullptr: it
// takes none).
struct OptionWord {
    const char* name;
    const char* value;
};

constexpr OptionWord optionWords[] = {
    {"--layout", "NAME"}, {"--script", "FILE"},    {"--frames", "N"},
    {"--seconds", "S"},   {"--lock", "SUFFIX"},    {"--shot", "FRAME:FILE.png"},
    {"--scene", "N"},     {"--progress", "P"},     {"--lives", "L"},
    {"--score", "S"},     {"--power", nullptr},    {"--invincible", nullptr},
    {"--boss-hp", "H"},   {"--launches", nullptr},
};

// The option named by the first `length` characters of `word`.
const OptionWord* FindOption(const char* word, size_t length) {
    for (const OptionWord& option : optionWords) {
        if (std::strlen(option.name) == length && std::strncmp(option.name, word, length) == 0) return &option;
    }
    return nullptr;
}

// Refuses a word that names no option, saying why, and shows the usage.
int NotAnOption(const char* word) {
    char shown[256];
    ShowInputText(word, shown, sizeof shown);
    const char* equals = std::strchr(word, '=');
    const OptionWord* option = equals != nullptr ? FindOption(word, static_cast<size_t>(equals - word)) : nullptr;
    if (std::strcmp(word, "--") == 0) {
        std::fprintf(stderr, "voltern-sim: '--': voltern-sim takes options only, no other arguments\n");
    } else if (std::strncmp(word, "--", 2) != 0) {
        std::fprintf(stderr, "voltern-sim: '%s' is not an option: each begins with -- (a script: --script FILE)\n",
                     shown);
    } else if (option != nullptr && option->value != nullptr) {
        char value[256];
        ShowInputText(equals[1] != '\0' ? equals + 1 : option->value, value, sizeof value);
        std::fprintf(stderr, "voltern-sim: '%s': give the value as the next word: %s %s\n", shown, option->name,
                     value);
    } else if (option != nullptr) {
        std::fprintf(stderr, "voltern-sim: '%s': %s takes no value\n", shown, option->name);
    } else {
        std::fprintf(stderr, "voltern-sim: unknown option '%s'\n", shown);
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    const char* layoutName = "360x600";
    const char* scriptPath = nullptr;
    long long seconds = 1000000;
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ":sim%d", static_cast<int>(getpid()));
    const char* needsScene = nullptr;  // an option that sets the state a scene starts in
    for (int i = 1; i < argc; ++i) {
        const OptionWord* option = FindOption(argv[i], std::strlen(argv[i]));
        if (option == nullptr) return NotAnOption(argv[i]);
        if (option->value != nullptr && i + 1 >= argc) {
            std::fprintf(stderr, "voltern-sim: %s needs a value: %s %s\n", option->name, option->name, option->value);
            return Usage();
        }
        if (std::strcmp(argv[i], "--power") == 0) {
            startState.power = 1;
            needsScene = "--power";
            continue;
        }
        if (std::strcmp(argv[i], "--invincible") == 0) {
            startState.invincible = 1;
            continue;
        }
        if (std::strcmp(argv[i], "--launches") == 0) {
            checkLaunches = 1;
            continue;
        }
        if (std::strcmp(argv[i], "--layout") == 0) {
            layoutName = argv[++i];
        } else if (std::strcmp(argv[i], "--script") == 0) {
            scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            long long frames = 0;
            if (!ReadWholeNumber(argv[++i], 1, simLastFrame, &frames)) {
                return BadValue("--frames", argv[i], "a whole number from 1 to %d", simLastFrame);
            }
            frameLimit = static_cast<int>(frames);
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            if (!ReadWholeNumber(argv[++i], 0, 4294967295LL, &seconds)) {
                return BadValue("--seconds", argv[i], "a whole number from 0 to 4294967295");
            }
        } else if (std::strcmp(argv[i], "--lock") == 0) {
            std::snprintf(suffix, sizeof suffix, "%s", argv[++i]);
        } else if (std::strcmp(argv[i], "--shot") == 0) {
            if (!ParseShot(argv[++i])) {
                return BadValue("--shot", argv[i], "FRAME:FILE with FRAME from 1 to %d (%d shots at most)",
                                simLastFrame, shotCapacity);
            }
        } else if (std::strcmp(argv[i], "--scene") == 0) {
            long long scene = 0;
            if (!ReadWholeNumber(argv[++i], 2, 6, &scene) || scene == 5) {
                return BadValue("--scene", argv[i], "2, 3 or 6 (the stages) or 4 (the ending)");
            }
            startState.scene = static_cast<int>(scene);
        } else if (std::strcmp(argv[i], "--progress") == 0) {
            double progress = 0.0;
            if (!ReadDecimalNumber(argv[++i], 0.0, 20000.0, &progress)) {
                return BadValue("--progress", argv[i], "a number from 0 to 20000");
            }
            startState.progress = static_cast<float>(progress);
            startState.setProgress = 1;
            needsScene = "--progress";
        } else if (std::strcmp(argv[i], "--boss-hp") == 0) {
            double hp = 0.0;
            if (!ReadDecimalNumber(argv[++i], 0.0, 1020.0, &hp) || hp <= 0.0) {
                return BadValue("--boss-hp", argv[i], "a number above 0 and at most 1020");
            }
            heldBossHp = static_cast<float>(hp);
            holdBossHp = 1;
        } else if (std::strcmp(argv[i], "--lives") == 0) {
            long long count = 0;
            if (!ReadWholeNumber(argv[++i], 0, 999, &count)) {
                return BadValue("--lives", argv[i], "a whole number from 0 to 999");
            }
            startState.lives = static_cast<int>(count);
            startState.setLives = 1;
            needsScene = "--lives";
        } else if (std::strcmp(argv[i], "--score") == 0) {
            long long points = 0;
            if (!ReadWholeNumber(argv[++i], 0, 999999999, &points)) {
                return BadValue("--score", argv[i], "a whole number from 0 to 999999999");
            }
            startState.score = static_cast<int>(points);
            startState.setScore = 1;
            needsScene = "--score";
        } else {
            return NotAnOption(argv[i]);
        }
    }
    if (startState.scene == 0 && needsScene != nullptr) {
        std::fprintf(stderr, "voltern-sim: %s needs --scene\n", needsScene);
        return 2;
    }
    const ScreenLayout* layout = FindLayout(layoutName);
    char shown[1024];  // a name from the command line, as a message shows it
    if (layout == nullptr) {
        std::fprintf(stderr, "voltern-sim: no layout '%s'\n", ShowInputText(layoutName, shown, sizeof shown));
        return 2;
    }
    if (scriptPath != nullptr) {
        static char text[simScriptLimit];
        size_t length = 0;
        char error[256];
        ShowInputText(scriptPath, shown, sizeof shown);
        const int problem = ReadScriptFile(scriptPath, text, &length);
        if (problem == scriptTooLong) {
            std::fprintf(stderr, "voltern-sim: %s: %zu bytes or more; a script must be smaller (1 MiB)\n", shown,
                         simScriptLimit);
            return 2;
        }
        if (problem != 0) {
            std::fprintf(stderr, "voltern-sim: cannot read %s: %s\n", shown, std::strerror(problem));
            return 2;
        }
        if (!ParseSimScript(text, length, &script, error, sizeof error)) {
            std::fprintf(stderr, "voltern-sim: %s: %s\n", shown, error);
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
    startUpObserver = StartInScene;
    if (checkLaunches == 1) StartLaunchCheck();
    if (!plat::Start()) {
        std::fprintf(stderr, "voltern-sim: the platform does not start\n");
        return 2;
    }
    PostEventsOf(0);
    const int status = WinMain();
    std::printf("end frame %d status %d\n", frameNumber, status);
    std::printf("game lives %d score %d hiScore %d progress %.1f\n", lives, score, hiScore, stageProgress);
    std::printf("music:%s end\n", musicSummary);
    std::printf("blits outside their sprite %d\n", outsideSourceBlits);
    ReportFrameTimes();
    if (checkLaunches == 1) ReportLaunches();
    return status;
}
