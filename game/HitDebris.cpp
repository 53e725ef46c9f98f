#include "game/HitDebris.h"

#include "engine/kvDraw.h"
#include "game/AssetTable.h"
#include "game/BossRecords.h"
#include "game/Combat.h"
#include "game/PlayerWeapons.h"
#include "game/Random.h"

HitDebrisParticle hitDebrisPools[bossCount][hitDebrisRows][hitDebrisPerRow];

namespace {

constexpr float deadX = 1000.0f;
constexpr float deadY = 5000.0f;
constexpr int emitOffsetX = 23;  // the missile's nose
// A particle dies a random 320 to 359 pixels below the boss's top.
constexpr int fallDepth = 320;
constexpr int fallSpread = 40;
constexpr int debrisSize = 14;

}  // namespace

void EmitHitDebris(int boss) {
    // Every missile's row, flying or parked: a row with free particles throws
    // them from wherever its missile is.
    for (int m = 0; m < hitDebrisRows; ++m) {
        const MissileRecord& missile = missileTable[m];
        for (HitDebrisParticle& particle : hitDebrisPools[boss][m]) {
            if (particle.alive != 0) continue;
            particle.alive = 1;
            particle.x = static_cast<float>(missile.x + emitOffsetX);
            particle.y = static_cast<float>(missile.y);
        }
    }
}

void MoveHitDebris(int boss) {
    const float bossY = StageBoss(boss).y;
    for (auto& row : hitDebrisPools[boss]) {
        for (HitDebrisParticle& particle : row) {
            // The draws come in this order, and the death test draws for dead
            // particles too, so a stage's random sequence stays the same.
            if (particle.alive != 0) {
                particle.x += static_cast<float>(DrawRandom() % 5);
                particle.x -= static_cast<float>(DrawRandom() % 5);
                particle.y += static_cast<float>(DrawRandom() % 20);
                particle.y -= static_cast<float>(DrawRandom() % 12);
            }
            if (particle.y >= bossY + fallDepth + DrawRandom() % fallSpread) {
                particle = HitDebrisParticle{deadX, deadY, 0};
            }
        }
    }
}

void DrawHitDebris(int boss) {
    // Dead particles too: they sit off the playfield and are clipped away.
    for (const auto& row : hitDebrisPools[boss]) {
        for (const HitDebrisParticle& particle : row) {
            kvDraw::Put(static_cast<int>(particle.x), static_cast<int>(particle.y), assetHandle[AS_HAHEN2], 0, 0,
                        debrisSize, debrisSize);
        }
    }
}
