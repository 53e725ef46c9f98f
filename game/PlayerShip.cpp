#include "game/PlayerShip.h"

#include "game/Records.h"

DeathDebrisRecord deathDebrisTable[deathDebrisCount];

void ClearDeathDebris() {
    for (DeathDebrisRecord& debris : deathDebrisTable) {
        debris = DeathDebrisRecord{};
        debris.x = parkX;
        debris.y = parkY;
        debris.angle = minusThreeDegrees;
    }
}

void UpdatePlayerShip() {}
void MovePlayer() {}
void ReadPlayerInput() {}
void PlayerDeathStep() {}
void DrawDeathDebris() {}
void MoveDeathDebris() {}
