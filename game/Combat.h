// The collision pass, the score, and what the weapons need to hit a boss.
#pragma once

struct BossState;

// The boss-test order of the collision pass and the bombs: stage 1's, then
// stage 3's, then stage 2's (boss numbers of BossRecords.h).
inline constexpr int bossTestOrder[3] = {0, 2, 1};

// The BossState of a boss number.
BossState& StageBoss(int boss);
// 1 when the point (x, y) lies in the boss's box: the shot box, or the
// wider missile box. The caller tests the boss's y >= 0 first.
int InBossBox(int boss, int x, int y, int missile);
// Points a hit on the boss pays: a shot of pool A or B, or a bomb
// (`heavy` 1), or a pool-C shot or a missile (`heavy` 0).
int BossHitPoints(int boss, int heavy);
// Sets the boss's hit flag.
void MarkBossHit(int boss);

// score += points, capped at 999999999; hiScore follows.
void AddScore(int points);

// The last step of a stage frame: item and coin pickups, then every shot
// and missile moved and tested against enemies, big enemies and bosses.
void ResolveCombat();
