// The rules every enemy bullet of the game follows (and the ship's death
// fragments, which fly by the same ones).
#pragma once

// The aim rule: the heading from a bullet towards a point (dx, dy) away from
// it, turned by `offset` radians. dx exactly 0 gives 90 degrees; otherwise
// arctan(dy / dx). The offset is added before the half turn that a target
// to the left (dx < 0), or straight above (dx 0, dy <= 0), adds.
float AimAngle(float dx, float dy, float offset);

// The motion rule: one frame along `angle` at `speed` pixels per second,
// y first, then x.
void StepAlongAngle(float* x, float* y, float angle, float speed);
