#include "game/BulletRules.h"

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/GameState.h"
#include "game/Trig.h"

float AimAngle(float dx, float dy, float offset) {
    float angle = dx == 0.0f ? RadiansOf(90.0f) + offset : ArctangentOf(dy / dx) + offset;
    if (dx < 0.0f || (dx == 0.0f && dy <= 0.0f)) angle += pi;
    return angle;
}

void StepAlongAngle(float* x, float* y, float angle, float speed) {
    *y += SineOf(angle) * speed * frameDelta;
    *x += CosineOf(angle) * speed * frameDelta;
}

bool OutOfBox(float x, float y, float margin) {
    return x > static_cast<float>(screenWidth) || x < -margin || y > static_cast<float>(screenHeight) || y < -margin;
}

bool FellOut(float y) { return y > static_cast<float>(screenHeight); }

void TestPlayerHit(float x, float y, const HitBox& box) {
    if (playerAlive == 0) return;
    const float dx = x - playerX;
    const float dy = y - playerY;
    if (dx >= box.left && dx <= box.right && dy >= box.top && dy <= box.bottom) playerAlive = 0;
}
