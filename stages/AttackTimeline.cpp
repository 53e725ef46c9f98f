#include "stages/AttackTimeline.h"

#include <iterator>

#include "stages/CurlStreams.h"
#include "stages/FallingPairs.h"
#include "stages/FallingWalls.h"
#include "stages/FanShots.h"
#include "stages/LineShots.h"
#include "stages/PelletClusters.h"
#include "stages/SpiralShots.h"
#include "stages/WhipChains.h"

namespace {

// Each window's and each order's entries name an instance by family.
constexpr InstanceRef Line(int instance) { return InstanceRef{familyLine, instance}; }
constexpr InstanceRef Fan(int instance) { return InstanceRef{familyFan, instance}; }
constexpr InstanceRef Spiral(int instance) { return InstanceRef{familySpiral, instance}; }
constexpr InstanceRef Wall(int instance) { return InstanceRef{familyWall, instance}; }
constexpr InstanceRef Pair(int instance) { return InstanceRef{familyPair, instance}; }
constexpr InstanceRef Pellet(int instance) { return InstanceRef{familyPellet, instance}; }
constexpr InstanceRef Whip(int instance) { return InstanceRef{familyWhip, instance}; }
constexpr InstanceRef Curl(int instance) { return InstanceRef{familyCurl, instance}; }

constexpr AttackWindow stage1Windows[] = {
    {1, 200, 1, {Fan(FAN1_04)}},
    {600, 900, 1, {Fan(FAN1_04)}},
    {1400, 1900, 1, {Fan(FAN1_04)}},
    {2300, 2800, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {3300, 3600, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {3600, 4250, 6, {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
    {1, 3000, 2, {Spiral(SPIRAL1_03), Spiral(SPIRAL1_04)}},
    {1400, 4300, 2, {Spiral(SPIRAL1_01), Spiral(SPIRAL1_02)}},
    {2000, 4300, 2, {Spiral(SPIRAL1_05), Spiral(SPIRAL1_06)}},
    {100, 170, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {170, 200, 6, {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
    {200, 300, 1, {Fan(FAN1_03)}},
    {250, 460, 1, {Fan(FAN1_01)}},
    {400, 580, 1, {Fan(FAN1_02)}},
    {500, 600, 2, {Pair(PAIR1_02), Pair(PAIR1_01)}},
    {600, 800, 2, {Pair(PAIR1_03), Pair(PAIR1_04)}},
    {600, 720, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {720, 760, 6, {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
    {800, 900, 4, {Wall(WALL1_02), Wall(WALL1_03), Pair(PAIR1_02), Pair(PAIR1_01)}},
    {900, 1100, 1, {Wall(WALL1_01)}},
    {1100, 1400, 6, {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
};

constexpr InstanceRef stage1Order[] = {
    Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08), Line(LINE1_02),
    Line(LINE1_10), Fan(FAN1_03), Fan(FAN1_04), Fan(FAN1_01), Pair(PAIR1_03), Pair(PAIR1_04), Pair(PAIR1_02),
    Pair(PAIR1_01), Wall(WALL1_02), Wall(WALL1_03), Wall(WALL1_01), Fan(FAN1_02), Spiral(SPIRAL1_01),
    Spiral(SPIRAL1_02), Spiral(SPIRAL1_03), Spiral(SPIRAL1_04), Spiral(SPIRAL1_05), Spiral(SPIRAL1_06),
};

constexpr AttackWindow stage2Windows[] = {
    {200, 250, 4, {Wall(WALL2_04), Wall(WALL2_05), Wall(WALL2_02), Wall(WALL2_03)}},
    {250, 400, 4, {Wall(WALL2_04), Wall(WALL2_05), Wall(WALL2_02), Wall(WALL2_03)}},
    {300, 500, 2, {Whip(WHIP2_01), Whip(WHIP2_02)}},
    {350, 380, 12,
     {Line(LINE2_04), Line(LINE2_05), Line(LINE2_06), Line(LINE2_07), Line(LINE2_08), Line(LINE2_09), Line(LINE2_10),
      Line(LINE2_11), Line(LINE2_12), Line(LINE2_01), Line(LINE2_02), Line(LINE2_03)}},
    {400, 500, 2, {Fan(FAN2_08), Fan(FAN2_09)}},
    {450, 500, 1, {Wall(WALL2_01)}},
    {500, 700, 2, {Wall(WALL2_02), Wall(WALL2_03)}},
    {480, 580, 2, {Pair(PAIR2_02), Pair(PAIR2_01)}},
    {580, 700, 2, {Wall(WALL2_06), Wall(WALL2_07)}},
    {800, 900, 12,
     {Line(LINE2_04), Line(LINE2_05), Line(LINE2_06), Line(LINE2_07), Line(LINE2_08), Line(LINE2_09), Line(LINE2_10),
      Line(LINE2_11), Line(LINE2_12), Line(LINE2_01), Line(LINE2_02), Line(LINE2_03)}},
    {700, 900, 2, {Whip(WHIP2_01), Whip(WHIP2_02)}},
    {700, 1000, 2, {Wall(WALL2_02), Wall(WALL2_03)}},
    {750, 1100, 2, {Wall(WALL2_04), Wall(WALL2_05)}},
    {1050, 1300, 2, {Wall(WALL2_06), Wall(WALL2_07)}},
    {1320, 1500, 2, {Fan(FAN2_04), Fan(FAN2_05)}},
    {1520, 1800, 2, {Fan(FAN2_06), Fan(FAN2_07)}},
    {1820, 2000, 1, {Fan(FAN2_01)}},
    {2020, 2300, 2, {Fan(FAN2_02), Fan(FAN2_03)}},
    {1, 30, 9,
     {Pellet(PELLET2_01), Pellet(PELLET2_02), Pellet(PELLET2_03), Pellet(PELLET2_04), Pellet(PELLET2_05),
      Pellet(PELLET2_06), Pellet(PELLET2_07), Pellet(PELLET2_08), Pellet(PELLET2_09)}},
};

constexpr InstanceRef stage2Order[] = {
    Line(LINE2_04), Line(LINE2_05), Line(LINE2_06), Line(LINE2_07), Line(LINE2_08), Line(LINE2_09), Line(LINE2_10),
    Line(LINE2_11), Line(LINE2_12), Line(LINE2_01), Line(LINE2_02), Line(LINE2_03), Fan(FAN2_08), Fan(FAN2_09),
    Wall(WALL2_04), Wall(WALL2_05), Wall(WALL2_06), Wall(WALL2_07), Wall(WALL2_02), Wall(WALL2_03), Wall(WALL2_01),
    Pair(PAIR2_02), Pair(PAIR2_01), Pellet(PELLET2_01), Pellet(PELLET2_02), Pellet(PELLET2_03), Pellet(PELLET2_04),
    Pellet(PELLET2_05), Pellet(PELLET2_06), Pellet(PELLET2_07), Pellet(PELLET2_08), Pellet(PELLET2_09), Fan(FAN2_04),
    Fan(FAN2_05), Fan(FAN2_06), Fan(FAN2_07), Fan(FAN2_01), Fan(FAN2_02), Fan(FAN2_03), Whip(WHIP2_01),
    Whip(WHIP2_02),
};

constexpr AttackWindow stage3Windows[] = {
    {30, 60, 2, {Fan(FAN3_22), Fan(FAN3_23)}},
    {60, 80, 3, {Pair(PAIR3_01), Pair(PAIR3_02), Pair(PAIR3_03)}},
    {100, 200, 2, {Line(LINE3_16), Line(LINE3_18)}},
    {160, 200, 2, {Line(LINE3_01), Line(LINE3_17)}},
    {200, 300, 2, {Wall(WALL3_04), Wall(WALL3_05)}},
    {250, 280, 12,
     {Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_02),
      Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07)}},
    {300, 500, 2, {Line(LINE3_19), Line(LINE3_20)}},
    {380, 500, 2, {Line(LINE3_01), Line(LINE3_17)}},
    {450, 500, 3, {Pair(PAIR3_01), Pair(PAIR3_02), Pair(PAIR3_03)}},
    {510, 540, 12,
     {Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_02),
      Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07)}},
    {400, 500, 2, {Wall(WALL3_02), Wall(WALL3_03)}},
    {500, 550, 2, {Fan(FAN3_22), Fan(FAN3_23)}},
    {550, 800, 2, {Wall(WALL3_02), Wall(WALL3_03)}},
    {600, 750, 2, {Whip(WHIP3_01), Whip(WHIP3_02)}},
    {800, 950, 1, {Wall(WALL3_01)}},
    {950, 1200, 2, {Line(LINE3_16), Line(LINE3_18)}},
    {1000, 1200, 2, {Line(LINE3_19), Line(LINE3_20)}},
    {1050, 1200, 2, {Line(LINE3_01), Line(LINE3_17)}},
    {1200, 1250, 14,
     {Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_15),
      Line(LINE3_02), Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07), Line(LINE3_08)}},
    {1250, 1500, 4, {Whip(WHIP3_01), Whip(WHIP3_02), Whip(WHIP3_03), Whip(WHIP3_04)}},
    {1510, 1900, 6, {Curl(CURL3_01), Curl(CURL3_02), Curl(CURL3_03), Curl(CURL3_04), Curl(CURL3_05), Curl(CURL3_06)}},
    {1920, 2100, 1, {Fan(FAN3_10)}},
    {2120, 2300, 1, {Fan(FAN3_13)}},
    {2320, 2500, 1, {Fan(FAN3_16)}},
    {2520, 2700, 1, {Fan(FAN3_19)}},
    {2720, 2900, 1, {Fan(FAN3_01)}},
    {2920, 3100, 1, {Fan(FAN3_04)}},
    {3120, 3300, 1, {Fan(FAN3_07)}},
    {3320, 3500, 2, {Fan(FAN3_11), Fan(FAN3_12)}},
    {3520, 3700, 2, {Fan(FAN3_14), Fan(FAN3_15)}},
    {3720, 3900, 2, {Fan(FAN3_17), Fan(FAN3_18)}},
    {3920, 4100, 2, {Fan(FAN3_20), Fan(FAN3_21)}},
    {4120, 4300, 2, {Fan(FAN3_02), Fan(FAN3_03)}},
    {4320, 4500, 2, {Fan(FAN3_05), Fan(FAN3_06)}},
    {4520, 4700, 2, {Fan(FAN3_08), Fan(FAN3_09)}},
    {4720, 4900, 2, {Fan(FAN3_14), Fan(FAN3_15)}},
};

constexpr InstanceRef stage3Order[] = {
    Fan(FAN3_10), Fan(FAN3_11), Fan(FAN3_12), Fan(FAN3_13), Fan(FAN3_14), Fan(FAN3_15), Fan(FAN3_16), Fan(FAN3_17),
    Fan(FAN3_18), Fan(FAN3_19), Fan(FAN3_20), Fan(FAN3_21), Fan(FAN3_01), Fan(FAN3_02), Fan(FAN3_03), Fan(FAN3_04),
    Fan(FAN3_05), Fan(FAN3_06), Fan(FAN3_07), Fan(FAN3_08), Fan(FAN3_09), Line(LINE3_09), Line(LINE3_10),
    Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_15), Line(LINE3_02), Line(LINE3_03),
    Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07), Line(LINE3_08), Wall(WALL3_04), Wall(WALL3_05),
    Wall(WALL3_02), Wall(WALL3_03), Wall(WALL3_01), Line(LINE3_16), Line(LINE3_18), Line(LINE3_01), Line(LINE3_17),
    Line(LINE3_19), Line(LINE3_20), Fan(FAN3_22), Fan(FAN3_23), Pair(PAIR3_01), Pair(PAIR3_02), Pair(PAIR3_03),
    Curl(CURL3_01), Curl(CURL3_02), Curl(CURL3_03), Curl(CURL3_04), Curl(CURL3_05), Curl(CURL3_06), Whip(WHIP3_01),
    Whip(WHIP3_02), Whip(WHIP3_03), Whip(WHIP3_04),
};

}  // namespace

const StageTimeline stageTimelines[3] = {
    {stage1Windows, static_cast<int>(std::size(stage1Windows)),
     stage1Order, static_cast<int>(std::size(stage1Order))},
    {stage2Windows, static_cast<int>(std::size(stage2Windows)),
     stage2Order, static_cast<int>(std::size(stage2Order))},
    {stage3Windows, static_cast<int>(std::size(stage3Windows)),
     stage3Order, static_cast<int>(std::size(stage3Order))},
};

void RunAttackWindows(const StageTimeline& timeline, int attackClock) {
    for (int w = 0; w < timeline.windowCount; ++w) {
        const AttackWindow& window = timeline.windows[w];
        if (attackClock < window.from || attackClock > window.to) continue;
        for (int i = 0; i < window.count; ++i) LaunchInstance(window.instances[i]);
    }
}

void MoveAndDrawStageInstances(const StageTimeline& timeline) {
    for (int i = 0; i < timeline.orderCount; ++i) MoveAndDrawInstance(timeline.order[i]);
}
