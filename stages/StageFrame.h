// The play scenes: one frame skeleton that the three stages share, over a
// table of what differs between them.
#pragma once

struct ProgressWindow {
    float from;  // stageProgress bounds
    float to;
};

struct EnemyLane;
struct WaveRow;
struct ShotLane;

constexpr int maxPowerUpWindows = 5;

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
    float bossSectionFrom;          // the boss section runs once stageProgress is above this
    int boss;                       // boss number (BossRecords.h)
    float attackGate;               // the attack clock runs while 0 < HP < gate
    int attackWrap;                 // the attack clock returns to 0 after this value
    float forcedKillFrom;           // from here the boss is destroyed at once
    const EnemyLane* lanes;  // the enemy (and coin) slots the stage drives
    int laneCount;
    const WaveRow* waves;
    int waveCount;
    const ShotLane* burstLanes;
    int burstLaneCount;
    float movePlayerFrom;  // MovePlayer runs once stageProgress reaches this
    int shipBeforeCoins;   // 1: the ship is drawn before the coins
    int startsMusic;
};

struct BossClocks;

extern const StageConfig stageConfigs[3];

// The stage whose frame function runs in `scene`, or nullptr.
const StageConfig* StageOfScene(int scene);
// The clocks of a boss number.
BossClocks& StageBossClocks(int boss);

// One frame of a stage.
void RunStageFrame(const StageConfig& stage);
// The frame functions of scenes 2, 3 and 6.
void Stage1Scene();
void Stage2Scene();
void Stage3Scene();
