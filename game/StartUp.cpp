#include "game/StartUp.h"

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "game/AssetTable.h"
#include "game/GameState.h"

int GameStartUp() {
    if (kvDraw::Screen(screenLayout.width, screenLayout.height, screenLayout.memoryKind) == 0) {
        // Its box has been shown; every load would need the display it lacks.
        return 0;
    }
    kvDraw::SetPlayfield(playfieldLeft, 0, playfieldLeft + 360, screenHeight);
    LoadAssetTable();
    hiScore = 500;
    ResetGame();
    currentScene = 1;
    previousScene = 0;
    return 1;
}
