#include <gtest/gtest.h>

#include <string>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"
#include "game/Records.h"
#include "platform/Messages.h"
#include "platform/Surfaces.h"
#include "platform/Voices.h"
#include "tests/Headless.h"

namespace {

constexpr int shipX = 200;
constexpr int shipY = 300;

void SetPower(int on) {
    powerFlag1 = on;
    powerFlag2 = on;
}

// A fresh stage with the ship at (200.7, 300.4): positions use it truncated.
class PlayerWeaponsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        ResetStage();
        SetPower(0);
        playerX = shipX + 0.7f;
        playerY = shipY + 0.4f;
        screenHeight = 600;
        frameDelta = 0.02f;
    }
};

PlayerShotRecord* PoolShots(int pool) {
    PlayerShotRecord* pools[3] = {shotPoolA, shotPoolB, shotPoolC};
    return pools[pool];
}

int PoolSize(int pool) { return pool == shotPoolIdA ? 156 : 78; }

// ---- Cadences --------------------------------------------------------------

struct CadenceCase {
    const char* name;
    void (*fire)();
    int* counter;
    int period;     // calls per group
    int lastGroup;  // records 1..lastGroup of each stream get armed
    int streamLength;
    int streams;
    int (*isActive)(int record);
};

int ActiveA(int record) { return shotPoolA[record].active; }
int ActiveB(int record) { return shotPoolB[record].active; }
int ActiveC(int record) { return shotPoolC[record].active; }
int ActiveMissile(int record) { return missileTable[record].active; }

// The records 1..n of every stream are active, every other one is not.
::testing::AssertionResult ArmedUpTo(const CadenceCase& c, int n) {
    for (int stream = 0; stream < c.streams; ++stream) {
        for (int k = 0; k < c.streamLength; ++k) {
            const int expected = k >= 1 && k <= n ? 1 : 0;
            const int record = stream * c.streamLength + k;
            if (c.isActive(record) != expected) {
                return ::testing::AssertionFailure() << "record " << record << " active " << c.isActive(record);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class PlayerWeaponsCadence : public PlayerWeaponsTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(PlayerWeaponsCadence, ArmsRecordOneTwoThreeThenCyclesWithoutRecordZero) {
    const CadenceCase& c = GetParam();
    SetPower(1);  // every stream and missile group fires
    for (int call = 1; call <= 3 * c.period; ++call) {
        c.fire();
        ASSERT_TRUE(ArmedUpTo(c, call / c.period)) << "after call " << call;
    }
    // Nothing moves the records here, so each of the cycle's groups stays armed.
    const int cycle = c.period * c.lastGroup;
    while (*c.counter != cycle - 1) c.fire();
    EXPECT_TRUE(ArmedUpTo(c, c.lastGroup - 1));
    c.fire();
    EXPECT_EQ(*c.counter, 0);
    EXPECT_TRUE(ArmedUpTo(c, c.lastGroup));
    // The next cycle finds record 1 still flying in every stream and skips it.
    for (int call = 0; call < c.period; ++call) c.fire();
    EXPECT_EQ(*c.counter, c.period);
    EXPECT_TRUE(ArmedUpTo(c, c.lastGroup));
}

INSTANTIATE_TEST_SUITE_P(
    Cadences, PlayerWeaponsCadence,
    ::testing::Values(CadenceCase{"ShotA", FireShotA, &fireCounterA, 4, 25, 26, 6, ActiveA},
                      CadenceCase{"ShotB", FireShotB, &fireCounterB, 4, 25, 26, 3, ActiveB},
                      CadenceCase{"ShotC", FireShotC, &fireCounterC, 4, 25, 26, 3, ActiveC},
                      CadenceCase{"Missiles", FireMissileSalvo, &missileCounter, 3, 49, 50, 4, ActiveMissile}),
    [](const ::testing::TestParamInfo<CadenceCase>& info) { return std::string(info.param.name); });

void PressV(int kind) {
    plat::PostMessage(kind, 'V', 0);
    DispatchWaitingMessages();
}

TEST_F(PlayerWeaponsTest, HoldingVFiresTheFirstForwardShotInTheFifthFrame) {
    // The first frame of a press only reads as pressed; the cadence runs
    // from the second frame, so its fourth call is the hold's fifth frame.
    PressV(plat::msgKeyUp);  // whatever an earlier test left, 'V' starts up
    MovePlayer();
    MovePlayer();
    ResetStage();
    PressV(plat::msgKeyDown);
    for (int frame = 1; frame <= 9; ++frame) {
        MovePlayer();
        EXPECT_EQ(shotPoolB[1].active, frame >= 5 ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(shotPoolB[2].active, frame >= 9 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(shotPoolB[27].active, 0);  // no diagonal streams without power
    EXPECT_EQ(shotPoolB[0].active, 0);
    PressV(plat::msgKeyUp);
    MovePlayer();
    MovePlayer();
}

// ---- Spawners ----------------------------------------------------------------

constexpr int keptDx = 77;  // what a straight stream leaves in dx
constexpr int unchanged = -1;

struct SpawnRow {
    int pool;
    int stream;
    int needsPower;
    int startX;  // relative to the truncated ship position
    int startY;
    int dxWithout;  // unchanged: the record keeps its dx
    int dxWith;
};

constexpr SpawnRow spawnRows[] = {
    {shotPoolIdA, 0, 0, 0, -38, unchanged, unchanged}, {shotPoolIdA, 1, 0, -15, 28, 2, 4},
    {shotPoolIdA, 2, 0, -15, 28, 1, 2},                {shotPoolIdA, 3, 0, 0, 28, unchanged, unchanged},
    {shotPoolIdA, 4, 0, 15, 28, 1, 2},                 {shotPoolIdA, 5, 0, 15, 28, 2, 4},
    {shotPoolIdB, 0, 0, 0, -38, unchanged, unchanged}, {shotPoolIdB, 1, 1, -30, -38, 6, 6},
    {shotPoolIdB, 2, 1, 30, -38, 6, 6},                {shotPoolIdC, 0, 0, 0, -38, unchanged, unchanged},
    {shotPoolIdC, 1, 1, -15, -38, 4, 4},               {shotPoolIdC, 2, 1, 15, -38, 4, 4},
};

class PlayerWeaponsSpawn : public PlayerWeaponsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayerWeaponsSpawn, ArmsEachStreamAtItsStartWithItsSteps) {
    const int power = GetParam();
    SetPower(power);
    for (const int pool : {shotPoolIdA, shotPoolIdB, shotPoolIdC}) {
        for (int i = 0; i < PoolSize(pool); ++i) PoolShots(pool)[i].dx = keptDx;
    }
    SpawnShotGroupA(5, 31, 57, 83, 109, 135);
    SpawnShotGroupB(5, 31, 57);
    SpawnShotGroupC(5, 31, 57);
    for (const SpawnRow& row : spawnRows) {
        const PlayerShotRecord& shot = PoolShots(row.pool)[26 * row.stream + 5];
        SCOPED_TRACE("pool " + std::to_string(row.pool) + " stream " + std::to_string(row.stream));
        if (row.needsPower != 0 && power == 0) {
            EXPECT_EQ(shot.active, 0);
            EXPECT_EQ(shot.x, parkIntX);
            continue;
        }
        EXPECT_EQ(shot.active, 1);
        EXPECT_EQ(shot.x, shipX + row.startX);
        EXPECT_EQ(shot.y, shipY + row.startY);
        const int dx = power != 0 ? row.dxWith : row.dxWithout;
        EXPECT_EQ(shot.dx, dx == unchanged ? keptDx : dx);
        EXPECT_EQ(shot.dy, power != 0 ? 20 : 10);
    }
    // Only the group's records: the rest of every stream stays parked.
    EXPECT_EQ(shotPoolA[4].active, 0);
    EXPECT_EQ(shotPoolB[6].active, 0);
}

INSTANTIATE_TEST_SUITE_P(WithoutAndWithPower, PlayerWeaponsSpawn, ::testing::Values(0, 1));

struct FlagCase {
    const char* name;
    void (*spawn)();
    int power;
    int flagA, flagB, flagC;
    int beamArmed;
};

void SpawnA() { SpawnShotGroupA(1, 27, 53, 79, 105, 131); }
void SpawnB() { SpawnShotGroupB(1, 27, 53); }
void SpawnC() { SpawnShotGroupC(1, 27, 53); }

class PlayerWeaponsFlags : public PlayerWeaponsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(PlayerWeaponsFlags, SetTheMuzzleFlagsOfTheirStreamsAndOnlyPoweredCArmsTheBeam) {
    const FlagCase& c = GetParam();
    SetPower(c.power);
    c.spawn();
    EXPECT_EQ(muzzleFlagA, c.flagA);
    EXPECT_EQ(muzzleFlagB, c.flagB);
    EXPECT_EQ(muzzleFlagC, c.flagC);  // pool A's straight rear stream flashes pool C's flash
    for (const SideBeamRecord& piece : sideBeamTable) EXPECT_EQ(piece.armed, c.beamArmed);
}

INSTANTIATE_TEST_SUITE_P(Spawners, PlayerWeaponsFlags,
                         ::testing::Values(FlagCase{"A", SpawnA, 1, 1, 0, 1, 0}, FlagCase{"B", SpawnB, 1, 0, 1, 0, 0},
                                           FlagCase{"CWithoutPower", SpawnC, 0, 0, 0, 1, 0},
                                           FlagCase{"CWithPower", SpawnC, 1, 0, 0, 1, 1}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerWeaponsTest, ABusyStreamSkipsTheGroupAndItsFlash) {
    SetPower(1);
    shotPoolB[5] = PlayerShotRecord{1, 2, 9, 3, 1};
    SpawnShotGroupB(5, 31, 57);
    EXPECT_EQ(shotPoolB[5].x, 1);
    EXPECT_EQ(shotPoolB[5].y, 2);
    EXPECT_EQ(shotPoolB[5].dx, 9);
    EXPECT_EQ(shotPoolB[5].dy, 3);
    EXPECT_EQ(shotPoolB[31].active, 1);
    EXPECT_EQ(shotPoolB[57].active, 1);
    EXPECT_EQ(muzzleFlagB, 0);
    EXPECT_EQ(shotPoolB[6].active, 0);  // no other record is taken instead
}

TEST_F(PlayerWeaponsTest, MissileGroupsZeroAndOneFlyOnlyWithPower) {
    for (const int power : {0, 1}) {
        ResetStage();
        SetPower(power);
        missileTable[157] = MissileRecord{3, 4, 0, 0, 0.0f, 1};
        SpawnMissileGroup(7, 57, 107, 157);
        const int startX[3] = {12, 28, 12};
        for (int group = 0; group < 3; ++group) {  // group 3's record is busy
            const MissileRecord& missile = missileTable[50 * group + 7];
            SCOPED_TRACE("power " + std::to_string(power) + " group " + std::to_string(group));
            if (group < 2 && power == 0) {
                EXPECT_EQ(missile.active, 0);
                continue;
            }
            EXPECT_EQ(missile.active, 1);
            EXPECT_EQ(missile.x, shipX + startX[group]);
            EXPECT_EQ(missile.y, shipY + 10);
            EXPECT_EQ(missile.size, power != 0 ? 40 : 20);
            EXPECT_EQ(missile.timer, 0.0f);
        }
        EXPECT_EQ(missileTable[157].x, 3);  // busy: skipped
        EXPECT_EQ(missileTable[157].y, 4);
    }
}

// ---- Motion ------------------------------------------------------------------

struct ShotMoveCase {
    int pool;
    int record;
    int x, y, dx, dy;
    int afterX, afterY;  // where it is after one step; (5000, 5000) when it left
    int active;
};

class PlayerWeaponsShotMove : public PlayerWeaponsTest, public ::testing::WithParamInterface<ShotMoveCase> {};

TEST_P(PlayerWeaponsShotMove, StepsByItsStreamAndLeavesByItsEdges) {
    const ShotMoveCase& c = GetParam();
    PlayerShotRecord& shot = PoolShots(c.pool)[c.record];
    shot = PlayerShotRecord{c.x, c.y, c.dx, c.dy, 1};
    MovePlayerShot(c.pool, c.record);
    EXPECT_EQ(shot.x, c.afterX);
    EXPECT_EQ(shot.y, c.afterY);
    EXPECT_EQ(shot.active, c.active);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, PlayerWeaponsShotMove,
    ::testing::Values(
        // Pool A: forward stream 0, rear streams 1..5; the top and the bottom remove them.
        ShotMoveCase{shotPoolIdA, 1, 100, -50, 5, 10, 100, -60, 1},
        ShotMoveCase{shotPoolIdA, 1, 100, -51, 5, 10, 5000, 5000, 0},
        ShotMoveCase{shotPoolIdA, 27, 100, 590, 4, 10, 96, 600, 1},
        ShotMoveCase{shotPoolIdA, 27, 100, 591, 4, 10, 5000, 5000, 0},
        ShotMoveCase{shotPoolIdA, 53, 100, 100, 2, 20, 98, 120, 1},
        ShotMoveCase{shotPoolIdA, 79, 100, 100, 7, 10, 100, 110, 1},
        ShotMoveCase{shotPoolIdA, 105, 100, 100, 2, 10, 102, 110, 1},
        ShotMoveCase{shotPoolIdA, 155, 100, 595, 4, 20, 5000, 5000, 0},
        // Pools B and C fly up; the bottom edge never removes them.
        ShotMoveCase{shotPoolIdB, 1, 100, 700, 6, 10, 100, 690, 1},
        ShotMoveCase{shotPoolIdB, 27, 100, 100, 6, 20, 94, 80, 1},
        ShotMoveCase{shotPoolIdB, 77, 100, 100, 6, 20, 106, 80, 1},
        ShotMoveCase{shotPoolIdB, 1, 100, -41, 6, 20, 5000, 5000, 0},
        ShotMoveCase{shotPoolIdC, 1, 100, -50, 0, 10, 100, -60, 1},
        ShotMoveCase{shotPoolIdC, 27, 100, 100, 4, 10, 96, 90, 1},
        ShotMoveCase{shotPoolIdC, 53, 100, 900, 4, 10, 104, 890, 1},
        ShotMoveCase{shotPoolIdC, 53, 100, -55, 4, 10, 5000, 5000, 0}));

struct MissileStepCase {
    int group;
    float timer;  // after this frame's advance
    int dx;
    int dy;
};

class PlayerWeaponsMissileStep : public PlayerWeaponsTest, public ::testing::WithParamInterface<MissileStepCase> {};

TEST_P(PlayerWeaponsMissileStep, StepsByTheTimersRangeAndPausesBetweenRanges) {
    const MissileStepCase& c = GetParam();
    frameDelta = 0.025f;  // the timer grows by exactly 0.5
    const int record = 50 * c.group + 9;
    missileTable[record] = MissileRecord{200, 300, 0, 20, c.timer - 0.5f, 1};
    MoveMissile(record);
    EXPECT_EQ(missileTable[record].timer, c.timer);
    EXPECT_EQ(missileTable[record].x, 200 + c.dx);
    EXPECT_EQ(missileTable[record].y, 300 + c.dy);
    EXPECT_EQ(missileTable[record].active, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerWeaponsMissileStep,
    ::testing::Values(MissileStepCase{0, 0.5f, -6, 0}, MissileStepCase{0, 3.0f, -6, 0}, MissileStepCase{0, 3.5f, 0, 0},
                      MissileStepCase{0, 4.0f, -6, -3}, MissileStepCase{1, 4.0f, 6, -3},
                      MissileStepCase{2, 9.0f, -6, -6}, MissileStepCase{3, 10.0f, 3, -6},
                      MissileStepCase{0, 12.5f, 0, 0}, MissileStepCase{0, 15.0f, 0, -6},
                      MissileStepCase{1, 16.0f, -1, -6}, MissileStepCase{2, 21.0f, 2, -6},
                      MissileStepCase{0, 22.0f, 3, -6}, MissileStepCase{0, 24.5f, 0, 0},
                      MissileStepCase{3, 24.5f, -3, -6}, MissileStepCase{1, 27.0f, -4, -6},
                      MissileStepCase{2, 27.0f, 3, -6}, MissileStepCase{0, 28.0f, 5, -6},
                      MissileStepCase{3, 28.0f, -3, -6}, MissileStepCase{1, 100.0f, -5, -6},
                      MissileStepCase{0, 200.0f, 5, -6}, MissileStepCase{0, 200.5f, 0, 0},
                      MissileStepCase{2, 250.0f, 3, -6}, MissileStepCase{3, 250.5f, 0, 0}));

TEST_F(PlayerWeaponsTest, MissilesLeaveOnlyByTheTop) {
    frameDelta = 0.025f;
    missileTable[120] = MissileRecord{-2000, -54, 0, 20, 13.5f, 1};  // steps (0, -6)
    MoveMissile(120);
    EXPECT_EQ(missileTable[120].active, 1);
    EXPECT_EQ(missileTable[120].x, -2000);
    EXPECT_EQ(missileTable[120].y, -60);
    missileTable[121] = MissileRecord{100, -55, 0, 20, 13.5f, 1};
    MoveMissile(121);
    EXPECT_EQ(missileTable[121].active, 0);
    EXPECT_EQ(missileTable[121].x, 5000);
    EXPECT_EQ(missileTable[121].y, 5000);
    EXPECT_EQ(missileTable[121].timer, 0.0f);
}

// ---- With a display: sound, side beam, drawing ---------------------------------

class PlayerWeaponsScreen : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetStage();
        SetPower(0);
        score = 0;
        playerX = 400.5f;
        playerY = 400.5f;
        frameDelta = 0.02f;
    }
};

TEST_F(PlayerWeaponsScreen, ShotSoundPlaysOnlyWhenStreamZeroIsArmed) {
    ASSERT_EQ(soundEnabled, 1);
    SetPower(1);
    const SoundSlot& shot = soundTable[assetHandle[AS_SOUND_SHOT]];
    plat::ClearVoicePlayLog();
    SpawnShotGroupB(1, 27, 53);
    ASSERT_EQ(plat::VoicePlayCount(), 1);
    EXPECT_EQ(plat::VoicePlayLogged(0), shot.buffers[0].voice);
    SpawnShotGroupB(1, 28, 54);  // stream 0 busy, the diagonals armed in silence
    EXPECT_EQ(shotPoolB[28].active, 1);
    EXPECT_EQ(plat::VoicePlayCount(), 1);
    SpawnShotGroupA(1, 27, 53, 79, 105, 131);  // one sound for the group
    EXPECT_EQ(plat::VoicePlayCount(), 2);
    SpawnShotGroupC(1, 27, 53);
    EXPECT_EQ(plat::VoicePlayCount(), 3);
    SpawnMissileGroup(1, 51, 101, 151);
    EXPECT_EQ(plat::VoicePlayCount(), 3);
}

void PlaceEnemy(int slot, float x, float y) {
    enemyTable[slot].x = x;
    enemyTable[slot].y = y;
    enemyTable[slot].hit = 0;
}

bool IsBeamHitFrame(int frame) {
    const int f = frame % 81;
    return f == 15 || f == 16 || f == 55 || f == 56;
}

TEST_F(PlayerWeaponsScreen, ArmedBeamHitsSixteenTimesPerSideOnlyInItsHitFrames) {
    SetPower(1);
    SpawnShotGroupC(1, 27, 53);
    // The left beam's point is (Px + 30, Py - 166), the right beam's 120 further right.
    PlaceEnemy(0, 400.0f, 200.0f);
    PlaceEnemy(1, 520.0f, 200.0f);
    for (int frame = 1; frame <= 2 * 81; ++frame) {
        const int before = score;
        enemyTable[0].hit = 0;
        enemyTable[1].hit = 0;
        UpdateSideBeam();
        const int hits = IsBeamHitFrame(frame) ? 1 : 0;
        ASSERT_EQ(score - before, hits * 2 * 16 * 500) << "frame " << frame;
        ASSERT_EQ(enemyTable[0].hit, hits) << "frame " << frame;
        ASSERT_EQ(enemyTable[1].hit, hits) << "frame " << frame;
        ASSERT_EQ(sideBeamFrame, frame % 81);
    }
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(sideBeamTable[i].x, i < 16 ? 310 : 430);
        EXPECT_EQ(sideBeamTable[i].y, 230);
    }
}

TEST_F(PlayerWeaponsScreen, UnarmedBeamNeverHitsAndPowerlessShipHasNoBeam) {
    SetPower(1);
    PlaceEnemy(0, 400.0f, 200.0f);
    for (int frame = 1; frame <= 81; ++frame) UpdateSideBeam();
    EXPECT_EQ(score, 0);
    EXPECT_EQ(enemyTable[0].hit, 0);
    EXPECT_EQ(sideBeamTable[0].x, -500);

    // Losing power stops the beam but does not disarm it.
    SpawnShotGroupC(1, 27, 53);
    SetPower(0);
    sideBeamFrame = 14;
    UpdateSideBeam();
    EXPECT_EQ(sideBeamFrame, 14);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(sideBeamTable[0].armed, 1);
    EXPECT_EQ(sideBeamTable[0].x, -500);
}

// Whether the back buffer at (x, y) shows the cell of `asset`: every pixel
// of the cell that is not the key colour is on the screen.
bool ShowsCell(int x, int y, int asset, int left, int top, int right, int bottom) {
    const plat::Surface* sheet = spriteTable[assetHandle[asset]].surface;
    int drawn = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const uint32_t pixel = plat::ReadPixel(sheet, column, row);
            if (pixel == 0) continue;
            ++drawn;
            if (plat::ReadPixel(backBuffer, x + column - left, y + row - top) != pixel) return false;
        }
    }
    return drawn > 0;
}

// Non-black pixels of the playfield outside the rectangle [left, right) x [top, bottom).
int LitOutside(int left, int top, int right, int bottom) {
    int lit = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = playfieldLeft; x < playfieldLeft + 360; ++x) {
            if (x >= left && x < right && y >= top && y < bottom) continue;
            lit += plat::ReadPixel(backBuffer, x, y) != 0 ? 1 : 0;
        }
    }
    return lit;
}

TEST_F(PlayerWeaponsScreen, BeamFramesDrawTheirImageHalvesAtTheirRecords) {
    SetPower(1);
    SpawnShotGroupC(1, 27, 53);
    playerX = 350.0f;
    playerY = 300.0f;
    for (int frame = 1; frame <= 56; ++frame) {
        kvDraw::Clear();
        UpdateSideBeam();
        if (frame == 1 || frame == 16) {
            EXPECT_TRUE(ShowsCell(260, 130, AS_MYRCL51G + frame - 1, 0, 0, 120, 280)) << "frame " << frame;
        } else if (frame == 41 || frame == 56) {
            EXPECT_TRUE(ShowsCell(380, 130, AS_MYRCL51G + frame - 41, 120, 0, 240, 280)) << "frame " << frame;
        } else if (frame == 17 || frame == 40) {
            // Only the panel above the ship.
            EXPECT_TRUE(ShowsCell(350, 140, AS_RPANEL3R, 0, 0, 60, 50));
            EXPECT_EQ(LitOutside(350, 140, 410, 190), 0) << "frame " << frame;
        }
    }
}

struct DrawCase {
    const char* name;
    int pool;  // 3: missiles
    int record;
    int asset;
    int left, top, right, bottom;
    int offsetX, offsetY;
};

constexpr int missiles = 3;

void PlaceProjectile(int pool, int record, int x, int y) {
    if (pool == missiles) {
        missileTable[record] = MissileRecord{x, y, 0, 20, 0.0f, 1};
    } else {
        PoolShots(pool)[record] = PlayerShotRecord{x, y, 0, 0, 1};
    }
}

void RemoveProjectile(int pool, int record) {
    if (pool == missiles) {
        missileTable[record].active = 0;
    } else {
        PoolShots(pool)[record].active = 0;
    }
}

const DrawCase drawCases[] = {
    {"A0", shotPoolIdA, 3, AS_SFLHV1, 120, 0, 180, 60, 0, 0},
    {"A1", shotPoolIdA, 29, AS_SFLHV2, 0, 0, 60, 60, 0, 0},
    {"A3", shotPoolIdA, 81, AS_SFLHV2, 120, 0, 180, 60, 0, 0},
    {"A5", shotPoolIdA, 155, AS_SFLHV2, 240, 0, 300, 60, 0, 0},
    {"B0", shotPoolIdB, 3, AS_FLW1_3, 0, 0, 120, 60, -30, 0},
    {"B1", shotPoolIdB, 29, AS_FLW2_1, 0, 0, 60, 60, 0, 0},
    {"B2", shotPoolIdB, 55, AS_FLW3_2, 0, 0, 60, 60, 0, 0},
    {"C0", shotPoolIdC, 3, AS_SFLH6, 0, 0, 60, 60, 0, 0},
    {"C1", shotPoolIdC, 29, AS_SFLH7, 0, 0, 60, 60, 0, 0},
    {"C2", shotPoolIdC, 77, AS_SFLH8, 0, 0, 60, 60, 0, 0},
    {"Missile0", missiles, 3, AS_KYR1, 0, 0, 30, 30, -5, -5},
    {"Missile1", missiles, 99, AS_KYR1, 0, 0, 30, 30, -5, -5},
    {"Missile2", missiles, 100, AS_KYR2, 0, 0, 20, 20, 0, 0},
    {"Missile3", missiles, 199, AS_KYR2, 0, 0, 20, 20, 0, 0},
};

TEST_F(PlayerWeaponsScreen, DrawsEachStreamsCellAtItsPlace) {
    for (const DrawCase& c : drawCases) {
        SCOPED_TRACE(c.name);
        PlaceProjectile(c.pool, c.record, 350, 300);
        kvDraw::Clear();
        DrawPlayerShots();
        const int x = 350 + c.offsetX;
        const int y = 300 + c.offsetY;
        EXPECT_TRUE(ShowsCell(x, y, c.asset, c.left, c.top, c.right, c.bottom));
        EXPECT_EQ(LitOutside(x, y, x + c.right - c.left, y + c.bottom - c.top), 0);
        RemoveProjectile(c.pool, c.record);
    }
}

TEST_F(PlayerWeaponsScreen, DrawsMissilesFirstThenPoolsCBAndA) {
    // One of each on the same spot, in the reverse of the drawing order:
    // each time the last drawn is removed, the one before shows.
    const DrawCase stack[] = {
        {"A", shotPoolIdA, 30, AS_SFLHV2, 0, 0, 60, 60, 0, 0},
        {"B", shotPoolIdB, 30, AS_FLW2_1, 0, 0, 60, 60, 0, 0},
        {"C", shotPoolIdC, 30, AS_SFLH7, 0, 0, 60, 60, 0, 0},
        {"Missile0", missiles, 30, AS_KYR1, 0, 0, 30, 30, -5, -5},
        {"Missile2", missiles, 130, AS_KYR2, 0, 0, 20, 20, 0, 0},
    };
    for (const DrawCase& c : stack) PlaceProjectile(c.pool, c.record, 350 - c.offsetX, 300 - c.offsetY);
    for (const DrawCase& c : stack) {
        kvDraw::Clear();
        DrawPlayerShots();
        EXPECT_TRUE(ShowsCell(350, 300, c.asset, c.left, c.top, c.right, c.bottom)) << c.name;
        RemoveProjectile(c.pool, c.record);
    }
}

struct FlashCase {
    const char* name;
    int* flag;
    int power;
    int asset;  // the last flash drawn, shown whole
    int right, bottom;
    int offsetX, offsetY;  // from the ship's truncated position
    int boundLeft, boundTop, boundRight, boundBottom;  // every flash pixel lies inside
};

const FlashCase flashCases[] = {
    {"C", &muzzleFlagC, 0, AS_FLHST12, 70, 50, -5, -15, -5, -15, 65, 35},
    {"CWithPower", &muzzleFlagC, 1, AS_FLHST12, 70, 50, -5, -15, -5, -15, 65, 35},
    {"B", &muzzleFlagB, 0, AS_FLHST2, 70, 36, -5, -15, -5, -15, 65, 21},
    {"BWithPower", &muzzleFlagB, 1, AS_FLHST22, 124, 70, -32, -40, -32, -40, 92, 30},
    {"A", &muzzleFlagA, 0, AS_FLHST2, 70, 36, -5, -15, -5, -15, 65, 21},
    {"AWithPower", &muzzleFlagA, 1, AS_FLHST22, 124, 70, -32, 5, -32, -15, 92, 75},
};

TEST_F(PlayerWeaponsScreen, DrawsEachFlashAtTheShipAndClearsEveryFlag) {
    for (const FlashCase& c : flashCases) {
        SCOPED_TRACE(c.name);
        SetPower(c.power);
        *c.flag = 1;
        kvDraw::Clear();
        DrawPlayerShots();
        EXPECT_TRUE(ShowsCell(400 + c.offsetX, 400 + c.offsetY, c.asset, 0, 0, c.right, c.bottom));
        EXPECT_EQ(LitOutside(400 + c.boundLeft, 400 + c.boundTop, 400 + c.boundRight, 400 + c.boundBottom), 0);
        EXPECT_EQ(muzzleFlagA, 0);
        EXPECT_EQ(muzzleFlagB, 0);
        EXPECT_EQ(muzzleFlagC, 0);
    }
}

}  // namespace
