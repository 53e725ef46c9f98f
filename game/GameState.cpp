#include "game/GameState.h"

#include "engine/kvSound.h"

float playerX = 0.0f;
float playerY = 0.0f;
float playerVX = 0.0f;
float playerVY = 0.0f;
int playerAlive = 0;
int respawning = 0;
int respawnTimer = 0;
int flameFrame = 0;
int sideBeamFrame = 0;
int fireCounterA = 0;
int fireCounterB = 0;
int fireCounterC = 0;
int missileCounter = 0;
int muzzleFlagA = 0;
int muzzleFlagB = 0;
int muzzleFlagC = 0;
int bombFanCounter = 0;
int powerFlag1 = 0;
int powerFlag2 = 0;
int powerUpSpawnCount = 0;
int score = 0;
int hiScore = 0;
int lives = 0;
float stageProgress = 0.0f;
int musicCounter = 0;
int gameHeld = 0;
int continuePrompt = 0;
int invincible = 0;
int mouseControl = 0;
int keyboardControl = 0;

void AdvanceMusic(const char* song) {
    constexpr int musicCounterWrap = 100999999;
    musicCounter += 1;
    if (musicCounter == 1) kvSound::PlayMidi(song, 1);
    if (musicCounter >= musicCounterWrap) musicCounter = 0;
}
