#include "game/Trig.h"

#include <cmath>

float SineOf(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }

float CosineOf(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

float ArctangentOf(float ratio) { return static_cast<float>(std::atan(static_cast<double>(ratio))); }

float RadiansOf(float degrees) {
    constexpr float radiansPerDegree = pi / 180.0f;
    return degrees * radiansPerDegree;
}
