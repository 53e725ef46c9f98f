#include "tools/voltern-sim/LaunchCheck.h"

#include <cstdio>

#include "engine/Frame.h"
#include "stages/AttackTimeline.h"
#include "stages/Bosses.h"
#include "stages/StageFrame.h"

namespace {

constexpr int maxWindows = 64;

int launches[3][maxWindows][maxWindowInstances];
int launchesOutside = 0;
int fullCycles[3];  // attack-clock wraps seen per stage
int lastClock[3];

void OnLaunch(InstanceRef ref) {
    const StageConfig* stage = StageOfScene(currentScene);
    if (stage == nullptr) {
        ++launchesOutside;
        return;
    }
    const StageTimeline& timeline = stageTimelines[stage->boss];
    const int clock = StageBossClocks(stage->boss).attackClock;
    bool inside = false;
    for (int w = 0; w < timeline.windowCount && w < maxWindows; ++w) {
        const AttackWindow& window = timeline.windows[w];
        if (clock < window.from || clock > window.to) continue;
        for (int i = 0; i < window.count; ++i) {
            if (window.instances[i].family != ref.family || window.instances[i].instance != ref.instance) continue;
            ++launches[stage->boss][w][i];
            inside = true;
        }
    }
    if (!inside) {
        char name[16];
        NameInstance(ref, name);
        std::printf("launch outside its windows: %s at attack clock %d\n", name, clock);
        ++launchesOutside;
    }
}

}  // namespace

void StartLaunchCheck() { launchObserver = OnLaunch; }

void WatchAttackClocks() {
    const StageConfig* stage = StageOfScene(currentScene);
    if (stage == nullptr) return;
    const int clock = StageBossClocks(stage->boss).attackClock;
    if (clock == 0 && lastClock[stage->boss] == stage->attackWrap - 1) ++fullCycles[stage->boss];
    lastClock[stage->boss] = clock;
}

void ReportLaunches() {
    int neverLaunched = 0;
    for (int boss = 0; boss < 3; ++boss) {
        const StageTimeline& timeline = stageTimelines[boss];
        for (int w = 0; w < timeline.windowCount && w < maxWindows; ++w) {
            const AttackWindow& window = timeline.windows[w];
            for (int i = 0; i < window.count; ++i) {
                const InstanceRef ref = window.instances[i];
                if (familyRoutines[ref.family].launch == nullptr) continue;
                char name[16];
                NameInstance(ref, name);
                std::printf("launch %d %d-%d %s %d\n", boss + 1, window.from, window.to, name, launches[boss][w][i]);
                if (fullCycles[boss] > 0 && launches[boss][w][i] == 0) ++neverLaunched;
            }
        }
    }
    std::printf("launches outside windows %d\n", launchesOutside);
    std::printf("windows never launched %d\n", neverLaunched);
}
