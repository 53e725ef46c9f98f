#include "engine/ScreenTransition.h"

#include "engine/Frame.h"
#include "engine/kvDraw.h"

ScreenTransition screenTransition = {0, 0, 0, 0};

void SwitchSceneWithTransition(int newScene, int steps) {
    screenTransition.kind = 3;
    screenTransition.steps = steps;
    kvDraw::Grab(1, 0, 0, screenWidth, screenHeight);
    currentScene = newScene;
    previousScene = 0;
    screenTransition.step = steps;
    screenTransition.direction = -1;
}
