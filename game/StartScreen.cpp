#include "game/StartScreen.h"

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

namespace {

void StartGame(int key) {
    ResetGame();
    ResetStage();
    ResetAllPools();
    if (key == 'P') lives = 999;
    if (key == 'O') invincible = 1;
    SwitchSceneWithTransition(2, 26);
    lastKey = 0;
}

}  // namespace

void StartScreenScene() {
    if (sceneChanged == 1) {
        invincible = 0;
        mouseControl = 0;
        keyboardControl = 1;
    }
    kvDraw::Clear();
    kvDraw::Put(playfieldLeft, screenDrop / 2, assetHandle[AS_TITLEC], 0, 0, 360, 480);
    kvSystem::SetVSync(1);
    kvDraw::Present();
    plat::Sleep(5);

    switch (lastKey) {
    case plat::vkReturn:
    case 'P':
    case 'O':
        StartGame(lastKey);
        break;
    case 'M':
        mouseControl = 1;
        keyboardControl = 0;
        lastKey = 0;
        break;
    case 'K':
        mouseControl = 0;
        keyboardControl = 1;
        lastKey = 0;
        break;
    default:
        break;
    }
}
