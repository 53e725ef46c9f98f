#include "stages/BulletFamilies.h"

#include <cstdio>

#include "stages/LineShots.h"

LaunchObserver launchObserver = nullptr;

const FamilyRoutines familyRoutines[familyCount] = {
    {"LINE", SpawnAimedLineShot, MoveAimedLineShot, DrawAimedLineShot, ResetAimedLineShots, IdentifyAimedLineShot},
    {"FAN", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"SPIRAL", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"WALL", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"PAIR", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"PELLET", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"WHIP", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"CURL", nullptr, nullptr, nullptr, nullptr, nullptr},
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

void ResetFamilyPools() {
    for (const FamilyRoutines& family : familyRoutines) {
        if (family.resetAll != nullptr) family.resetAll();
    }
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
