// Game-wide values shared by the scenes, the player, the stages and the
// frame's key handler. Plain globals, zero until the first reset.
#pragma once

extern float playerX;  // top-left of the 60 x 70 ship
extern float playerY;
extern float playerVX;  // pixels per second
extern float playerVY;
extern int playerAlive;  // 1 while the ship can be hit
extern int respawning;
extern int respawnTimer;
extern int flameFrame;     // engine flame cell 0..2
extern int sideBeamFrame;  // 0..80
extern int fireCounterA;
extern int fireCounterB;
extern int fireCounterC;
extern int missileCounter;
extern int muzzleFlagA;
extern int muzzleFlagB;
extern int muzzleFlagC;
extern int bombFanCounter;
extern int powerFlag1;  // power level; always equal to powerFlag2
extern int powerFlag2;
extern int powerUpSpawnCount;
extern int score;
extern int hiScore;
extern int lives;
extern float stageProgress;  // stage clock, units
extern int musicCounter;
extern int gameHeld;        // 1: the stage is frozen (pause or continue prompt)
extern int continuePrompt;  // 1 while the continue prompt is up
extern int invincible;      // 1: hits have no effect on the ship
extern int mouseControl;    // ship steered by the mouse; always the opposite of keyboardControl
extern int keyboardControl;

// A new game: score, lives, power, the ship's position, the background strips.
void ResetGame();
// A new stage: the ship's transient state, every table of the core, the stage
// clock. Seeds the random generator first.
void ResetStage();
// Every record of the stages' bullet families, the bosses and their blasts.
void ResetAllPools();

// One frame of the music counter of stage 1 and the ending: `song` starts,
// looping, when the counter becomes 1, and the counter wraps to 0 at
// 100999999.
void AdvanceMusic(const char* song);
