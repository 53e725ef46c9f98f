#include "game/BulletRules.h"

#include "engine/kvSystem.h"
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
