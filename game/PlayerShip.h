// The player's ship: its death explosion's fragments.
#pragma once

struct DeathDebrisRecord {
    int spare1;
    float x;
    float y;
    int spare4;
    int spare5;
    float aimDx;
    float aimDy;
    float startX;
    float startY;
    float angle;
    float speed;
    int active;
    int cellColumn;
    int cellRow;
    int animStep;
    int deathFrame;
    int respawnStep;
    int spare18;
};

constexpr int deathDebrisCount = 80;  // five rings of 16
extern DeathDebrisRecord deathDebrisTable[deathDebrisCount];

// Every field 0, parked, angle -3 degrees.
void ClearDeathDebris();

// One frame of the ship, in the order the frames call them.
// Draws the flame and the ship, follows the mouse, and runs the death
// sequence and the respawn protection.
void UpdatePlayerShip();
// Velocity from the keys, the clamp to the ship's rectangle; fires through
// ReadPlayerInput.
void MovePlayer();
// Polls the eleven play keys into velocity and weapon cadences.
void ReadPlayerInput();
// One dying frame: counts, launches the rings, takes the lives.
void PlayerDeathStep();
void DrawDeathDebris();
void MoveDeathDebris();
