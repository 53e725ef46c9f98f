#include "stages/PelletClusters.h"

void SpawnPelletCluster(int) {}
void MovePelletCluster(int) {}
void DrawPelletCluster(int) {}
void ResetPelletClusters() {}
void IdentifyPelletCluster(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
