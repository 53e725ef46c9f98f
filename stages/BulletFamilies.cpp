#include "stages/BulletFamilies.h"

#include <cstdio>

#include "engine/kvSystem.h"
#include "game/PoolResets.h"
#include "stages/CurlStreams.h"
#include "stages/FallingPairs.h"
#include "stages/FallingWalls.h"
#include "stages/FanShots.h"
#include "stages/LineShots.h"
#include "stages/PelletClusters.h"
#include "stages/SpiralShots.h"
#include "stages/WhipChains.h"

LaunchObserver launchObserver = nullptr;

namespace {

void ResetFamilyPools() {
    for (const FamilyRoutines& family : familyRoutines) {
        if (family.resetAll != nullptr) family.resetAll();
    }
}

// The core's ResetAllPools reaches the families through its hook, set here
// during static initialisation, before any reset can run.
[[maybe_unused]] const bool familyPoolResetSet = (familyPoolReset = ResetFamilyPools, true);

}  // namespace

const FamilyRoutines familyRoutines[familyCount] = {
    {"LINE", SpawnAimedLineShot, MoveAimedLineShot, DrawAimedLineShot, ResetAimedLineShots, IdentifyAimedLineShot},
    {"FAN", EmitAimedFanShot, MoveAimedFanShot, DrawAimedFanShot, ResetAimedFanShots, IdentifyAimedFanShot},
    {"SPIRAL", EmitSpiralShot, MoveSpiralShot, DrawSpiralShot, ResetSpiralShots, IdentifySpiralShot},
    {"WALL", EmitFallingWall, MoveFallingWall, DrawFallingWall, ResetFallingWalls, IdentifyFallingWall},
    {"PAIR", EmitFallingPair, MoveFallingPair, DrawFallingPair, ResetFallingPairs, IdentifyFallingPair},
    {"PELLET", SpawnPelletCluster, MovePelletCluster, DrawPelletCluster, ResetPelletClusters, IdentifyPelletCluster},
    {"WHIP", SpawnWhipChain, MoveWhipChain, DrawWhipChain, ResetWhipChains, IdentifyWhipChain},
    {"CURL", EmitCurlStream, MoveCurlStream, DrawCurlStream, ResetCurlStreams, IdentifyCurlStream},
};

void LaunchInstance(InstanceRef ref) {
    const FamilyRoutines& family = familyRoutines[ref.family];
    if (family.launch != nullptr) family.launch(ref.instance);
}

void MoveAndDrawInstance(InstanceRef ref) {
    const FamilyRoutines& family = familyRoutines[ref.family];
    if (family.move != nullptr) family.move(ref.instance);
    if (family.draw != nullptr) family.draw(ref.instance);
}

void NameInstance(InstanceRef ref, char* text) {
    const FamilyRoutines& family = familyRoutines[ref.family];
    int stage = 0;
    int number = 0;
    if (family.identify != nullptr) family.identify(ref.instance, &stage, &number);
    std::snprintf(text, 16, "%s%d-%02d", family.tag, stage, number);
}

void NoteLaunch(int family, int instance) {
    if (launchObserver != nullptr) launchObserver(InstanceRef{family, instance});
}

void MoveFallingShots(SmallShotRecord* records, int count, float fallSpeed, float drift, const HitBox& box) {
    for (int i = 0; i < count; ++i) {
        SmallShotRecord& shot = records[i];
        if (shot.active == 0) continue;
        shot.y += fallSpeed * frameDelta;
        shot.x += drift * frameDelta;
        if (FellOut(shot.y)) {
            ParkBullet(shot);
            continue;
        }
        TestPlayerHit(shot.x, shot.y, box);
    }
}
