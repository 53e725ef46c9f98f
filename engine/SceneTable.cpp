#include "engine/Frame.h"
#include "game/Ending.h"
#include "game/StartScreen.h"
#include "stages/StageFrame.h"

// Frame function of each scene number; a number without one runs nothing.
SceneFrame sceneTable[sceneTableSize] = {
    nullptr,  // 0: no scene
    StartScreenScene,  // 1
    Stage1Scene,  // 2
    Stage2Scene,  // 3
    EndingScene,  // 4
    nullptr,  // 5: never a scene
    Stage3Scene,  // 6
};

SceneFrame SceneFrameFunction(int scene) {
    if (scene < 0 || scene >= sceneTableSize) return nullptr;
    return sceneTable[scene];
}
