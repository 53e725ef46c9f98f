#include "game/PlayerShip.h"

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Bombs.h"
#include "game/BulletRules.h"
#include "game/GameState.h"
#include "game/PlayerWeapons.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"
#include "platform/Messages.h"

DeathDebrisRecord deathDebrisTable[deathDebrisCount];

namespace {

// The eleven play keys, in the order they are polled.
enum PlayKey { keyLeft, keyRight, keyUp, keyDown, keyC, keyV, keyB, keyN, keyM, keyShift, keyCtrl, playKeyCount };

constexpr int playKeyCodes[playKeyCount] = {plat::vkLeft, plat::vkRight, plat::vkUp, plat::vkDown, 'C', 'V', 'B', 'N', 'M',
                                            plat::vkShift, plat::vkControl};

// Kept from frame to frame: PollKey needs each key's previous state.
KeyState playKeyStates[playKeyCount];

bool Held(PlayKey key) { return playKeyStates[key] == 3; }

constexpr float shipSpeed = 160.0f;  // pixels per second on each axis

// The rectangle the ship's top-left corner stays in.
constexpr int shipRangeX = 300;    // from playfieldLeft
constexpr int shipTopY = 100;      // from screenDrop
constexpr int shipBottomY = 420;

constexpr float flameFromProgress = 70.0f;
constexpr int flameCellWidth = 60;
constexpr int flameCellHeight = 80;
constexpr int flameCells = 3;
constexpr DrawRect shipCell = {180, 0, 240, 70};  // of MYME1

constexpr int respawnFrames = 249;
constexpr int deathFrames = 50;

constexpr int ringCount = 5;
constexpr int ringSize = 16;
constexpr int ringLaunchFrame[ringCount] = {1, 10, 20, 30, 40};
constexpr int lifeRing = 4;  // each fragment of this ring takes one life
constexpr float aimPointOffset = 20.0f;  // the rings are turned towards the screen point (20, 20)
constexpr float ringSpacing = pi / 8.0f;  // 22.5 degrees

constexpr int fragmentSize = 60;
constexpr int fragmentMargin = 60;  // how far a fragment may leave the screen before it is parked
constexpr int animCycle = 15;       // (0,0), (1,0) .. (7,0), (1,1) .. (7,1)
constexpr int animRowLength = 7;

void ClampPlayer() {
    const float left = static_cast<float>(playfieldLeft);
    const float right = static_cast<float>(playfieldLeft + shipRangeX);
    const float top = static_cast<float>(screenDrop + shipTopY);
    const float bottom = static_cast<float>(screenDrop + shipBottomY);
    if (playerX < left) playerX = left;
    if (playerX > right) playerX = right;
    if (playerY < top) playerY = top;
    if (playerY > bottom) playerY = bottom;
}

void DrawShip() {
    const int x = static_cast<int>(playerX);
    const int y = static_cast<int>(playerY);
    if (stageProgress >= flameFromProgress) {
        const int left = flameCellWidth * flameFrame;
        kvDraw::Put(x, y, assetHandle[AS_MYME1F1], left, 0, left + flameCellWidth, flameCellHeight);
        flameFrame = flameFrame + 1 == flameCells ? 0 : flameFrame + 1;
    }
    kvDraw::Put(x, y, assetHandle[AS_MYME1], shipCell.left, shipCell.top, shipCell.right, shipCell.bottom);
}

void LaunchFragment(DeathDebrisRecord& debris, int placeInRing) {
    debris.active = 1;
    debris.x = debris.startX = playerX;
    debris.y = debris.startY = playerY;
    debris.speed = static_cast<float>(120 + DrawRandom() % 100);
    debris.aimDx = aimPointOffset - debris.x;
    debris.aimDy = aimPointOffset - debris.y;
    debris.angle = AimAngle(debris.aimDx, debris.aimDy, static_cast<float>(placeInRing) * ringSpacing);
}

}  // namespace

void ClearDeathDebris() {
    for (DeathDebrisRecord& debris : deathDebrisTable) {
        debris = DeathDebrisRecord{};
        debris.x = parkX;
        debris.y = parkY;
        debris.angle = minusThreeDegrees;
    }
}

void ReadPlayerInput() {
    for (int key = 0; key < playKeyCount; ++key) kvSystem::PollKey(playKeyCodes[key], &playKeyStates[key]);

    if (Held(keyLeft)) playerVX = -shipSpeed;
    if (Held(keyRight)) playerVX = shipSpeed;
    if (Held(keyUp)) playerVY = -shipSpeed;
    if (Held(keyDown)) playerVY = shipSpeed;

    // Two inputs on one cadence both call it: it steps twice that frame.
    if (Held(keyShift) || leftButtonDown) FireShotC();
    if (Held(keyCtrl) || rightButtonDown) FireShotA();
    if (Held(keyC)) FireShotC();
    if (Held(keyV)) FireShotB();
    if (Held(keyB)) FireShotA();
    if (Held(keyN)) FireMissileSalvo();
    if (Held(keyM)) FireBombFan(0);
}

void MovePlayer() {
    playerVX = 0.0f;
    playerVY = 0.0f;
    ReadPlayerInput();
    playerX += playerVX * frameDelta;
    playerY += playerVY * frameDelta;
    ClampPlayer();
}

void UpdatePlayerShip() {
    DrawShip();
    if (mouseControl == 1) {
        // Drawn where it was; this frame's MovePlayer clamps the new place.
        playerX = static_cast<float>(mouseX - 30);
        playerY = static_cast<float>(mouseY - 30);
    }

    if (playerAlive == 1) {
        if (respawning == 1 && ++respawnTimer == respawnFrames) {
            respawnTimer = 0;
            respawning = 0;
            playerAlive = 1;
            ClearDeathDebris();
        }
    } else if (respawning == 1) {
        // A hit during protection costs this frame of the count and nothing else.
        playerAlive = 1;
    } else if (invincible == 0) {
        PlayerDeathStep();
        DrawDeathDebris();
        MoveDeathDebris();
        kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
        powerFlag1 = 0;
        powerFlag2 = 0;
    }
    // Hit while invincible: playerAlive stays 0, so no bullet tests the ship
    // again until a reset.
}

void PlayerDeathStep() {
    for (DeathDebrisRecord& debris : deathDebrisTable) {
        if (++debris.deathFrame == deathFrames) {
            debris.respawnStep += 1;
            playerAlive = 1;
            respawning = 1;
        }
    }
    for (int ring = 0; ring < ringCount; ++ring) {
        for (int place = 0; place < ringSize; ++place) {
            DeathDebrisRecord& debris = deathDebrisTable[ring * ringSize + place];
            if (debris.deathFrame != ringLaunchFrame[ring] || debris.active != 0) continue;
            LaunchFragment(debris, place);
            if (ring == lifeRing) lives -= 1;
        }
    }
}

void DrawDeathDebris() {
    const int sheet = assetHandle[AS_GFBAK1];
    for (DeathDebrisRecord& debris : deathDebrisTable) {
        const int left = fragmentSize * debris.cellColumn;
        const int top = fragmentSize * debris.cellRow;
        kvDraw::Put(static_cast<int>(debris.x), static_cast<int>(debris.y), sheet, left, top, left + fragmentSize,
                    top + fragmentSize);
        debris.animStep += 1;
        if (debris.animStep == animCycle) debris.animStep = 0;
        debris.cellColumn = debris.animStep > animRowLength ? debris.animStep - animRowLength : debris.animStep;
        debris.cellRow = debris.animStep > animRowLength ? 1 : 0;
    }
}

void MoveDeathDebris() {
    for (DeathDebrisRecord& debris : deathDebrisTable) {
        if (debris.active == 0) continue;
        StepAlongAngle(&debris.x, &debris.y, debris.angle, debris.speed);
        if (debris.x > screenWidth || debris.x < -fragmentMargin || debris.y > screenHeight ||
            debris.y < -fragmentMargin) {
            debris.active = 0;
            debris.x = parkX;
            debris.y = parkY;
        }
    }
}
