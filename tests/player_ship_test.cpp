#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/GameState.h"
#include "game/PlayerShip.h"
#include "game/Records.h"
#include "game/Trig.h"
#include "platform/Messages.h"
#include "platform/Surfaces.h"
#include "platform/Voices.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

using plat::vkLeft;
using plat::vkUp;
using plat::vkRight;
using plat::vkDown;
using plat::vkShift;
using plat::vkControl;

constexpr float step = 0.02f;  // frameDelta of every test: 160 px/s moves 3.2 px

void Press(int vk) { plat::PostMessage(plat::msgKeyDown, static_cast<uint32_t>(vk), 0); }
void Release(int vk) { plat::PostMessage(plat::msgKeyUp, static_cast<uint32_t>(vk), 0); }

// The five cadence counters, to compare a frame's fire with.
struct Counters {
    int a, b, c, missile, bomb;
    static Counters Now() { return {fireCounterA, fireCounterB, fireCounterC, missileCounter, bombFanCounter}; }
    Counters Since(const Counters& before) const {
        return {a - before.a, b - before.b, c - before.c, missile - before.missile, bomb - before.bomb};
    }
};

void ExpectCounters(const Counters& got, const Counters& want, const char* what) {
    EXPECT_EQ(got.a, want.a) << what << ": fireCounterA";
    EXPECT_EQ(got.b, want.b) << what << ": fireCounterB";
    EXPECT_EQ(got.c, want.c) << what << ": fireCounterC";
    EXPECT_EQ(got.missile, want.missile) << what << ": missileCounter";
    EXPECT_EQ(got.bomb, want.bomb) << what << ": bombFanCounter";
}

int ActiveFragments(int first, int count) {
    int active = 0;
    for (int i = first; i < first + count; ++i) active += deathDebrisTable[i].active;
    return active;
}

bool IsCleared(const DeathDebrisRecord& d) {
    return d.x == parkX && d.y == parkY && d.angle == minusThreeDegrees && d.active == 0 && d.speed == 0.0f &&
           d.deathFrame == 0 && d.respawnStep == 0 && d.animStep == 0 && d.cellColumn == 0 && d.cellRow == 0 &&
           d.startX == 0.0f && d.startY == 0.0f && d.aimDx == 0.0f && d.aimDy == 0.0f;
}

// A stage's state in a layout, on the headless display with every asset
// loaded, keyboard steering, no key or button down.
void StartShip(const char* layout) {
    ASSERT_TRUE(StartHeadlessGame(layout));
    ResetGame();
    ResetStage();
    mouseControl = 0;
    keyboardControl = 1;
    invincible = 0;
    leftButtonDown = 0;
    rightButtonDown = 0;
    frameDelta = step;
    // The ship's key states outlive a test: two polls with every key up
    // bring them back to 0 (held -> released -> up).
    ReadPlayerInput();
    ReadPlayerInput();
    playerVX = 0.0f;
    playerVY = 0.0f;
}

class PlayerShipTest : public ::testing::Test {
protected:
    void SetUp() override { StartShip("800x600"); }
    void TearDown() override { StopHeadlessDisplay(); }
};

// ---------------------------------------------------------------- input

struct InputCase {
    const char* name;
    int keys[3];  // 0: none
    int leftButton;
    int rightButton;
    float vx, vy;     // velocity once the keys are held
    Counters perFrame;  // cadence steps in a frame with the keys held
};

class PlayerInput : public PlayerShipTest, public ::testing::WithParamInterface<InputCase> {};

// The frame the keys go down (state 1) only the mouse buttons count; from
// the next frame on (state 3) the keys steer and fire.
TEST_P(PlayerInput, KeysCountFromTheirSecondFrameButtonsAtOnce) {
    const InputCase& c = GetParam();
    const float startX = static_cast<float>(playfieldLeft + 150);
    const float startY = static_cast<float>(screenDrop + 260);
    playerX = startX;
    playerY = startY;
    for (int key : c.keys) {
        if (key != 0) Press(key);
    }
    if (c.leftButton) plat::PostMessage(plat::msgLButtonDown, 0, 0);
    if (c.rightButton) plat::PostMessage(plat::msgRButtonDown, 0, 0);
    DispatchWaitingMessages();

    const Counters buttonsOnly{c.rightButton, 0, c.leftButton, 0, 0};
    Counters before = Counters::Now();
    MovePlayer();
    ExpectCounters(Counters::Now().Since(before), buttonsOnly, "pressed frame");
    EXPECT_EQ(playerVX, 0.0f);
    EXPECT_EQ(playerVY, 0.0f);
    EXPECT_EQ(playerX, startX);
    EXPECT_EQ(playerY, startY);

    before = Counters::Now();
    MovePlayer();
    ExpectCounters(Counters::Now().Since(before), c.perFrame, "held frame");
    EXPECT_EQ(playerVX, c.vx);
    EXPECT_EQ(playerVY, c.vy);
    EXPECT_EQ(playerX, startX + c.vx * step);
    EXPECT_EQ(playerY, startY + c.vy * step);

    // Held on: the same again, so a doubled input fires at twice the rate.
    before = Counters::Now();
    for (int frame = 0; frame < 3; ++frame) MovePlayer();
    const Counters three{3 * c.perFrame.a, 3 * c.perFrame.b, 3 * c.perFrame.c, 3 * c.perFrame.missile,
                         3 * c.perFrame.bomb};
    ExpectCounters(Counters::Now().Since(before), three, "three more held frames");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerInput,
    ::testing::Values(InputCase{"Nothing", {0, 0, 0}, 0, 0, 0.0f, 0.0f, {0, 0, 0, 0, 0}},
                      InputCase{"LeftAndRightMovesRight", {vkLeft, vkRight, 0}, 0, 0, 160.0f, 0.0f, {0, 0, 0, 0, 0}},
                      InputCase{"UpAndDownMovesDown", {vkUp, vkDown, 0}, 0, 0, 0.0f, 160.0f, {0, 0, 0, 0, 0}},
                      InputCase{"LeftUpDiagonal", {vkLeft, vkUp, 0}, 0, 0, -160.0f, -160.0f, {0, 0, 0, 0, 0}},
                      InputCase{"ShiftFiresC", {vkShift, 0, 0}, 0, 0, 0.0f, 0.0f, {0, 0, 1, 0, 0}},
                      InputCase{"ShiftAndCFireCTwice", {vkShift, 'C', 0}, 0, 0, 0.0f, 0.0f, {0, 0, 2, 0, 0}},
                      InputCase{"CtrlAndBFireATwice", {vkControl, 'B', 0}, 0, 0, 0.0f, 0.0f, {2, 0, 0, 0, 0}},
                      InputCase{"VFiresB", {'V', 0, 0}, 0, 0, 0.0f, 0.0f, {0, 1, 0, 0, 0}},
                      InputCase{"NFiresMissiles", {'N', 0, 0}, 0, 0, 0.0f, 0.0f, {0, 0, 0, 1, 0}},
                      InputCase{"MFiresBombs", {'M', 0, 0}, 0, 0, 0.0f, 0.0f, {0, 0, 0, 0, 1}},
                      InputCase{"LeftButtonFiresC", {0, 0, 0}, 1, 0, 0.0f, 0.0f, {0, 0, 1, 0, 0}},
                      InputCase{"RightButtonFiresA", {0, 0, 0}, 0, 1, 0.0f, 0.0f, {1, 0, 0, 0, 0}},
                      InputCase{"LeftButtonAndCFireCTwice", {'C', 0, 0}, 1, 0, 0.0f, 0.0f, {0, 0, 2, 0, 0}},
                      InputCase{"EveryWeaponWhileMovingDown", {vkDown, 'V', 'N'}, 1, 1, 0.0f, 160.0f,
                                {1, 1, 1, 1, 0}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerShipTest, KeyTappedForOneFrameNeitherMovesNorFires) {
    const float startX = playerX;
    const float startY = playerY;
    const Counters before = Counters::Now();
    const int keys[] = {vkRight, vkDown, vkShift, vkControl, 'C', 'V', 'B', 'N', 'M'};
    for (int key : keys) Press(key);
    DispatchWaitingMessages();
    MovePlayer();  // state 1
    for (int key : keys) Release(key);
    DispatchWaitingMessages();
    MovePlayer();  // state 2
    MovePlayer();  // state 0
    EXPECT_EQ(playerX, startX);
    EXPECT_EQ(playerY, startY);
    ExpectCounters(Counters::Now().Since(before), {0, 0, 0, 0, 0}, "tapped keys");
}

// ---------------------------------------------------------------- clamp

struct EdgeCase {
    const char* name;
    int key;
    float startX, startY;  // from (playfieldLeft, screenDrop)
    float edgeX, edgeY;    // where the ship stops
};

constexpr EdgeCase edges[] = {
    {"Left", vkLeft, 1.0f, 200.0f, 0.0f, 200.0f},
    {"Right", vkRight, 299.0f, 200.0f, 300.0f, 200.0f},
    {"Top", vkUp, 150.0f, 101.0f, 150.0f, 100.0f},
    {"Bottom", vkDown, 150.0f, 419.0f, 150.0f, 420.0f},
};

class ShipClamp : public ::testing::TestWithParam<std::tuple<const char*, EdgeCase>> {
protected:
    void SetUp() override { StartShip(std::get<0>(GetParam())); }
    void TearDown() override { StopHeadlessDisplay(); }
};

// One pixel inside an edge with the key held: the first held frame stops the
// ship on the edge, and it stays there while the key is held.
TEST_P(ShipClamp, HeldKeyStopsTheShipOnTheEdge) {
    const EdgeCase& e = std::get<1>(GetParam());
    playerX = playfieldLeft + e.startX;
    playerY = screenDrop + e.startY;
    Press(e.key);
    DispatchWaitingMessages();
    for (int frame = 0; frame < 4; ++frame) {
        MovePlayer();
        if (frame == 0) continue;  // pressed, not yet held
        EXPECT_EQ(playerX, playfieldLeft + e.edgeX) << "frame " << frame;
        EXPECT_EQ(playerY, screenDrop + e.edgeY) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, ShipClamp, ::testing::Combine(::testing::Values("800x600", "360x600"),
                                                              ::testing::ValuesIn(edges)),
                         [](const ::testing::TestParamInfo<ShipClamp::ParamType>& info) {
                             std::string layout = std::get<0>(info.param);
                             for (char& ch : layout) {
                                 if (ch == 'x') ch = '_';
                             }
                             return "L" + layout + "_" + std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------- drawing and mouse

bool AnyPixelIn(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (plat::ReadPixel(backBuffer, x, y) != 0) return true;
        }
    }
    return false;
}

TEST_F(PlayerShipTest, MouseControlDrawsTheShipWhereItWasThenPutsItUnderThePointerAndMovePlayerClamps) {
    mouseControl = 1;
    keyboardControl = 0;
    playerX = playfieldLeft + 150.0f;
    playerY = screenDrop + 300.0f;
    plat::PostMessage(plat::msgMouseMove, 0, plat::PackPoint(10, 10));
    DispatchWaitingMessages();
    kvDraw::Clear();
    UpdatePlayerShip();
    EXPECT_TRUE(AnyPixelIn(playfieldLeft + 150, screenDrop + 300, playfieldLeft + 210, screenDrop + 370));
    EXPECT_EQ(playerX, -20.0f);
    EXPECT_EQ(playerY, -20.0f);
    MovePlayer();
    EXPECT_EQ(playerX, static_cast<float>(playfieldLeft));
    EXPECT_EQ(playerY, static_cast<float>(screenDrop + 100));
}

TEST_F(PlayerShipTest, KeyboardControlLeavesTheShipWhereItIs) {
    plat::PostMessage(plat::msgMouseMove, 0, plat::PackPoint(10, 10));
    DispatchWaitingMessages();
    const float x = playerX;
    const float y = playerY;
    UpdatePlayerShip();
    EXPECT_EQ(playerX, x);
    EXPECT_EQ(playerY, y);
}

TEST_F(PlayerShipTest, FlameCyclesThroughItsThreeCellsFromProgressSeventy) {
    stageProgress = 69.9f;
    for (int frame = 0; frame < 3; ++frame) {
        UpdatePlayerShip();
        EXPECT_EQ(flameFrame, 0);
    }
    stageProgress = 70.0f;
    const int expected[] = {1, 2, 0, 1, 2, 0};
    for (int want : expected) {
        UpdatePlayerShip();
        EXPECT_EQ(flameFrame, want);
    }
}

struct ShipPictureCase {
    float progress;
    int flameFrame;
    int drawnFlame;  // -1: none
};

class ShipPicture : public PlayerShipTest, public ::testing::WithParamInterface<ShipPictureCase> {};

// The ship is the cell (180, 0, 240, 70) of its sheet, drawn over the flame
// cell the frame's flameFrame names, at the position truncated.
TEST_P(ShipPicture, ShipCellOverTheFlameCellOfTheFrame) {
    const ShipPictureCase& c = GetParam();
    stageProgress = c.progress;
    flameFrame = c.flameFrame;
    playerX = playfieldLeft + 100.7f;
    playerY = screenDrop + 200.9f;
    kvDraw::Clear();
    UpdatePlayerShip();
    const int x = playfieldLeft + 100;
    const int y = screenDrop + 200;
    const CellLayer flame{AS_MYME1F1, 60 * c.drawnFlame, 0, 60, 80, x, y};
    const CellLayer ship{AS_MYME1, 180, 0, 60, 70, x, y};
    const CellLayer layers[2] = {flame, ship};
    if (c.drawnFlame >= 0) {
        EXPECT_TRUE(ShowsLayers(layers, 2));
        return;
    }
    EXPECT_TRUE(ShowsLayers(&ship, 1));
    EXPECT_FALSE(AnyPixelIn(x, y + 70, x + 60, y + 80));  // no flame below the ship
}

INSTANTIATE_TEST_SUITE_P(Cells, ShipPicture,
                         ::testing::Values(ShipPictureCase{69.9f, 1, -1}, ShipPictureCase{70.0f, 0, 0},
                                           ShipPictureCase{70.0f, 1, 1}, ShipPictureCase{300.0f, 2, 2}));

// ---------------------------------------------------------------- death and protection

struct DeathCase {
    const char* layout;
    int livesBefore;
    int livesAfter;
};

class DeathTimeline : public ::testing::TestWithParam<DeathCase> {
protected:
    void SetUp() override { StartShip(GetParam().layout); }
    void TearDown() override { StopHeadlessDisplay(); }
};

// A hit (playerAlive cleared), 50 dying frames with the rings launched in
// frames 1, 10, 20, 30 and 40 and all 16 lives taken in frame 40, then 249
// frames of protection, at whose end the fragments are cleared.
TEST_P(DeathTimeline, FiftyDyingFramesThenTwoHundredFortyNineProtected) {
    const DeathCase& c = GetParam();
    const int bom = soundTable[assetHandle[AS_SOUND_BOM]].buffers[0].voice;
    ASSERT_GE(bom, 0);
    plat::ClearVoicePlayLog();
    lives = c.livesBefore;
    playerAlive = 0;
    const int launchFrame[5] = {1, 10, 20, 30, 40};
    for (int frame = 1; frame <= 50; ++frame) {
        SCOPED_TRACE("dying frame " + std::to_string(frame));
        powerFlag1 = powerFlag2 = 1;
        UpdatePlayerShip();
        EXPECT_EQ(powerFlag1, 0);
        EXPECT_EQ(powerFlag2, 0);
        EXPECT_EQ(lives, frame < 40 ? c.livesBefore : c.livesAfter);
        EXPECT_EQ(playerAlive, frame < 50 ? 0 : 1);
        EXPECT_EQ(respawning, frame < 50 ? 0 : 1);
        EXPECT_EQ(respawnTimer, 0);
        EXPECT_EQ(deathDebrisTable[0].deathFrame, frame);
        EXPECT_EQ(deathDebrisTable[79].respawnStep, frame < 50 ? 0 : 1);
        // The explosion sound restarts every dying frame.
        ASSERT_EQ(plat::VoicePlayCount(), frame);
        EXPECT_EQ(plat::VoicePlayLogged(frame - 1), bom);
        for (int ring = 0; ring < 5; ++ring) {
            if (frame < launchFrame[ring]) {
                EXPECT_EQ(ActiveFragments(16 * ring, 16), 0) << "ring " << ring;
            }
            if (frame == launchFrame[ring]) {
                EXPECT_EQ(ActiveFragments(16 * ring, 16), 16) << "ring " << ring;
                EXPECT_EQ(deathDebrisTable[16 * ring].startX, playerX);
                EXPECT_EQ(deathDebrisTable[16 * ring].startY, playerY);
            }
        }
    }
    powerFlag1 = powerFlag2 = 1;
    for (int frame = 1; frame <= 249; ++frame) {
        SCOPED_TRACE("protected frame " + std::to_string(frame));
        UpdatePlayerShip();
        EXPECT_EQ(playerAlive, 1);
        EXPECT_EQ(respawning, frame < 249 ? 1 : 0);
        EXPECT_EQ(respawnTimer, frame < 249 ? frame : 0);
        EXPECT_EQ(deathDebrisTable[0].deathFrame, frame < 249 ? 50 : 0);
    }
    EXPECT_EQ(lives, c.livesAfter);
    EXPECT_EQ(powerFlag1, 1);
    EXPECT_EQ(plat::VoicePlayCount(), 50);
    for (int i = 0; i < deathDebrisCount; ++i) EXPECT_TRUE(IsCleared(deathDebrisTable[i])) << "record " << i;

    // Flying again: frames change nothing.
    UpdatePlayerShip();
    EXPECT_EQ(respawning, 0);
    EXPECT_EQ(respawnTimer, 0);
    EXPECT_EQ(lives, c.livesAfter);
}

INSTANTIATE_TEST_SUITE_P(Lives, DeathTimeline,
                         ::testing::Values(DeathCase{"800x600", 999, 983}, DeathCase{"360x600", 10, -6}),
                         [](const ::testing::TestParamInfo<DeathCase>& info) {
                             return "Lives" + std::to_string(info.param.livesBefore);
                         });

TEST_F(PlayerShipTest, InvincibleHitLeavesTheShipUntouchableWithoutExplosion) {
    invincible = 1;
    powerFlag1 = powerFlag2 = 1;
    plat::ClearVoicePlayLog();
    playerAlive = 0;
    for (int frame = 0; frame < 300; ++frame) UpdatePlayerShip();
    EXPECT_EQ(playerAlive, 0);
    EXPECT_EQ(respawning, 0);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(powerFlag1, 1);
    EXPECT_EQ(plat::VoicePlayCount(), 0);
    for (int i = 0; i < deathDebrisCount; ++i) EXPECT_TRUE(IsCleared(deathDebrisTable[i])) << "record " << i;
}

TEST_F(PlayerShipTest, HitDuringProtectionCostsOnlyThatFrameOfTheCount) {
    respawning = 1;
    respawnTimer = 100;
    plat::ClearVoicePlayLog();
    UpdatePlayerShip();
    EXPECT_EQ(respawnTimer, 101);
    playerAlive = 0;
    UpdatePlayerShip();
    EXPECT_EQ(playerAlive, 1);
    EXPECT_EQ(respawning, 1);
    EXPECT_EQ(respawnTimer, 101);
    // The remaining 148 counted frames, no more.
    int frames = 0;
    while (respawning == 1 && frames < 1000) {
        UpdatePlayerShip();
        ++frames;
    }
    EXPECT_EQ(frames, 148);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(plat::VoicePlayCount(), 0);
    EXPECT_EQ(deathDebrisTable[0].deathFrame, 0);
}

// ---------------------------------------------------------------- fragments

TEST_F(PlayerShipTest, RingLeavesTheShipCornerSixteenWays22Point5DegreesApart) {
    playerX = playfieldLeft + 150.0f;
    playerY = screenDrop + 400.0f;
    PlayerDeathStep();
    const float baseAngle = AimAngle(20.0f - playerX, 20.0f - playerY, 0.0f);
    for (int k = 0; k < 16; ++k) {
        const DeathDebrisRecord& d = deathDebrisTable[k];
        SCOPED_TRACE("fragment " + std::to_string(k));
        EXPECT_EQ(d.active, 1);
        EXPECT_EQ(d.x, playerX);
        EXPECT_EQ(d.y, playerY);
        EXPECT_EQ(d.aimDx, 20.0f - playerX);
        EXPECT_EQ(d.aimDy, 20.0f - playerY);
        EXPECT_EQ(d.angle, AimAngle(d.aimDx, d.aimDy, static_cast<float>(k) * (pi / 8.0f)));
        EXPECT_NEAR(d.angle - baseAngle, k * 22.5 * 3.14159265358979 / 180.0, 1e-5);
        EXPECT_GE(d.speed, 120.0f);
        EXPECT_LE(d.speed, 219.0f);
        EXPECT_EQ(d.speed, std::floor(d.speed));
    }
    EXPECT_EQ(ActiveFragments(16, 64), 0);
}

TEST_F(PlayerShipTest, EveryFragmentFliesAtAWholeSpeedFrom120To219) {
    playerAlive = 0;
    for (int frame = 1; frame <= 40; ++frame) UpdatePlayerShip();
    // A parked fragment keeps its speed.
    for (int i = 0; i < deathDebrisCount; ++i) {
        const float speed = deathDebrisTable[i].speed;
        EXPECT_GE(speed, 120.0f) << "record " << i;
        EXPECT_LE(speed, 219.0f) << "record " << i;
        EXPECT_EQ(speed, std::floor(speed)) << "record " << i;
    }
}

TEST_F(PlayerShipTest, FragmentsMoveByTheMotionRule) {
    PlayerDeathStep();
    DeathDebrisRecord expected[16];
    for (int k = 0; k < 16; ++k) {
        expected[k] = deathDebrisTable[k];
        StepAlongAngle(&expected[k].x, &expected[k].y, expected[k].angle, expected[k].speed);
    }
    MoveDeathDebris();
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(deathDebrisTable[k].x, expected[k].x) << k;
        EXPECT_EQ(deathDebrisTable[k].y, expected[k].y) << k;
    }
}

struct LeaveCase {
    const char* name;
    float x, y;  // screenWidth / screenHeight added where `fromFar` says
    bool fromFarX, fromFarY;
    float angle;
    bool parked;
};

class FragmentLeaving : public PlayerShipTest, public ::testing::WithParamInterface<LeaveCase> {};

// 200 px/s for 0.02 s: 4 px a frame.
TEST_P(FragmentLeaving, ParkedOnceMoreThanSixtyPixelsOffTheTopOrLeftOrPastTheFarEdge) {
    const LeaveCase& c = GetParam();
    DeathDebrisRecord& d = deathDebrisTable[5];
    d.active = 1;
    d.x = c.x + (c.fromFarX ? static_cast<float>(screenWidth) : 0.0f);
    d.y = c.y + (c.fromFarY ? static_cast<float>(screenHeight) : 0.0f);
    d.angle = c.angle;
    d.speed = 200.0f;
    MoveDeathDebris();
    if (c.parked) {
        EXPECT_EQ(d.active, 0);
        EXPECT_EQ(d.x, parkX);
        EXPECT_EQ(d.y, parkY);
    } else {
        EXPECT_EQ(d.active, 1);
        EXPECT_NE(d.x, parkX);
    }
    EXPECT_EQ(ActiveFragments(0, deathDebrisCount), c.parked ? 0 : 1);
}

constexpr float headingRight = 0.0f;
constexpr float headingDown = 1.5707964f;
constexpr float headingLeft = 3.1415927f;
constexpr float headingUp = -1.5707964f;

INSTANTIATE_TEST_SUITE_P(
    Edges, FragmentLeaving,
    ::testing::Values(LeaveCase{"LeftTo59", -55.0f, 300.0f, false, false, headingLeft, false},
                      LeaveCase{"LeftTo63", -59.0f, 300.0f, false, false, headingLeft, true},
                      LeaveCase{"UpTo59", 300.0f, -55.0f, false, false, headingUp, false},
                      LeaveCase{"UpTo63", 300.0f, -59.0f, false, false, headingUp, true},
                      LeaveCase{"RightToTheEdge", -4.5f, 300.0f, true, false, headingRight, false},
                      LeaveCase{"RightPastTheEdge", -3.0f, 300.0f, true, false, headingRight, true},
                      LeaveCase{"DownToTheEdge", 300.0f, -4.5f, false, true, headingDown, false},
                      LeaveCase{"DownPastTheEdge", 300.0f, -3.0f, false, true, headingDown, true}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerShipTest, FragmentCellsCycleThroughFifteenCells) {
    const int cells[15][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {1, 1},
                              {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {0, 0}};
    for (int call = 0; call < 30; ++call) {
        DrawDeathDebris();
        const DeathDebrisRecord& d = deathDebrisTable[37];
        EXPECT_EQ(d.cellColumn, cells[call % 15][0]) << "call " << call;
        EXPECT_EQ(d.cellRow, cells[call % 15][1]) << "call " << call;
        EXPECT_EQ(d.animStep, (call + 1) % 15) << "call " << call;
    }
}

TEST_F(PlayerShipTest, FragmentDrawnOnTheShipCorner) {
    playerX = playfieldLeft + 150.0f;
    playerY = screenDrop + 200.0f;
    PlayerDeathStep();
    kvDraw::Clear();
    DrawDeathDebris();
    EXPECT_TRUE(AnyPixelIn(playfieldLeft + 150, screenDrop + 200, playfieldLeft + 210, screenDrop + 260));
}

}  // namespace
