#include "stages/StageFrame.h"

#include "engine/Frame.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/Backgrounds.h"
#include "game/Bombs.h"
#include "game/Combat.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/Hud.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"

const StageConfig stageConfigs[3] = {
    {
        2, 20.0f, ScrollBackStrip1, 1, 1,
        {{500.0f, 550.0f}, {800.0f, 850.0f}, {950.0f, 1000.0f}}, 3,
        {0, 0}, 0, 0, {0.0f, 0.0f},
        {1460.0f, 10100.0f}, bossStage1, 1010.0f, 4300, 10000.0f,
        {{0, 14}}, 1,
        150.0f, 0, 1,
    },
    {
        3, 18.0f, ScrollBackStrip2, 0, 0,
        {{300.0f, 350.0f}, {500.0f, 550.0f}, {800.0f, 850.0f}, {1000.0f, 1050.0f}}, 4,
        {0, 1}, 2, 1, {550.0f, 11100.0f},
        {350.0f, 11100.0f}, bossStage2, 980.0f, 2300, 11000.0f,
        {{0, 10}, {15, 20}}, 2,
        0.0f, 1, 0,
    },
    {
        6, 16.0f, ScrollBackStrip3, 0, 0,
        {{100.0f, 150.0f}, {300.0f, 350.0f}, {500.0f, 550.0f}, {800.0f, 850.0f}, {1000.0f, 1050.0f}}, 5,
        {2, 3}, 2, 2, {750.0f, 11100.0f},
        {600.0f, 11100.0f}, bossStage3, 780.0f, 4900, 11000.0f,
        {{0, 10}, {15, 20}}, 2,
        0.0f, 1, 0,
    },
};

namespace {

constexpr int vkY = 0x59;
constexpr int musicCounterWrap = 100999999;

bool InClosedWindow(const ProgressWindow& window, float progress) {
    return progress >= window.from && progress <= window.to;
}

// A held stage only listens for the continue key, and only while the
// prompt is up; it draws nothing, so the last frame stays on the screen.
void RunHeldFrame() {
    if (continuePrompt == 1 && gameHeld == 1 && lastKey == vkY) {
        gameHeld = 0;
        continuePrompt = 0;
        lives = 111;
        score = 0;
        respawning = 1;
        playerAlive = 1;
    }
}

void AdvanceMusic() {
    musicCounter += 1;
    if (musicCounter == 1) kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    if (musicCounter >= musicCounterWrap) musicCounter = 0;
}

void RunPowerUpItem(const StageConfig& stage) {
    UpdatePowerUp();
    MovePowerUp();
    for (int i = 0; i < stage.powerUpWindowCount; ++i) {
        if (InClosedWindow(stage.powerUpWindows[i], stageProgress)) SpawnPowerUp();
    }
}

// Only the coins of the slots the stage drives: a coin of any other slot
// would lie unseen and pay again every frame the ship touched it.
void RunCoins(const StageConfig& stage) {
    for (int r = 0; r < stage.drivenRangeCount; ++r) {
        for (int slot = stage.drivenSlots[r].first; slot <= stage.drivenSlots[r].last; ++slot) {
            DrawCoin(slot);
            MoveCoin(slot);
        }
    }
}

}  // namespace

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
    if (stage.startsMusic == 1) AdvanceMusic();
    // 4. The stage clock.
    kvDraw::Clear();
    stageProgress += stage.progressRate * frameDelta;
    // 5. Background and bombs.
    stage.scrollBackground();
    if (stage.showsLaunchBase == 1) ScrollLaunchBase();
    DrawBombs(0);
    // 6. The item before the boss, where the stage has it there.
    if (stage.powerUpAfterWaves == 0) RunPowerUpItem(stage);
    // 8. Player shots.
    DrawPlayerShots();
    // 11. The item after the waves, the coins and the ship.
    if (stage.powerUpAfterWaves == 1) RunPowerUpItem(stage);
    if (stage.shipBeforeCoins == 1) UpdatePlayerShip();
    RunCoins(stage);
    if (stage.shipBeforeCoins == 0) UpdatePlayerShip();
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

void Stage1Scene() { RunStageFrame(stageConfigs[0]); }
void Stage2Scene() { RunStageFrame(stageConfigs[1]); }
void Stage3Scene() { RunStageFrame(stageConfigs[2]); }
