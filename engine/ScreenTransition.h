// The wipe the present step lays over a new scene: rows of the grabbed
// previous screen at random offsets, fewer each frame; and the scene switch
// behind it that every scene change with a transition uses.
#pragma once

struct ScreenTransition {
    int kind;
    int step;  // 0: no transition runs
    int direction;
    int steps;
};

extern ScreenTransition screenTransition;

// Grabs the screen as drawn so far and leaves the current scene for
// `newScene` behind a row-shake transition of `steps` frames.
void SwitchSceneWithTransition(int newScene, int steps);
