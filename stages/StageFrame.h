// The play scenes: one frame skeleton that the three stages share, over a
// table of what differs between them.
#pragma once

struct ProgressWindow {
    float from;  // stageProgress bounds
    float to;
};

struct SlotRange {
    int first;  // enemy slots first..last, both included
    int last;
};

constexpr int maxPowerUpWindows = 5;
constexpr int maxSlotRanges = 2;

struct StageConfig {
    int scene;
    float progressRate;  // stageProgress added per second
    void (*scrollBackground)();
    int showsLaunchBase;  // the launch base scrolls over the strip
    int powerUpAfterWaves;  // 1: the item after the enemy waves; 0: before the boss
    ProgressWindow powerUpWindows[maxPowerUpWindows];  // closed
    int powerUpWindowCount;
    int bigEnemySlots[2];  // none when bigEnemyCount is 0
    int bigEnemySlotCount;
    int bigEnemyLook;
    ProgressWindow bigEnemyWindow;  // open
    ProgressWindow bossWindow;      // open
    int boss;                       // boss number (HitDebris.h)
    float attackGate;               // the attack clock runs while 0 < HP < gate
    int attackWrap;                 // the attack clock returns to 0 after this value
    float forcedKillFrom;           // from here the boss is destroyed at once
    SlotRange drivenSlots[maxSlotRanges];  // enemy (and coin) slots the stage drives
    int drivenRangeCount;
    float movePlayerFrom;  // MovePlayer runs once stageProgress reaches this
    int shipBeforeCoins;   // 1: the ship is drawn before the coins
    int startsMusic;
};

extern const StageConfig stageConfigs[3];

// One frame of a stage.
void RunStageFrame(const StageConfig& stage);
// The frame functions of scenes 2, 3 and 6.
void Stage1Scene();
void Stage2Scene();
void Stage3Scene();
