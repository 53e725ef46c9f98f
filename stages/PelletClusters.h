// Stage 2's pellet clusters, launched at the start of every attack cycle:
// small groups of pellets that fall from points under the boss while their
// outer pellets drift apart, each group opening into a little fan.
#pragma once

#include "game/BulletRecords.h"

// The instances, in the order of the family's table.
enum PelletClusterInstance {
    PELLET2_01, PELLET2_02, PELLET2_03, PELLET2_04, PELLET2_05, PELLET2_06, PELLET2_07, PELLET2_08,
    PELLET2_09,
    pelletInstanceCount,
};

// Every instance's records, one slice per instance in table order: three
// pairs, five triples and one quadruple.
inline constexpr int pelletRecordTotal = 25;
extern SmallShotRecord pelletClusterRecords[pelletRecordTotal];

// An instance's slice of pelletClusterRecords (its whole group) and its
// size; nullptr and 0 for an unknown instance.
SmallShotRecord* PelletClusterPool(int instance);
int PelletClusterPoolSize(int instance);

void SpawnPelletCluster(int instance);
void MovePelletCluster(int instance);
void DrawPelletCluster(int instance);
void ResetPelletClusters();
void IdentifyPelletCluster(int instance, int* stage, int* number);
