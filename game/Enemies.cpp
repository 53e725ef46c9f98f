#include "game/Enemies.h"

#include <iterator>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"

EnemyRecord enemyTable[enemySlotCount];
CoinRecord coinTable[enemySlotCount];

void MarkEnemyHit(int slot) { enemyTable[slot].hit = 1; }

namespace {

// ------------------------------------------------------------------ movement

// A closed interval of the pattern timer and the velocities it sets. Where
// the timer lies between two bands the velocities keep their last values.
struct Band {
    float timerFrom;
    float timerTo;
    float vy;
    float vx;
};

// At or past `restartAt` the timer starts over at 0; the velocities keep
// their values for that frame and take the first band's in the next.
struct BandTable {
    const Band* bands;
    int count;
    float restartAt;
    bool setsVy;  // false: the pattern falls at a fixed speed and only vx follows the bands
};

// The swerves: a slow start, then ever harder to the side.
constexpr Band swerveBands[] = {
    {0, 20, 0, 10},     {21, 40, 0, 15},    {41, 60, 0, 20},    {61, 80, 0, 30},   {81, 100, 0, 40},
    {101, 120, 0, 70},  {121, 140, 0, 120}, {141, 160, 0, 160}, {161, 380, 0, 180},
};

// The hooks: straight down, bending to the side, then a level run.
constexpr Band hookBands[] = {
    {0, 10, 220, 0},    {11, 20, 220, 40},  {21, 30, 220, 110}, {31, 40, 220, 160}, {41, 50, 220, 210},
    {51, 60, 220, 255}, {61, 70, 220, 310}, {71, 80, 220, 240}, {81, 90, 220, 180}, {91, 200, 0, 90},
};

// The loops: down and to the side, then back up and away.
constexpr Band loopBands[] = {
    {0, 10, 320, 0},        {11, 20, 280, 40},      {21, 30, 260, 110},     {31, 40, 240, 160},
    {41, 50, 220, 180},     {51, 60, 220, 200},     {61, 70, 220, 220},     {71, 80, 220, 200},
    {81, 90, 120, 180},     {91, 100, 0, 90},       {101, 110, -90, 0},     {111, 120, -130, -30},
    {121, 130, -160, -60},  {131, 140, -190, -90},  {141, 150, -220, -180}, {151, 260, -220, -240},
};

constexpr BandTable swerveTable{swerveBands, static_cast<int>(std::size(swerveBands)), 381.0f, false};
constexpr BandTable hookTable{hookBands, static_cast<int>(std::size(hookBands)), 201.0f, true};
constexpr BandTable loopTable{loopBands, static_cast<int>(std::size(loopBands)), 261.0f, true};

enum class Motion {
    straight,  // down at vy
    chase,     // down at vy, sideways towards the ship
    zigzag,    // down at vy, sideways one way then the other
    banded,    // velocities from a band table
    circle,    // round and round at circleSpeed
};

struct Pattern {
    Motion motion;
    float timerRate;        // timer units per second
    const BandTable* bands; // banded patterns only
    float xSign;            // +1 moves along vx, -1 mirrors the pattern
    float fixedVy;          // banded: 0 falls at the record's vy, else at this speed
    float turn;             // circling: +1 clockwise on the screen, -1 anticlockwise
};

constexpr Pattern patterns[] = {
    {Motion::straight, 0.0f, nullptr, 1.0f, 0.0f, 0.0f},        // 0
    {Motion::chase, 0.0f, nullptr, 1.0f, 0.0f, 0.0f},           // 1
    {Motion::zigzag, 10.0f, nullptr, 1.0f, 0.0f, 0.0f},         // 2
    {Motion::banded, 10.0f, &swerveTable, 1.0f, 120.0f, 0.0f},  // 3 swerve right
    {Motion::banded, 10.0f, &swerveTable, -1.0f, 120.0f, 0.0f}, // 4 swerve left
    {Motion::banded, 40.0f, &hookTable, 1.0f, 0.0f, 0.0f},      // 5 hook right
    {Motion::banded, 40.0f, &hookTable, -1.0f, 0.0f, 0.0f},     // 6 hook left
    {Motion::banded, 80.0f, &loopTable, 1.0f, 0.0f, 0.0f},      // 7 loop right
    {Motion::banded, 80.0f, &loopTable, -1.0f, 0.0f, 0.0f},     // 8 loop left
    {Motion::circle, 0.0f, nullptr, 1.0f, 0.0f, 1.0f},          // 9 circle
    {Motion::circle, 0.0f, nullptr, 1.0f, 0.0f, -1.0f},         // 10 counter-circle
};
constexpr int patternCount = static_cast<int>(std::size(patterns));

constexpr float chaseSpeed = 50.0f;
constexpr float circleSpeed = 170.0f;
// The zigzag goes one way for [0, 20] and back for [20, 40]; at exactly 20
// both steps apply and cancel, and from 40 to 41 it holds its line.
constexpr float zigzagTurnAt = 20.0f;
constexpr float zigzagEnd = 40.0f;
constexpr float zigzagRestartAt = 41.0f;

void ApplyBand(EnemyRecord& enemy, const BandTable& table) {
    if (enemy.timer >= table.restartAt) {
        enemy.timer = 0.0f;
        return;
    }
    for (int i = 0; i < table.count; ++i) {
        const Band& band = table.bands[i];
        if (enemy.timer < band.timerFrom || enemy.timer > band.timerTo) continue;
        if (table.setsVy) enemy.vy = band.vy;
        enemy.vx = band.vx;
        return;
    }
}

void StepZigzag(EnemyRecord& enemy, const Pattern& pattern, float dt) {
    enemy.y += enemy.vy * dt;
    enemy.timer += pattern.timerRate * dt;
    if (enemy.timer >= 0.0f && enemy.timer <= zigzagTurnAt) enemy.x += enemy.vx * dt;
    if (enemy.timer >= zigzagTurnAt && enemy.timer <= zigzagEnd) enemy.x -= enemy.vx * dt;
    if (enemy.timer >= zigzagRestartAt) enemy.timer = 0.0f;
}

void StepBanded(EnemyRecord& enemy, const Pattern& pattern, float dt) {
    const float vy = pattern.fixedVy != 0.0f ? pattern.fixedVy : enemy.vy;
    enemy.y += vy * dt;
    enemy.x += pattern.xSign * enemy.vx * dt;
    enemy.timer += pattern.timerRate * dt;
    ApplyBand(enemy, *pattern.bands);
}

// One degree a frame whatever the frame rate, so the circle's size follows
// the frame rate while the path speed does not.
void StepCircle(EnemyRecord& enemy, float turn, float dt) {
    const float oneDegree = RadiansOf(1.0f);
    const float fullTurn = RadiansOf(360.0f);
    enemy.speed = circleSpeed;
    enemy.y += turn * (SineOf(enemy.angle) * enemy.speed * dt);
    enemy.x -= turn * (CosineOf(enemy.angle) * enemy.speed * dt);
    enemy.angle += turn * oneDegree;
    const bool wrapped = turn > 0.0f ? enemy.angle >= fullTurn : enemy.angle <= -fullTurn;
    if (wrapped) enemy.angle = turn * oneDegree;
}

void StepPattern(EnemyRecord& enemy, const Pattern& pattern) {
    const float dt = frameDelta;
    switch (pattern.motion) {
    case Motion::straight:
        enemy.y += enemy.vy * dt;
        break;
    case Motion::chase:
        enemy.y += enemy.vy * dt;
        enemy.x += enemy.vx * dt;
        if (enemy.x > playerX) enemy.vx = -chaseSpeed;
        if (enemy.x < playerX) enemy.vx = chaseSpeed;
        break;
    case Motion::zigzag:
        StepZigzag(enemy, pattern, dt);
        break;
    case Motion::banded:
        StepBanded(enemy, pattern, dt);
        break;
    case Motion::circle:
        StepCircle(enemy, pattern.turn, dt);
        break;
    }
}

void ParkEnemy(EnemyRecord& enemy) {
    enemy.active = 0;
    enemy.x = parkX;
    enemy.y = parkY;
}

// ------------------------------------------------------------------- drawing

struct Place {
    int dx;
    int dy;
};

constexpr int noBody = -1;
constexpr int flameWidth = 20;
constexpr int flameHeight = 70;
constexpr int flameCells = 20;

struct Look {
    int body;  // asset, or noBody for a look no stage uses
    int cellRight;
    int cellBottom;
    Place bodyAt;
    int flame;  // asset of the engine flames
    int flameCount;
    Place flames[2];
};

// Indexed by look number.
constexpr Look looks[] = {
    {AS_ZAKU_SZAK1, 60, 60, {5, 10}, AS_ZFIRE2, 0, {}},                          // 0
    {AS_ZAKU_SZAK2, 70, 80, {0, 0}, AS_ZFIRE1, 1, {{25, -40}}},                  // 1
    {AS_ZAKU_SZAK3, 80, 80, {0, 0}, AS_ZFIRE2, 2, {{5, -54}, {55, -54}}},        // 2
    {noBody, 0, 0, {0, 0}, AS_ZFIRE2, 0, {}},                                    // 3
    {AS_ZAKU_SZAK5, 80, 80, {0, 0}, AS_ZFIRE2, 2, {{12, -42}, {48, -42}}},       // 4
    {AS_ZAKU_SZAK6, 80, 80, {0, 0}, AS_ZFIRE2, 0, {}},                           // 5
    {AS_ZAKU_SZAK6, 80, 80, {0, 0}, AS_ZFIRE2, 0, {}},                           // 6
    {AS_ZAKU_SZAK7, 240, 300, {-80, -110}, AS_ZFIRE2, 0, {}},                    // 7
    {noBody, 0, 0, {0, 0}, AS_ZFIRE2, 0, {}},                                    // 8
    {AS_ZAKU_SZAK9, 240, 300, {-80, -110}, AS_ZFIRE2, 2, {{0, -115}, {60, -115}}},    // 9
    {AS_ZAKU_SZAK10, 240, 440, {-80, -180}, AS_ZFIRE2, 2, {{-10, -185}, {70, -185}}}, // 10
};
constexpr int lookCount = static_cast<int>(std::size(looks));

// One picture of an explosion: its sheet and cell size, and how far it
// drifts per explosion frame F from the enemy's corner: it is drawn at
// (X + fx F + offset, Y + fy F + offset).
struct Picture {
    int sheet;
    int cell;
    int fx;
    int fy;
    int offset;
};

struct ExplosionLayout {
    int count;
    Picture pictures[7];
};

constexpr int bigCell = 80;
constexpr int smallCell = 40;

constexpr ExplosionLayout explosionLayouts[] = {
    {5,
     {{AS_ZBAK3B, bigCell, 0, 0, 0},
      {AS_ZBAK3B, bigCell, -6, -6, 20},
      {AS_ZBAK3B, bigCell, 6, 2, 20},
      {AS_ZBAK3B, bigCell, -6, 6, 20},
      {AS_ZBAK3B, bigCell, 1, -6, 20}}},
    {7,
     {{AS_ZBAK2B, bigCell, 0, 0, 0},
      {AS_ZBAK6B, smallCell, -4, -6, 20},
      {AS_ZBAK6B, smallCell, 1, 7, 20},
      {AS_ZBAK6B, smallCell, 7, -1, 20},
      {AS_ZBAK6B, smallCell, -6, 3, 20},
      {AS_ZBAK6B, smallCell, -7, -6, 20},
      {AS_ZBAK6B, smallCell, 5, -8, 20}}},
    {6,
     {{AS_ZBAK2B, bigCell, 6, -1, 20},
      {AS_ZBAK2B, bigCell, 6, 6, 20},
      {AS_ZBAK2B, bigCell, -6, 4, 20},
      {AS_ZBAK2B, bigCell, 2, -6, 20},
      {AS_ZBAK2B, bigCell, 0, 0, 0},
      {AS_ZBAK2B, bigCell, -6, -6, 20}}},
};

// Kinds 0 and 1 share a layout.
constexpr int layoutOfKind[] = {0, 0, 1, 2};
constexpr int kindCount = static_cast<int>(std::size(layoutOfKind));

constexpr int explosionCells = 10;
constexpr int explosionCycles = 2;  // the ten cells run twice

void DrawFlames(EnemyRecord& enemy, const Look& look, int x, int y) {
    if (look.flameCount == 0) return;
    const int left = flameWidth * enemy.flameStep;
    for (int i = 0; i < look.flameCount; ++i) {
        kvDraw::Put(x + look.flames[i].dx, y + look.flames[i].dy, assetHandle[look.flame], left, 0, left + flameWidth,
                    flameHeight);
    }
    enemy.flameStep += 1;
    if (enemy.flameStep >= flameCells) enemy.flameStep = 0;
}

// One frame of the explosion's course, after its pictures: the coin is
// offered every frame until its slot is free, the enemy stops, and the
// explosion ends after two rounds of cells.
void AdvanceExplosion(int slot) {
    EnemyRecord& enemy = enemyTable[slot];
    DropCoin(slot);
    enemy.vx = 0.0f;
    enemy.vy = 0.0f;
    if (enemy.explosionFrame == 0) kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
    if (AdvanceRounds(enemy.explosionFrame, enemy.explosionCycle, explosionCells, explosionCycles)) {
        enemy.hit = 0;
        ParkEnemy(enemy);
    }
}

}  // namespace

void SpawnEnemy(int slot, int, int height) {
    EnemyRecord& enemy = enemyTable[slot];
    // A busy slot keeps its enemy and draws no random number.
    if (enemy.active != 0) return;
    // One statement per draw keeps the order of the random numbers fixed.
    enemy.x = static_cast<float>(playfieldLeft + DrawRandom() % 290);
    enemy.y = static_cast<float>(-height);
    enemy.kind = DrawRandom() % 4;
    enemy.vy = static_cast<float>(70 + DrawRandom() % 70);
    enemy.vx = static_cast<float>(20 + DrawRandom() % 20);
    enemy.active = 1;
    enemy.hit = 0;
    enemy.explosionFrame = 0;
    enemy.flameStep = 0;
    enemy.timer = 0.0f;
    enemy.angle = 0.0f;
}

void MoveEnemy(int slot, int pattern, int width, int height) {
    if (pattern < 0 || pattern >= patternCount) return;
    EnemyRecord& enemy = enemyTable[slot];
    if (enemy.active != 0) StepPattern(enemy, patterns[pattern]);
    // Active or not: a parked enemy stays parked.
    if (enemy.x + static_cast<float>(width) < 0.0f || enemy.x > static_cast<float>(screenWidth) ||
        enemy.y + static_cast<float>(height) < 0.0f || enemy.y > static_cast<float>(height + screenHeight)) {
        ParkEnemy(enemy);
    }
}

void DrawEnemy(int slot, int look) {
    EnemyRecord& enemy = enemyTable[slot];
    const int x = static_cast<int>(enemy.x);
    const int y = static_cast<int>(enemy.y);
    if (enemy.hit != 0) {
        DrawExplosion(enemy.kind, x, y, enemy.explosionFrame);
        AdvanceExplosion(slot);
        return;
    }
    if (look < 0 || look >= lookCount || looks[look].body == noBody) return;
    const Look& shape = looks[look];
    // The flames first, so the body covers their roots.
    DrawFlames(enemy, shape, x, y);
    kvDraw::Put(x + shape.bodyAt.dx, y + shape.bodyAt.dy, assetHandle[shape.body], 0, 0, shape.cellRight,
                shape.cellBottom);
}

void DrawExplosion(int kind, int x, int y, int frame) {
    if (kind < 0 || kind >= kindCount) return;
    const ExplosionLayout& layout = explosionLayouts[layoutOfKind[kind]];
    for (int i = 0; i < layout.count; ++i) {
        const Picture& picture = layout.pictures[i];
        const int left = picture.cell * frame;
        kvDraw::Put(x + picture.fx * frame + picture.offset, y + picture.fy * frame + picture.offset,
                    assetHandle[picture.sheet], left, 0, left + picture.cell, picture.cell);
    }
}
