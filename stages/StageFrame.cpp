#include "stages/StageFrame.h"

#include <iterator>

#include "engine/Frame.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/Backgrounds.h"
#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/Combat.h"
#include "game/Enemies.h"
#include "game/EnemyShots.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/Hud.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"
#include "stages/AttackTimeline.h"
#include "stages/Bosses.h"
#include "stages/StageWaves.h"

namespace {

bool InClosedWindow(const ProgressWindow& window, float progress) {
    return progress >= window.from && progress <= window.to;
}

// A held stage only listens for the continue key, and only while the
// prompt is up; it draws nothing, so the last frame stays on the screen.
void RunHeldFrame() {
    if (continuePrompt == 1 && gameHeld == 1 && lastKey == 'Y') {
        gameHeld = 0;
        continuePrompt = 0;
        lives = 111;
        score = 0;
        respawning = 1;
        playerAlive = 1;
    }
}

void RunPowerUpItem(const StageConfig& stage) {
    UpdatePowerUp();
    MovePowerUp();
    for (int i = 0; i < stage.powerUpWindowCount; ++i) {
        if (InClosedWindow(stage.powerUpWindows[i], stageProgress)) SpawnPowerUp();
    }
}

bool InOpenWindow(const ProgressWindow& window, float progress) {
    return progress > window.from && progress < window.to;
}

// Only the coins of the slots the stage drives: a coin of any other slot
// would lie unseen and pay again every frame the ship touched it.
void RunCoins(const StageConfig& stage) {
    for (int i = 0; i < stage.laneCount; ++i) {
        DrawCoin(stage.lanes[i].slot);
        MoveCoin(stage.lanes[i].slot);
    }
}

void SpawnBigEnemies(const StageConfig& stage) {
    if (stage.bigEnemySlotCount == 0 || !InOpenWindow(stage.bigEnemyWindow, stageProgress)) return;
    const int first = stage.bigEnemySlots[0];
    const int second = stage.bigEnemySlots[1];
    SpawnBigEnemy(first, 80, 80, 1);
    BigEnemyFireSchedule(first, 0);
    SpawnBigEnemy(second, 80, 80, 2);
    BigEnemyFireSchedule(second, 0);
    SpawnSmoke(first, 80, 80);
    SpawnSmoke(second, 80, 80);
}

void RunBigEnemyShots(const StageConfig& stage) {
    for (int i = 0; i < stage.bigEnemySlotCount; ++i) {
        MoveBigEnemyShots(stage.bigEnemySlots[i]);
        DrawBigEnemyShots(stage.bigEnemySlots[i], 1);
    }
}

BossClocks* const stageClocks[3] = {&stage1Clocks, &stage2Clocks, &stage3Clocks};

// The boss section has no upper bound: one long frame (a machine suspended
// mid-game) could otherwise carry the stage clock past it while the clear
// sequence still runs, and the stage would never end. Every step re-tests
// its own condition, since the clear may switch the scene and reset the
// stage in the middle of the frame.
void RunBossSection(const StageConfig& stage) {
    if (stageProgress <= stage.bossSectionFrom) return;
    MoveBoss(stage.boss);
    DrawBoss(stage.boss);
    BossState& boss = StageBoss(stage.boss);
    BossClocks& clocks = *stageClocks[stage.boss];
    if (boss.hp > 0.0f && boss.hp < stage.attackGate) {
        // The wrap value itself is seen by the windows once; 0 never is.
        clocks.attackClock += 1;
        RunAttackWindows(stageTimelines[stage.boss], clocks.attackClock);
        if (clocks.attackClock >= stage.attackWrap) clocks.attackClock = 0;
    }
    if (stageProgress >= stage.forcedKillFrom) {
        boss.hp = 0.0f;
        RunBossClear(stage.boss);
    }
}

void RunEnemies(const StageConfig& stage) {
    for (int i = 0; i < stage.laneCount; ++i) {
        const EnemyLane& lane = stage.lanes[i];
        MoveEnemy(lane.slot, lane.pattern, lane.width, lane.height);
        DrawEnemy(lane.slot, lane.look);
    }
    for (int i = 0; i < stage.bigEnemySlotCount; ++i) {
        MoveSmoke(stage.bigEnemySlots[i], 40, 40);
        DrawSmoke(stage.bigEnemySlots[i]);
    }
    // The first slot circles one way, the second the other.
    for (int i = 0; i < stage.bigEnemySlotCount; ++i) {
        MoveBigEnemy(stage.bigEnemySlots[i], i + 1, 80, 80);
        DrawBigEnemy(stage.bigEnemySlots[i], stage.bigEnemyLook);
    }
}

void RunWaves(const StageConfig& stage) {
    for (int i = 0; i < stage.waveCount; ++i) {
        const WaveRow& wave = stage.waves[i];
        if (!InOpenWindow(wave.window, stageProgress)) continue;
        SpawnEnemy(wave.slot, wave.width, wave.height);
        if (wave.aimedShot == 1) FireAimedShot(wave.slot);
        if (wave.burst == 1) FireBurst(wave.slot);
    }
}

void RunEnemyShots(const StageConfig& stage) {
    for (const ShotLane& lane : aimedShotLanes) {
        MoveAimedShot(lane.slot);
        DrawAimedShot(lane.slot, lane.look);
    }
    for (int i = 0; i < stage.burstLaneCount; ++i) {
        MoveBurst(stage.burstLanes[i].slot);
        DrawBurst(stage.burstLanes[i].slot, stage.burstLanes[i].look);
    }
}

}  // namespace

const StageConfig stageConfigs[3] = {
    {
        2, 20.0f, ScrollBackStrip1, 1, 1,
        {{500.0f, 550.0f}, {800.0f, 850.0f}, {950.0f, 1000.0f}}, 3,
        {0, 0}, 0, 0, {0.0f, 0.0f},
        1460.0f, bossStage1, 1010.0f, 4300, 10000.0f,
        stage1Lanes, static_cast<int>(std::size(stage1Lanes)),
        stage1Waves, static_cast<int>(std::size(stage1Waves)),
        stage1BurstLanes, static_cast<int>(std::size(stage1BurstLanes)),
        150.0f, 0, 1,
    },
    {
        3, 18.0f, ScrollBackStrip2, 0, 0,
        {{300.0f, 350.0f}, {500.0f, 550.0f}, {800.0f, 850.0f}, {1000.0f, 1050.0f}}, 4,
        {0, 1}, 2, 1, {550.0f, 11100.0f},
        350.0f, bossStage2, 980.0f, 2300, 11000.0f,
        laterStageLanes, static_cast<int>(std::size(laterStageLanes)),
        stage2Waves, static_cast<int>(std::size(stage2Waves)),
        laterStageBurstLanes, static_cast<int>(std::size(laterStageBurstLanes)),
        0.0f, 1, 0,
    },
    {
        6, 16.0f, ScrollBackStrip3, 0, 0,
        {{100.0f, 150.0f}, {300.0f, 350.0f}, {500.0f, 550.0f}, {800.0f, 850.0f}, {1000.0f, 1050.0f}}, 5,
        {2, 3}, 2, 2, {750.0f, 11100.0f},
        600.0f, bossStage3, 780.0f, 4900, 11000.0f,
        laterStageLanes, static_cast<int>(std::size(laterStageLanes)),
        stage3Waves, static_cast<int>(std::size(stage3Waves)),
        laterStageBurstLanes, static_cast<int>(std::size(laterStageBurstLanes)),
        0.0f, 1, 0,
    },
};

void RunStageFrame(const StageConfig& stage) {
    // 1. Entry: stage 1 starts unheld whatever the last scene left.
    const bool entering = sceneChanged == 1 && stage.startsMusic == 1;
    if (entering) {
        gameHeld = 0;
        continuePrompt = 0;
    }
    // 2. Hold.
    if (!entering && gameHeld != 0) {
        RunHeldFrame();
        return;
    }
    // 3. Music.
    if (stage.startsMusic == 1) AdvanceMusic("MIDI/VOLTERN1.MID");
    // 4. The stage clock.
    kvDraw::Clear();
    stageProgress += stage.progressRate * frameDelta;
    // 5. Background and bombs.
    stage.scrollBackground();
    if (stage.showsLaunchBase == 1) ScrollLaunchBase();
    DrawBombs(0);
    // 6. The item before the boss, where the stage has it there; the big
    // enemies and their shots.
    if (stage.powerUpAfterWaves == 0) RunPowerUpItem(stage);
    SpawnBigEnemies(stage);
    RunBigEnemyShots(stage);
    // 7. The boss: script, draw and clear, attack timeline, forced kill.
    RunBossSection(stage);
    // 8. Player shots.
    DrawPlayerShots();
    // 9. Common enemies, smoke and big enemies; 10. the waves.
    RunEnemies(stage);
    RunWaves(stage);
    // 11. The item after the waves, the coins and the ship.
    if (stage.powerUpAfterWaves == 1) RunPowerUpItem(stage);
    if (stage.shipBeforeCoins == 1) UpdatePlayerShip();
    RunCoins(stage);
    if (stage.shipBeforeCoins == 0) UpdatePlayerShip();
    // 12. Every bullet-family instance of the stage, moved then drawn.
    MoveAndDrawStageInstances(stageTimelines[stage.boss]);
    // 13. Enemy shots.
    RunEnemyShots(stage);
    // 14. Hit debris of the stage's boss.
    DrawHitDebris(stage.boss);
    MoveHitDebris(stage.boss);
    // 15. Beam, HUD, prompt, present.
    UpdateSideBeam();
    DrawHud();
    ContinuePrompt();
    kvSystem::SetVSync(1);
    kvDraw::Present();
    // 16. After the present: the player moves, then bombs and collisions.
    if (stageProgress >= stage.movePlayerFrom) MovePlayer();
    UpdateBombs(0);
    ResolveCombat();
}

const StageConfig* StageOfScene(int scene) {
    for (const StageConfig& stage : stageConfigs) {
        if (stage.scene == scene) return &stage;
    }
    return nullptr;
}

BossClocks& StageBossClocks(int boss) { return *stageClocks[boss]; }

void Stage1Scene() { RunStageFrame(stageConfigs[0]); }
void Stage2Scene() { RunStageFrame(stageConfigs[1]); }
void Stage3Scene() { RunStageFrame(stageConfigs[2]); }
