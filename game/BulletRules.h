// The rules every enemy bullet of the game follows (and the ship's death
// fragments, which fly by the same ones).
#pragma once

#include "game/Records.h"

// The aim rule: the heading from a bullet towards a point (dx, dy) away from
// it, turned by `offset` radians. dx exactly 0 gives 90 degrees; otherwise
// arctan(dy / dx). The offset is added before the half turn that a target
// to the left (dx < 0), or straight above (dx 0, dy <= 0), adds.
float AimAngle(float dx, float dy, float offset);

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
