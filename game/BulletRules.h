// The rules every enemy bullet of the game follows (and the ship's death
// fragments, which fly by the same ones).
#pragma once

#include "game/GameState.h"
#include "game/Records.h"

// The aim rule: the heading from a bullet towards a point (dx, dy) away from
// it, turned by `offset` radians. dx exactly 0 gives 90 degrees; otherwise
// arctan(dy / dx). The offset is added before the half turn that a target
// to the left (dx < 0), or straight above (dx 0, dy <= 0), adds.
float AimAngle(float dx, float dy, float offset);

// The aim rule at the ship: from the record's (x, y) towards the point
// (playerX + aim, playerY + aim), turned by `offset`. The aim vector is kept
// in the record's dx, dy.
template <typename Record>
void AimAtPlayer(Record& record, float aim, float offset) {
    record.dx = playerX + aim - record.x;
    record.dy = playerY + aim - record.y;
    record.angle = AimAngle(record.dx, record.dy, offset);
}

// The motion rule: one frame along `angle` at `speed` pixels per second,
// y first, then x.
void StepAlongAngle(float* x, float* y, float angle, float speed);

// The box rule: out once x > screenWidth, x < -margin, y > screenHeight or
// y < -margin (all strict).
bool OutOfBox(float x, float y, float margin);
// The falling rule: out once y > screenHeight.
bool FellOut(float y);

// A bullet's hit box on the ship: the offsets (x - playerX, y - playerY) it
// hits at, all ends included.
struct HitBox {
    float left;
    float right;
    float top;
    float bottom;
};

// The hit rule: while playerAlive is not 0, a bullet at (x, y) inside the
// box clears playerAlive; the bullet flies on.
void TestPlayerHit(float x, float y, const HitBox& box);

// The park rule: a dead float bullet is inactive at (-500, 2550).
template <typename Record>
void ParkBullet(Record& record) {
    record.active = 0;
    record.x = parkX;
    record.y = parkY;
}

// The flight of one aimed bullet: an active record steps along its angle at
// its speed; out of the box of `margin` it is parked, otherwise it meets the
// hit rule with `box`.
template <typename Record>
void FlyAimedBullet(Record& record, float margin, const HitBox& box) {
    if (record.active == 0) return;
    StepAlongAngle(&record.x, &record.y, record.angle, record.speed);
    if (OutOfBox(record.x, record.y, margin)) {
        ParkBullet(record);
        return;
    }
    TestPlayerHit(record.x, record.y, box);
}

// The group rule, for bullets fired together that live and die together
// (bursts, line volleys, whip chains). For each record k in order: `move`
// is called as move(record, k) if the record is active; then, if record 0
// (after its own move of this call) is outside the box of `margin`, record
// k gets active 0 where it stands: no park, and no record is judged by its
// own position. Record 0 is the slowest of its group, so it is the last one
// on the screen. Returns whether the group was freed (record 0 out), so a
// user can clear state of its own on the freed records.
template <typename Record, typename Move>
bool MoveBulletGroup(Record* group, int count, float margin, Move move) {
    for (int k = 0; k < count; ++k) {
        if (group[k].active != 0) move(group[k], k);
        if (OutOfBox(group[0].x, group[0].y, margin)) group[k].active = 0;
    }
    return count > 0 && OutOfBox(group[0].x, group[0].y, margin);
}
