#include "game/StartUp.h"

#include "engine/Frame.h"

void GameStartUp() {
    currentScene = 1;
    previousScene = 0;
}
