// The composition of the whole game: the engine's frame dispatches on the
// scene number through this table, which names the scenes of the game core
// and the stages above it.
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
