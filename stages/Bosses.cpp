#include "stages/Bosses.h"

#include <array>
#include <cstddef>

#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Records.h"
#include "game/Random.h"

namespace {

// ------------------------------------------------------------ movement

// What one window of a movement script does.
enum ScriptAction : int {
    putFlyover,   // draw the fly-over where it is, then set it below the screen
    riseFlyover,  // draw the fly-over where it is, then raise it
    placeBoss,    // boss at (playfieldLeft + dx, y)
    moveBoss,     // boss moved by (vx, vy) pixels per second
    holdBoss,     // boss at its holding position, top edge at 0
};

enum WindowEnd : int { openEnd, closedEnd };

struct ScriptWindow {
    float from;
    WindowEnd fromEnd;
    float to;
    WindowEnd toEnd;
    ScriptAction action;
    float a;  // placeBoss: x from playfieldLeft; moveBoss: vx
    float b;  // placeBoss: y; moveBoss: vy
};

constexpr float scriptRate = 10.0f;  // script and end timers run at 10 units a second

// The scripts share their sways: the three bosses open the sway alike, and
// stage 1's and stage 3's continue it alike.
constexpr ScriptWindow swayOpening[] = {
    {162.0f, closedEnd, 171.0f, closedEnd, moveBoss, 80.0f, 0.0f},
    {172.0f, closedEnd, 190.0f, closedEnd, moveBoss, -80.0f, 0.0f},
    {191.0f, closedEnd, 200.0f, closedEnd, moveBoss, 80.0f, 0.0f},
};

constexpr ScriptWindow diagonalSway[] = {
    {201.0f, closedEnd, 210.0f, closedEnd, moveBoss, 100.0f, 50.0f},
    {211.0f, closedEnd, 220.0f, closedEnd, moveBoss, -100.0f, -50.0f},
    {221.0f, closedEnd, 230.0f, closedEnd, moveBoss, -100.0f, 50.0f},
    {231.0f, closedEnd, 240.0f, closedEnd, moveBoss, 100.0f, -50.0f},
};

constexpr ScriptWindow stage1Entry[] = {
    {0.0f, closedEnd, 20.0f, closedEnd, putFlyover, 0.0f, 0.0f},
    {21.0f, openEnd, 59.0f, closedEnd, riseFlyover, 0.0f, 0.0f},
    {60.0f, openEnd, 90.0f, closedEnd, placeBoss, -40.0f, -360.0f},
    {91.0f, closedEnd, 135.0f, closedEnd, moveBoss, 0.0f, 80.0f},
    // The sway that follows the hold is kept out of reach by the loop back
    // at 160, except on one long frame that carries the timer past 162; the
    // hold undoes it on the next frame.
    {135.0f, closedEnd, 162.0f, closedEnd, holdBoss, 0.0f, 0.0f},
};

constexpr ScriptWindow stage2Entry[] = {
    {0.0f, closedEnd, 13.0f, closedEnd, putFlyover, 0.0f, 0.0f},
    {14.0f, openEnd, 59.0f, closedEnd, riseFlyover, 0.0f, 0.0f},
    {60.0f, openEnd, 90.0f, closedEnd, placeBoss, -70.0f, -400.0f},
    {91.0f, closedEnd, 135.0f, closedEnd, moveBoss, 0.0f, 93.0f},
    {135.0f, closedEnd, 162.0f, closedEnd, holdBoss, 0.0f, 0.0f},
};

constexpr ScriptWindow stage2Sway[] = {
    {201.0f, closedEnd, 210.0f, closedEnd, moveBoss, 100.0f, 0.0f},
    {211.0f, closedEnd, 220.0f, closedEnd, moveBoss, -100.0f, 0.0f},
    {221.0f, closedEnd, 230.0f, closedEnd, moveBoss, -100.0f, 0.0f},
    {231.0f, closedEnd, 240.0f, closedEnd, moveBoss, 100.0f, 0.0f},
    {241.0f, closedEnd, 250.0f, closedEnd, holdBoss, 0.0f, 0.0f},
    {251.0f, closedEnd, 270.0f, closedEnd, moveBoss, 100.0f, 0.0f},
    {271.0f, closedEnd, 290.0f, closedEnd, moveBoss, -100.0f, 0.0f},
    {291.0f, closedEnd, 310.0f, closedEnd, moveBoss, -100.0f, 0.0f},
    {311.0f, closedEnd, 330.0f, closedEnd, moveBoss, 100.0f, 0.0f},
};

constexpr ScriptWindow stage3Entry[] = {
    {0.0f, openEnd, 30.0f, closedEnd, placeBoss, -40.0f, -480.0f},
    {31.0f, closedEnd, 75.0f, closedEnd, moveBoss, 0.0f, 104.0f},
    {75.0f, closedEnd, 90.0f, closedEnd, holdBoss, 0.0f, 0.0f},
    {91.0f, closedEnd, 115.0f, closedEnd, moveBoss, 0.0f, 60.0f},
    {116.0f, closedEnd, 140.0f, closedEnd, moveBoss, 0.0f, -60.0f},
    {141.0f, closedEnd, 162.0f, closedEnd, holdBoss, 0.0f, 0.0f},
};

constexpr ScriptWindow stage3Sway[] = {
    {240.0f, closedEnd, 250.0f, closedEnd, holdBoss, 0.0f, 0.0f},
    {250.0f, closedEnd, 260.0f, closedEnd, moveBoss, 150.0f, 0.0f},
    {261.0f, closedEnd, 280.0f, closedEnd, moveBoss, -150.0f, 0.0f},
    {281.0f, closedEnd, 290.0f, closedEnd, moveBoss, 150.0f, 0.0f},
    {291.0f, closedEnd, 300.0f, closedEnd, moveBoss, 200.0f, 100.0f},
    {301.0f, closedEnd, 310.0f, closedEnd, moveBoss, -200.0f, -100.0f},
    {311.0f, closedEnd, 320.0f, closedEnd, moveBoss, -200.0f, 100.0f},
    {321.0f, closedEnd, 330.0f, closedEnd, moveBoss, 200.0f, -100.0f},
};

// The parts one after the other, as one script.
template <std::size_t... N>
constexpr std::array<ScriptWindow, (N + ...)> JoinScript(const ScriptWindow (&... parts)[N]) {
    std::array<ScriptWindow, (N + ...)> script{};
    std::size_t next = 0;
    const auto append = [&script, &next](const auto& part) {
        for (const ScriptWindow& window : part) script[next++] = window;
    };
    (append(parts), ...);
    return script;
}

constexpr auto stage1Script = JoinScript(stage1Entry, swayOpening, diagonalSway);
constexpr auto stage2Script = JoinScript(stage2Entry, swayOpening, stage2Sway);
constexpr auto stage3Script = JoinScript(stage3Entry, swayOpening, diagonalSway, stage3Sway);

// The fly-over leaves the screen for good once it is this far above the top.
constexpr float flyoverGoneY = -480.0f;

// ------------------------------------------------------------ drawing

constexpr int bodyImageCount = 4;
constexpr float bodyBandTop = 1000.0f;
// The body image k shows while bodyBandFloors[k] < hp <= the floor above.
constexpr float bodyBandFloors[bodyImageCount] = {500.0f, 300.0f, 150.0f, -100.0f};

struct HpBand {
    float above;  // open
    float upTo;   // closed
};
// Each damage level crossed sets the boss ablaze for a while.
constexpr HpBand damageBands[] = {{470.0f, 530.0f}, {270.0f, 330.0f}, {120.0f, 180.0f}};

constexpr int bandBlastSpreadX = 440;
constexpr int bandBlastSpreadY = 360;
constexpr int bandBlastReach = 100;  // band blasts may start this far above and left of the boss

constexpr int bigBlastCell = 160;
constexpr int bigBlastLastCell = 3;
constexpr int smallBlastCell = 60;
constexpr int smallBlastLastCell = 9;
constexpr int bigBlastReach = 100;   // left of the boss only
constexpr int smallBlastReach = 40;

constexpr int flameCellSize = 80;
constexpr int flameLastCell = 9;
constexpr int flameSlide = 28;  // the flame sinks by this much with every cell
constexpr float firstFlamesFrom = 90.0f;
constexpr float secondFlamesFrom = 70.0f;

constexpr float stopMusicAfter = 50.0f;
constexpr float stopMusicBefore = 60.0f;
constexpr float clearEnd = 70.0f;

struct Offset {
    int dx;
    int dy;
};

struct Spread {
    int x;
    int y;
};

// Everything in which the three bosses differ.
struct BossTraits {
    BossState* state;
    BossClocks* clocks;
    // Movement.
    const ScriptWindow* script;
    int scriptLength;
    float loopFrom;  // a script timer at or above this goes back to loopTo
    float loopTo;
    int holdLeft;            // holding x, from playfieldLeft
    FlyoverSprite* flyover;  // nullptr: no fly-over
    int flyoverImage;
    int flyoverWidth;
    int flyoverHeight;
    int flyoverLeft;  // from playfieldLeft
    float flyoverSpeed;
    // Drawing.
    int bodyImages[bodyImageCount];
    int bodyByBand;  // 0: the first image at every hp, and the hit flag cleared
    int bodyWidth;
    int bodyHeight;
    Offset flames[4];  // the first pair, then the second
    // Clear sequence.
    BlastRecord* bigBlasts;
    BlastRecord* smallBlasts;
    Spread bigSpread;
    Spread smallSpread;
    int stopsMusic;
    int nextScene;
    int transitionSteps;
};

constexpr BossTraits bossTraits[bossCount] = {
    {
        &stage1Boss, &stage1Clocks,
        stage1Script.data(), static_cast<int>(stage1Script.size()), 160.0f, 138.0f, -40,
        &stage1Flyover, AS_BOSS_BOS111, 480, 480, -60, 400.0f,
        {AS_BOSS_BOSS11, AS_BOSS_BOSS11, AS_BOSS_BOSS11, AS_BOSS_BOSS11}, 0, 440, 360,
        {{140, 50}, {220, 50}, {60, 100}, {300, 100}},
        bossBlasts, stage1SmallBlasts, {440, 360}, {440, 360}, 0, 3, 30,
    },
    {
        &stage2Boss, &stage2Clocks,
        stage2Script.data(), static_cast<int>(stage2Script.size()), 331.0f, 145.0f, -70,
        &stage2Flyover, AS_BOSS_BOSS71, 500, 400, -70, 500.0f,
        {AS_BOSS_BOSS71, AS_BOSS_BOSS71_1, AS_BOSS_BOSS71_2, AS_BOSS_BOSS71_3}, 1, 500, 400,
        {{150, 70}, {270, 70}, {90, 0}, {330, 0}},
        stage2BigBlasts, stage2SmallBlasts, {500, 350}, {500, 350}, 0, 6, 60,
    },
    {
        &stage3Boss, &stage3Clocks,
        stage3Script.data(), static_cast<int>(stage3Script.size()), 331.0f, 80.0f, -40,
        nullptr, 0, 0, 0, 0, 0.0f,
        {AS_BOSS_BOSS41, AS_BOSS_BOSS41_1, AS_BOSS_BOSS41_2, AS_BOSS_BOSS41_3}, 1, 440, 380,
        {{140, 70}, {220, 70}, {60, 150}, {300, 150}},
        stage3BigBlasts, stage3SmallBlasts, {440, 320}, {440, 310}, 1, 4, 60,
    },
};

bool InWindow(const ScriptWindow& window, float t) {
    const bool afterFrom = window.fromEnd == closedEnd ? t >= window.from : t > window.from;
    const bool beforeTo = window.toEnd == closedEnd ? t <= window.to : t < window.to;
    return afterFrom && beforeTo;
}

float FromPlayfieldLeft(float dx) { return static_cast<float>(playfieldLeft) + dx; }

void DrawFlyover(const BossTraits& traits) {
    const FlyoverSprite& flyover = *traits.flyover;
    kvDraw::Put(static_cast<int>(flyover.x), static_cast<int>(flyover.y), assetHandle[traits.flyoverImage], 0, 0,
                traits.flyoverWidth, traits.flyoverHeight);
}

void RunScriptWindow(const BossTraits& traits, const ScriptWindow& window) {
    BossState& boss = *traits.state;
    switch (window.action) {
    case putFlyover:
        if (traits.flyover == nullptr) return;
        DrawFlyover(traits);
        traits.flyover->x = FromPlayfieldLeft(static_cast<float>(traits.flyoverLeft));
        traits.flyover->y = static_cast<float>(screenHeight);
        traits.flyover->speed = traits.flyoverSpeed;
        return;
    case riseFlyover: {
        if (traits.flyover == nullptr) return;
        DrawFlyover(traits);
        FlyoverSprite& flyover = *traits.flyover;
        flyover.x = FromPlayfieldLeft(static_cast<float>(traits.flyoverLeft));
        flyover.y -= flyover.speed * frameDelta;
        if (flyover.y < flyoverGoneY) flyover = FlyoverSprite{parkX, parkY, 0.0f};
        return;
    }
    case placeBoss:
        boss.x = FromPlayfieldLeft(window.a);
        boss.y = window.b;
        return;
    case moveBoss:
        boss.x += window.a * frameDelta;
        boss.y += window.b * frameDelta;
        return;
    case holdBoss:
        boss.x = FromPlayfieldLeft(static_cast<float>(traits.holdLeft));
        boss.y = 0.0f;
        return;
    }
}

void PutBlast(const BlastRecord& blast, int image, int cell) {
    kvDraw::Put(static_cast<int>(blast.x), static_cast<int>(blast.y), assetHandle[image], cell * blast.frame, 0,
                cell * blast.frame + cell, cell);
}

void NextCell(int& cell, int lastCell) {
    cell += 1;
    if (cell > lastCell) cell = 0;
}

// A random point from `reach` before `base` to `spread` - `reach` - 1 after it.
float Scatter(float base, int spread, int reach) {
    return base + static_cast<float>(DrawRandom() % spread) - static_cast<float>(reach);
}

bool InDamageBand(float hp) {
    for (const HpBand& band : damageBands) {
        if (hp > band.above && hp <= band.upTo) return true;
    }
    return false;
}

// Each blast shows where the previous frame put it, then jumps to a new
// random point over the boss; every blast bangs.
void DrawBandBlasts(const BossState& boss) {
    for (BlastRecord& blast : bossBlasts) {
        PutBlast(blast, AS_BBAK1B, bigBlastCell);
        NextCell(blast.frame, bigBlastLastCell);
        blast.x = Scatter(boss.x, bandBlastSpreadX, bandBlastReach);
        blast.y = Scatter(boss.y, bandBlastSpreadY, bandBlastReach);
        kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
    }
}

// The body image for hp: 0 to 3 as the damage grows, -1 for none.
int BodyImageIndex(const BossTraits& traits, float hp) {
    if (traits.bodyByBand == 0) return 0;
    if (hp > bodyBandTop) return -1;
    for (int k = 0; k < bodyImageCount; ++k) {
        if (hp > bodyBandFloors[k]) return k;
    }
    return -1;
}

void DrawBody(const BossTraits& traits, BossState& boss) {
    const int index = BodyImageIndex(traits, boss.hp);
    if (index >= 0) {
        kvDraw::Put(static_cast<int>(boss.x), static_cast<int>(boss.y), assetHandle[traits.bodyImages[index]], 0, 0,
                    traits.bodyWidth, traits.bodyHeight);
    }
    if (traits.bodyByBand == 0 && boss.hitFlag > 0) boss.hitFlag = 0;
}

void DrawFlames(const BossTraits& traits, const BossState& boss, int cell) {
    if (boss.hp <= 0.0f) return;
    int flames = 0;
    if (boss.hp <= firstFlamesFrom) flames = 2;
    if (boss.hp <= secondFlamesFrom) flames = 4;
    const int left = static_cast<int>(boss.x);
    const int top = static_cast<int>(boss.y);
    for (int i = 0; i < flames; ++i) {
        kvDraw::Put(left + traits.flames[i].dx, top + traits.flames[i].dy + flameSlide * cell, assetHandle[AS_ZBAK3B],
                    flameCellSize * cell, 0, flameCellSize * cell + flameCellSize, flameCellSize);
    }
}

}  // namespace

void MoveBoss(int boss) {
    const BossTraits& traits = bossTraits[boss];
    BossState& state = *traits.state;
    state.scriptTimer += scriptRate * frameDelta;
    const float t = state.scriptTimer;
    for (int i = 0; i < traits.scriptLength; ++i) {
        if (InWindow(traits.script[i], t)) RunScriptWindow(traits, traits.script[i]);
    }
    if (t >= traits.loopFrom) state.scriptTimer = traits.loopTo;
}

void DrawBoss(int boss) {
    const BossTraits& traits = bossTraits[boss];
    BossState& state = *traits.state;
    if (InDamageBand(state.hp)) DrawBandBlasts(state);
    DrawBody(traits, state);
    DrawFlames(traits, state, traits.clocks->flameCell);
    NextCell(traits.clocks->flameCell, flameLastCell);
    RunBossClear(boss);
}

void RunBossClear(int boss) {
    const BossTraits& traits = bossTraits[boss];
    BossState& state = *traits.state;
    if (state.hp > 0.0f) return;
    // The clear blasts start at the boss's top edge, never above it.
    for (int i = 0; i < bigBlastCount; ++i) {
        BlastRecord& blast = traits.bigBlasts[i];
        PutBlast(blast, AS_BBAK1B, bigBlastCell);
        NextCell(blast.frame, bigBlastLastCell);
        blast.x = Scatter(state.x, traits.bigSpread.x, bigBlastReach);
        blast.y = Scatter(state.y, traits.bigSpread.y, 0);
    }
    for (int i = 0; i < smallBlastCount; ++i) {
        BlastRecord& blast = traits.smallBlasts[i];
        PutBlast(blast, AS_ZBAK1B, smallBlastCell);
        NextCell(blast.frame, smallBlastLastCell);
        blast.x = Scatter(state.x, traits.smallSpread.x, smallBlastReach);
        blast.y = Scatter(state.y, traits.smallSpread.y, 0);
    }
    kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
    state.endTimer += scriptRate * frameDelta;
    // The last stage's song stops ahead of the ending, which brings its own.
    if (traits.stopsMusic == 1 && state.endTimer > stopMusicAfter && state.endTimer < stopMusicBefore) {
        kvSound::StopMidi();
    }
    if (state.endTimer > clearEnd) {
        ResetStage();
        ResetAllPools();
        SwitchSceneWithTransition(traits.nextScene, traits.transitionSteps);
    }
}

void MoveStage1Boss() { MoveBoss(bossStage1); }
void MoveStage2Boss() { MoveBoss(bossStage2); }
void MoveStage3Boss() { MoveBoss(bossStage3); }
void DrawStage1Boss() { DrawBoss(bossStage1); }
void DrawStage2Boss() { DrawBoss(bossStage2); }
void DrawStage3Boss() { DrawBoss(bossStage3); }
void Stage1Clear() { RunBossClear(bossStage1); }
void Stage2Clear() { RunBossClear(bossStage2); }
void Stage3Clear() { RunBossClear(bossStage3); }
