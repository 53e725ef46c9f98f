// The stage bosses: their movement scripts, their drawing and the clear
// sequence that ends a stage.
#pragma once

#include "game/BossRecords.h"

// The routines below take a boss number of game/BossRecords.h: 0 stage 1's,
// 1 stage 2's, 2 stage 3's.

// One frame of the boss's movement script: scriptTimer += 10 x frameDelta,
// then every window of the script that holds the new value, in order, then
// the loop back. Draws the fly-over silhouette where the script has one.
void MoveBoss(int boss);
// The damage-band blasts, the body, the low-HP flames, the flame clock, then
// the clear sequence.
void DrawBoss(int boss);
// The clear sequence; nothing while the boss's hp is above 0. Once its end
// timer passes 70 it resets the stage and the pools and switches to the next
// scene behind a transition.
void RunBossClear(int boss);

void MoveStage1Boss();
void MoveStage2Boss();
void MoveStage3Boss();
void DrawStage1Boss();
void DrawStage2Boss();
void DrawStage3Boss();
void Stage1Clear();
void Stage2Clear();
void Stage3Clear();
