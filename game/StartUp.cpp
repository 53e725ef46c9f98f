#include "game/StartUp.h"

#include "engine/Frame.h"
#include "game/GameState.h"

void GameStartUp() {
    hiScore = 500;
    ResetGame();
    currentScene = 1;
    previousScene = 0;
}
