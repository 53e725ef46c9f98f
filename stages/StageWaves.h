// The common enemies of each stage: the slots the stage moves and draws,
// the waves that fill them in windows of the stage clock, and the enemy
// shots it moves and draws. Only the stage frame reads these tables.
#pragma once

#include "stages/StageFrame.h"

// A slot the stage moves and draws every frame, with its movement pattern,
// its look and the size its off-screen test uses.
struct EnemyLane {
    int slot;
    int pattern;
    int look;
    int width;
    int height;
};

// A wave: while lo < stageProgress < hi, every frame spawns into the slot
// (which only takes when the slot is free) and arms the slot's shots.
struct WaveRow {
    int slot;
    ProgressWindow window;  // open at both ends
    int width;  // spawn size
    int height;
    int aimedShot;  // 1: FireAimedShot
    int burst;      // 1: FireBurst
};

// A slot whose aimed shot or burst the stage moves and draws, in this look.
struct ShotLane {
    int slot;
    int look;
};

inline constexpr EnemyLane stage1Lanes[] = {
    {0, 1, 1, 80, 80},  {1, 2, 1, 80, 80},  {2, 2, 1, 80, 80},  {3, 3, 2, 80, 80},  {4, 4, 2, 80, 80},
    {5, 5, 0, 80, 80},  {6, 6, 0, 80, 80},  {7, 7, 0, 80, 80},  {8, 8, 0, 80, 80},  {9, 9, 5, 80, 80},
    {10, 10, 6, 80, 80}, {11, 5, 0, 80, 80}, {12, 6, 0, 80, 80}, {13, 7, 4, 80, 80}, {14, 8, 4, 80, 80},
};

// Stages 2 and 3 drive the same slots the same way; slots 2 to 4 are moved
// and drawn though no wave of theirs fills them.
inline constexpr EnemyLane laterStageLanes[] = {
    {0, 1, 4, 80, 80},     {1, 2, 4, 80, 80},     {2, 2, 4, 80, 80},     {3, 3, 2, 80, 80},
    {4, 4, 2, 80, 80},     {5, 5, 0, 80, 80},     {6, 6, 0, 80, 80},     {7, 7, 0, 80, 80},
    {8, 8, 0, 80, 80},     {9, 9, 5, 80, 80},     {10, 10, 6, 80, 80},   {15, 0, 7, 240, 450},
    {16, 0, 7, 240, 450},  {17, 3, 9, 240, 450},  {18, 4, 9, 240, 450},  {19, 0, 10, 240, 660},
    {20, 0, 10, 240, 660},
};

// Rows in the order the frame tests them. Some rows arm shots of slots whose
// shots no stage moves or draws (stage 1: the aimed shots of 9 to 14 and the
// bursts of 9, 10, 13, 14; stages 2 and 3: the aimed shots of 9, 10 and 15 to
// 20 and the bursts of 9 and 10): armed once, they stand where they were
// armed, unseen, and only their random draws show.
inline constexpr WaveRow stage1Waves[] = {
    {9, {120, 700}, 80, 80, 1, 1},    {10, {120, 700}, 80, 80, 1, 1},   {0, {250, 500}, 80, 80, 1, 0},
    {1, {300, 600}, 80, 80, 1, 1},    {2, {350, 600}, 80, 80, 1, 1},    {3, {600, 900}, 80, 80, 1, 1},
    {4, {700, 900}, 80, 80, 1, 1},    {5, {800, 1200}, 80, 80, 1, 0},   {6, {900, 1250}, 80, 80, 1, 0},
    {7, {1050, 1200}, 80, 80, 1, 1},  {8, {1050, 1200}, 80, 80, 1, 1},  {9, {1200, 1300}, 80, 80, 1, 1},
    {10, {1300, 1400}, 80, 80, 1, 1}, {11, {1300, 1450}, 80, 80, 1, 0}, {12, {1300, 1450}, 80, 80, 1, 0},
    {13, {1350, 1500}, 80, 80, 1, 1}, {14, {1350, 1500}, 80, 80, 1, 1},
};

inline constexpr WaveRow stage2Waves[] = {
    {5, {80, 150}, 80, 80, 1, 0},      {6, {90, 160}, 80, 80, 1, 0},      {7, {100, 180}, 80, 80, 1, 1},
    {8, {105, 180}, 80, 80, 1, 1},     {9, {120, 200}, 80, 80, 1, 1},     {10, {130, 200}, 80, 80, 1, 1},
    {15, {180, 250}, 240, 300, 1, 1},  {16, {180, 250}, 240, 300, 1, 1},  {17, {240, 300}, 240, 300, 1, 1},
    {18, {240, 300}, 240, 300, 1, 1},  {19, {280, 350}, 240, 440, 1, 1},  {20, {340, 400}, 240, 440, 1, 1},
    {0, {300, 400}, 80, 80, 1, 0},     {1, {300, 400}, 80, 80, 1, 0},
};

inline constexpr WaveRow stage3Waves[] = {
    {5, {80, 150}, 80, 80, 1, 0},      {6, {90, 160}, 80, 80, 1, 0},      {7, {100, 180}, 80, 80, 1, 1},
    {8, {105, 180}, 80, 80, 1, 1},     {9, {120, 200}, 80, 80, 1, 1},     {10, {130, 200}, 80, 80, 1, 1},
    {15, {180, 450}, 240, 300, 1, 1},  {16, {180, 450}, 240, 300, 1, 1},  {17, {240, 550}, 240, 300, 1, 1},
    {18, {260, 550}, 240, 300, 1, 1},  {19, {280, 550}, 240, 440, 1, 1},  {20, {300, 620}, 240, 440, 1, 1},
    {0, {300, 620}, 80, 80, 1, 0},     {1, {300, 600}, 80, 80, 1, 0},     {5, {300, 550}, 80, 80, 1, 0},
    {6, {300, 550}, 80, 80, 1, 0},     {7, {400, 600}, 80, 80, 1, 1},     {8, {400, 600}, 80, 80, 1, 1},
    {9, {400, 650}, 80, 80, 1, 1},     {10, {400, 650}, 80, 80, 1, 1},
};

// Every stage moves and draws the aimed shots of slots 0 to 8.
inline constexpr ShotLane aimedShotLanes[] = {
    {0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 1},
};

inline constexpr ShotLane stage1BurstLanes[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {7, 0}, {8, 0}};

inline constexpr ShotLane laterStageBurstLanes[] = {
    {1, 0}, {2, 0}, {3, 1}, {4, 1}, {7, 0}, {8, 0}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 0}, {20, 0},
};
