// The game's trigonometry. Angles and their sines live in single precision:
// the functions are computed in double on a float argument and the result is
// stored back as a float, and every product after that stays in float.
// Positions truncated to whole pixels depend on it (a bomb flying straight
// down moves exactly 30 pixels, not 29), so nothing here may be computed
// more precisely, and the build never uses fast-math.
#pragma once

inline constexpr float pi = 3.1415927f;  // the half turn, in single precision

float SineOf(float angle);
float CosineOf(float angle);
float ArctangentOf(float ratio);
// Degrees to radians, in float: degrees x (pi / 180).
float RadiansOf(float degrees);
