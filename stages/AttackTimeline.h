// Each stage's attack timeline: which bullet-family instances the boss
// launches in which windows of its attack clock, and the order in which the
// stage moves and draws its instances every frame.
#pragma once

#include "stages/BulletFamilies.h"

constexpr int maxWindowInstances = 14;

struct AttackWindow {
    int from;  // attackClock bounds, both included
    int to;
    int count;
    InstanceRef instances[maxWindowInstances];  // launched in this order
};

struct StageTimeline {
    const AttackWindow* windows;  // tested in this order
    int windowCount;
    const InstanceRef* order;  // moved and drawn in this order
    int orderCount;
};

extern const StageTimeline stageTimelines[3];

// Launches the instances of every window that holds `attackClock`; an
// instance whose two windows meet there is launched twice.
void RunAttackWindows(const StageTimeline& timeline, int attackClock);
// Every instance of the stage, moved then drawn, in the stage's order.
void MoveAndDrawStageInstances(const StageTimeline& timeline);
