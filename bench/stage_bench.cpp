// Whole stage frames at 800x600 at their heaviest: every pool full, the way
// a frame looks when the player holds every fire key for long enough. Each
// iteration restores the same full state and runs one frame of the stage,
// present to the dummy video driver included. Time per iteration is time per
// frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "bench/BenchScreen.h"
#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Bombs.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"
#include "game/Trig.h"
#include "stages/StageFrame.h"

namespace {

// What one frame changes, kept to be put back before the next.
struct FullState {
    PlayerShotRecord shotsA[156];
    PlayerShotRecord shotsB[78];
    PlayerShotRecord shotsC[78];
    MissileRecord missiles[200];
    SideBeamRecord beam[32];
    BombRecord bombs[bombCount];
    HitDebrisParticle debris[bossCount][hitDebrisRows][hitDebrisPerRow];
    float playerX;
    float playerY;
    int sideBeamFrame;
};

FullState fullState;

template <typename T>
void CopyArray(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof to);
}

void FillPlayerShots(PlayerShotRecord* shots, int count) {
    for (int i = 0; i < count; ++i) {
        shots[i] = PlayerShotRecord{playfieldLeft + std::rand() % 340, 40 + std::rand() % 520, 4, 20, 1};
    }
}

// Every pool live: shots, missiles at every curl phase, the armed beam one
// frame before a hitting frame, the bomb fan, all debris particles.
void FillPools() {
    ResetGame();
    ResetStage();
    ResetAllPools();
    std::srand(7);
    stageProgress = 2000.0f;
    musicCounter = 5;  // the song has started
    powerFlag1 = powerFlag2 = 1;
    muzzleFlagA = muzzleFlagB = muzzleFlagC = 1;
    FillPlayerShots(shotPoolA, 156);
    FillPlayerShots(shotPoolB, 78);
    FillPlayerShots(shotPoolC, 78);
    for (int i = 0; i < 200; ++i) {
        missileTable[i] = MissileRecord{playfieldLeft + std::rand() % 340, 60 + std::rand() % 500, 0, 40,
                                        static_cast<float>(i % 29), 1};
    }
    for (SideBeamRecord& piece : sideBeamTable) piece.armed = 1;
    sideBeamFrame = 14;
    for (int i = 0; i < bombCount; ++i) {
        bombTable[i] = BombRecord{};
        bombTable[i].x = playfieldLeft + std::rand() % 300;
        bombTable[i].y = 100 + std::rand() % 400;
        bombTable[i].speed = -30;
        bombTable[i].active = 1;
        bombTable[i].angle = RadiansOf(static_cast<float>(200 + 10 * i));
    }
    for (auto& pool : hitDebrisPools) {
        for (auto& row : pool) {
            for (HitDebrisParticle& particle : row) {
                particle = HitDebrisParticle{static_cast<float>(playfieldLeft + std::rand() % 360),
                                             static_cast<float>(std::rand() % 300), 1};
            }
        }
    }
    CopyArray(fullState.shotsA, shotPoolA);
    CopyArray(fullState.shotsB, shotPoolB);
    CopyArray(fullState.shotsC, shotPoolC);
    CopyArray(fullState.missiles, missileTable);
    CopyArray(fullState.beam, sideBeamTable);
    CopyArray(fullState.bombs, bombTable);
    CopyArray(fullState.debris, hitDebrisPools);
    fullState.playerX = playerX;
    fullState.playerY = playerY;
    fullState.sideBeamFrame = sideBeamFrame;
}

void RestorePools() {
    CopyArray(shotPoolA, fullState.shotsA);
    CopyArray(shotPoolB, fullState.shotsB);
    CopyArray(shotPoolC, fullState.shotsC);
    CopyArray(missileTable, fullState.missiles);
    CopyArray(sideBeamTable, fullState.beam);
    CopyArray(bombTable, fullState.bombs);
    CopyArray(hitDebrisPools, fullState.debris);
    playerX = fullState.playerX;
    playerY = fullState.playerY;
    sideBeamFrame = fullState.sideBeamFrame;
    stageProgress = 2000.0f;
    powerFlag1 = powerFlag2 = 1;
    muzzleFlagA = muzzleFlagB = muzzleFlagC = 1;
}

bool SetUpStage() {
    static int state = 0;
    if (state == 0) {
        state = -1;
        if (!OpenBenchScreen()) return false;
        LoadAssetTable();
        state = 1;
    }
    return state == 1;
}

void Stage1FullPools(benchmark::State& state) {
    if (!SetUpStage()) {
        state.SkipWithError("no display");
        return;
    }
    FillPools();
    frameDelta = 0.016f;
    sceneChanged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestorePools();
        state.ResumeTiming();
        Stage1Scene();
    }
}

}  // namespace

BENCHMARK(Stage1FullPools)->Unit(benchmark::kMicrosecond);
