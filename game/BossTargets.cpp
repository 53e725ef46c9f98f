#include "game/BossRecords.h"
#include "game/Combat.h"

namespace {

// How each boss is hit: its boxes, relative to its top-left corner, and
// what a hit pays.
struct BossTarget {
    BossState* boss;
    int shotLeft;  // shot box of x: [left, shotRight]; missiles reach missileRight
    int shotRight;
    int missileRight;
    int heavyPoints;  // pool A or B shot, bomb
    int lightPoints;  // pool C shot, missile
};

const BossTarget bossTargets[3] = {
    {&stage1Boss, 80, 300, 340, 100, 50},
    {&stage2Boss, 50, 390, 430, 250, 60},
    {&stage3Boss, 80, 300, 340, 100, 50},
};

constexpr int boxTop = 10;  // y box: [top, bottom] below the boss's top
constexpr int boxBottom = 200;

}  // namespace

BossState& StageBoss(int boss) { return *bossTargets[boss].boss; }

int InBossBox(int boss, int x, int y, int missile) {
    const BossTarget& target = bossTargets[boss];
    const int ox = static_cast<int>(target.boss->x);
    const int oy = static_cast<int>(target.boss->y);
    const int right = missile != 0 ? target.missileRight : target.shotRight;
    return y >= oy + boxTop && y <= oy + boxBottom && x >= ox + target.shotLeft && x <= ox + right ? 1 : 0;
}

int BossHitPoints(int boss, int heavy) {
    return heavy != 0 ? bossTargets[boss].heavyPoints : bossTargets[boss].lightPoints;
}

void MarkBossHit(int boss) { bossTargets[boss].boss->hitFlag = 1; }
