#include <gtest/gtest.h>

#include <string>
#include <vector>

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

struct Named {
    int instance;
    const char* name;
};

struct FamilyNames {
    const char* tag;
    int family;
    int instanceCount;
    std::vector<Named> names;
};

class InstanceNames : public ::testing::TestWithParam<FamilyNames> {};

// Each instance is named by its family, stage and own number; no two
// instances of a family share a name; a number past the family's instances
// names no stage and no number.
TEST_P(InstanceNames, ByFamilyStageAndOwnNumberEachItsOwn) {
    const FamilyNames& c = GetParam();
    for (const Named& named : c.names) {
        char name[16];
        NameInstance(InstanceRef{c.family, named.instance}, name);
        EXPECT_STREQ(name, named.name);
    }
    char names[64][16];
    ASSERT_LE(c.instanceCount, 64);
    for (int i = 0; i < c.instanceCount; ++i) {
        NameInstance(InstanceRef{c.family, i}, names[i]);
        for (int j = 0; j < i; ++j) EXPECT_STRNE(names[i], names[j]);
    }
    int stage = -1;
    int number = -1;
    familyRoutines[c.family].identify(c.instanceCount, &stage, &number);
    EXPECT_EQ(stage, 0);
    EXPECT_EQ(number, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, InstanceNames,
    ::testing::Values(
        FamilyNames{"Line", familyLine, lineInstanceCount,
                    {{LINE1_02, "LINE1-02"}, {LINE1_08, "LINE1-08"}, {LINE1_10, "LINE1-10"}, {LINE2_01, "LINE2-01"},
                     {LINE2_12, "LINE2-12"}, {LINE3_01, "LINE3-01"}, {LINE3_16, "LINE3-16"}, {LINE3_18, "LINE3-18"},
                     {LINE3_20, "LINE3-20"}}},
        FamilyNames{"Fan", familyFan, fanInstanceCount,
                    {{FAN1_01, "FAN1-01"}, {FAN1_04, "FAN1-04"}, {FAN2_01, "FAN2-01"}, {FAN2_09, "FAN2-09"},
                     {FAN3_01, "FAN3-01"}, {FAN3_23, "FAN3-23"}}},
        FamilyNames{"Spiral", familySpiral, spiralInstanceCount,
                    {{SPIRAL1_01, "SPIRAL1-01"}, {SPIRAL1_02, "SPIRAL1-02"}, {SPIRAL1_03, "SPIRAL1-03"},
                     {SPIRAL1_04, "SPIRAL1-04"}, {SPIRAL1_05, "SPIRAL1-05"}, {SPIRAL1_06, "SPIRAL1-06"}}},
        FamilyNames{"Wall", familyWall, wallInstanceCount,
                    {{WALL1_01, "WALL1-01"}, {WALL1_03, "WALL1-03"}, {WALL2_01, "WALL2-01"}, {WALL2_07, "WALL2-07"},
                     {WALL3_01, "WALL3-01"}, {WALL3_05, "WALL3-05"}}},
        FamilyNames{"Pair", familyPair, pairInstanceCount,
                    {{PAIR1_01, "PAIR1-01"}, {PAIR1_02, "PAIR1-02"}, {PAIR1_03, "PAIR1-03"}, {PAIR1_04, "PAIR1-04"},
                     {PAIR2_01, "PAIR2-01"}, {PAIR2_02, "PAIR2-02"}, {PAIR3_01, "PAIR3-01"}, {PAIR3_02, "PAIR3-02"},
                     {PAIR3_03, "PAIR3-03"}}},
        FamilyNames{"Pellet", familyPellet, pelletInstanceCount,
                    {{PELLET2_01, "PELLET2-01"}, {PELLET2_02, "PELLET2-02"}, {PELLET2_03, "PELLET2-03"},
                     {PELLET2_04, "PELLET2-04"}, {PELLET2_05, "PELLET2-05"}, {PELLET2_06, "PELLET2-06"},
                     {PELLET2_07, "PELLET2-07"}, {PELLET2_08, "PELLET2-08"}, {PELLET2_09, "PELLET2-09"}}},
        FamilyNames{"Whip", familyWhip, whipInstanceCount,
                    {{WHIP2_01, "WHIP2-01"}, {WHIP2_02, "WHIP2-02"}, {WHIP3_01, "WHIP3-01"}, {WHIP3_02, "WHIP3-02"},
                     {WHIP3_03, "WHIP3-03"}, {WHIP3_04, "WHIP3-04"}}},
        FamilyNames{"Curl", familyCurl, curlInstanceCount,
                    {{CURL3_01, "CURL3-01"}, {CURL3_02, "CURL3-02"}, {CURL3_03, "CURL3-03"}, {CURL3_04, "CURL3-04"},
                     {CURL3_05, "CURL3-05"}, {CURL3_06, "CURL3-06"}}}),
    [](const ::testing::TestParamInfo<FamilyNames>& info) { return std::string(info.param.tag); });

}  // namespace
