// Stage 2's pellet clusters, launched at the start of every attack cycle.
#pragma once

// The instances, in the order of the family's table.
enum PelletClusterInstance {
    PELLET2_01, PELLET2_02, PELLET2_03, PELLET2_04, PELLET2_05, PELLET2_06, PELLET2_07, PELLET2_08,
    PELLET2_09,
    pelletInstanceCount,
};

void SpawnPelletCluster(int instance);
void MovePelletCluster(int instance);
void DrawPelletCluster(int instance);
void ResetPelletClusters();
void IdentifyPelletCluster(int instance, int* stage, int* number);
