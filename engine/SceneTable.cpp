#include "engine/Frame.h"
#include "game/StartScreen.h"

// Frame function of each scene number; a number without one runs nothing.
SceneFrame sceneTable[sceneTableSize] = {
    nullptr,  // 0: no scene
    StartScreenScene,  // 1
    nullptr,  // 2
    nullptr,  // 3
    nullptr,  // 4
    nullptr,  // 5: never a scene
    nullptr,  // 6
};

SceneFrame SceneFrameFunction(int scene) {
    if (scene < 0 || scene >= sceneTableSize) return nullptr;
    return sceneTable[scene];
}
