// The wipe the present step lays over a new scene: rows of the grabbed
// previous screen at random offsets, fewer each frame.
#pragma once

struct ScreenTransition {
    int kind;
    int step;  // 0: no transition runs
    int direction;
    int steps;
};

extern ScreenTransition screenTransition;
