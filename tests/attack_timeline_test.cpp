#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameState.h"
#include "stages/AttackTimeline.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/CurlStreams.h"
#include "stages/FallingPairs.h"
#include "stages/FallingWalls.h"
#include "stages/FanShots.h"
#include "stages/LineShots.h"
#include "stages/PelletClusters.h"
#include "stages/SpiralShots.h"
#include "stages/WhipChains.h"

namespace {

int spawnCalls[familyCount][64];

void CountSpawn(InstanceRef ref) { ++spawnCalls[ref.family][ref.instance]; }

const int instanceCounts[familyCount] = {lineInstanceCount, fanInstanceCount,  spiralInstanceCount,
                                         wallInstanceCount, pairInstanceCount, pelletInstanceCount,
                                         whipInstanceCount, curlInstanceCount};

// How many times the frame's windows called the instance, from fresh pools:
// an emit routine steps the instance's fire counters or emitter clock once
// per call; a spawn routine reports its launch (one, however often it is
// called in a frame, since a second call finds no record free).
int Calls(InstanceRef ref) {
    const int i = ref.instance;
    switch (ref.family) {
    case familyFan:
        return FanShotPool(i) != nullptr ? FanShotPool(i)[0].fireCounter : RingShotPool(i)[0].fireCounter;
    case familyWall:
        return WallPool(i)[0].fireCounter;
    case familyPair:
        return FallingPairPool(i)[0].fireCounter;
    case familySpiral:
        return stage1Clocks.emitterClocks[i];
    case familyCurl:
        return stage3Clocks.emitterClocks[i];
    default:
        return spawnCalls[ref.family][i];
    }
}

struct Call {
    InstanceRef instance;
    int times;
};

struct TimelineCase {
    const char* name;
    int stage;
    int attackClock;
    std::vector<Call> calls;  // every other instance is not called
};

class AttackTimeline : public ::testing::TestWithParam<TimelineCase> {
protected:
    void SetUp() override {
        ResetAllPools();
        for (auto& family : spawnCalls) {
            for (int& calls : family) calls = 0;
        }
        launchObserver = CountSpawn;
    }
    void TearDown() override { launchObserver = nullptr; }
};

TEST_P(AttackTimeline, TheWindowsOfTheClockCallTheirInstances) {
    const TimelineCase& c = GetParam();
    RunAttackWindows(stageTimelines[c.stage], c.attackClock);
    for (int family = 0; family < familyCount; ++family) {
        for (int instance = 0; instance < instanceCounts[family]; ++instance) {
            const InstanceRef ref{family, instance};
            int want = 0;
            for (const Call& call : c.calls) {
                if (call.instance.family == family && call.instance.instance == instance) want = call.times;
            }
            char name[16];
            NameInstance(ref, name);
            EXPECT_EQ(Calls(ref), want) << name;
        }
    }
}

InstanceRef Line(int instance) { return InstanceRef{familyLine, instance}; }
InstanceRef Fan(int instance) { return InstanceRef{familyFan, instance}; }
InstanceRef Spiral(int instance) { return InstanceRef{familySpiral, instance}; }
InstanceRef Wall(int instance) { return InstanceRef{familyWall, instance}; }
InstanceRef Pair(int instance) { return InstanceRef{familyPair, instance}; }
InstanceRef Pellet(int instance) { return InstanceRef{familyPellet, instance}; }
InstanceRef Whip(int instance) { return InstanceRef{familyWhip, instance}; }

INSTANTIATE_TEST_SUITE_P(
    Clocks, AttackTimeline,
    ::testing::Values(
        // Stage 1: the opening windows; at 170 both line windows meet; the
        // spirals still run at the wrap value.
        TimelineCase{"Stage1At1", 0, 1, {{Fan(FAN1_04), 1}, {Spiral(SPIRAL1_03), 1}, {Spiral(SPIRAL1_04), 1}}},
        TimelineCase{"Stage1At170",
                     0,
                     170,
                     {{Fan(FAN1_04), 1},
                      {Line(LINE1_02), 1},
                      {Line(LINE1_10), 1},
                      {Line(LINE1_03), 1},
                      {Line(LINE1_04), 1},
                      {Line(LINE1_05), 1},
                      {Line(LINE1_06), 1},
                      {Line(LINE1_07), 1},
                      {Line(LINE1_08), 1},
                      {Spiral(SPIRAL1_03), 1},
                      {Spiral(SPIRAL1_04), 1}}},
        TimelineCase{"Stage1AtItsWrap",
                     0,
                     4300,
                     {{Spiral(SPIRAL1_01), 1}, {Spiral(SPIRAL1_02), 1}, {Spiral(SPIRAL1_05), 1}, {Spiral(SPIRAL1_06), 1}}},
        // Stage 2: the pellets open the cycle; the walls' windows touch at
        // 250 and 700, where those walls are called twice.
        TimelineCase{"Stage2At1",
                     1,
                     1,
                     {{Pellet(PELLET2_01), 1},
                      {Pellet(PELLET2_02), 1},
                      {Pellet(PELLET2_03), 1},
                      {Pellet(PELLET2_04), 1},
                      {Pellet(PELLET2_05), 1},
                      {Pellet(PELLET2_06), 1},
                      {Pellet(PELLET2_07), 1},
                      {Pellet(PELLET2_08), 1},
                      {Pellet(PELLET2_09), 1}}},
        TimelineCase{"Stage2At250",
                     1,
                     250,
                     {{Wall(WALL2_02), 2}, {Wall(WALL2_03), 2}, {Wall(WALL2_04), 2}, {Wall(WALL2_05), 2}}},
        TimelineCase{"Stage2At700",
                     1,
                     700,
                     {{Wall(WALL2_02), 2},
                      {Wall(WALL2_03), 2},
                      {Wall(WALL2_06), 1},
                      {Wall(WALL2_07), 1},
                      {Whip(WHIP2_01), 1},
                      {Whip(WHIP2_02), 1}}},
        TimelineCase{"Stage2AtItsWrap", 1, 2300, {{Fan(FAN2_02), 1}, {Fan(FAN2_03), 1}}},
        // Stage 3: nothing opens before 30; the walls' and the fans' windows
        // meet at 500 and 550; the last fans run at the wrap value.
        TimelineCase{"Stage3At1", 2, 1, {}},
        TimelineCase{"Stage3At30", 2, 30, {{Fan(FAN3_22), 1}, {Fan(FAN3_23), 1}}},
        TimelineCase{"Stage3At500",
                     2,
                     500,
                     {{Line(LINE3_19), 1},
                      {Line(LINE3_20), 1},
                      {Line(LINE3_01), 1},
                      {Line(LINE3_17), 1},
                      {Pair(PAIR3_01), 1},
                      {Pair(PAIR3_02), 1},
                      {Pair(PAIR3_03), 1},
                      {Wall(WALL3_02), 1},
                      {Wall(WALL3_03), 1},
                      {Fan(FAN3_22), 1},
                      {Fan(FAN3_23), 1}}},
        TimelineCase{"Stage3At550", 2, 550, {{Fan(FAN3_22), 1}, {Fan(FAN3_23), 1}, {Wall(WALL3_02), 1}, {Wall(WALL3_03), 1}}},
        TimelineCase{"Stage3AtItsWrap", 2, 4900, {{Fan(FAN3_14), 1}, {Fan(FAN3_15), 1}}}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

}  // namespace
