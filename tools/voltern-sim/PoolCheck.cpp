#include "tools/voltern-sim/PoolCheck.h"

#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/Enemies.h"
#include "game/EnemyShots.h"
#include "game/PlayerWeapons.h"
#include "stages/CurlStreams.h"
#include "stages/FallingPairs.h"
#include "stages/FallingWalls.h"
#include "stages/FanShots.h"
#include "stages/LineShots.h"
#include "stages/PelletClusters.h"
#include "stages/SpiralShots.h"
#include "stages/WhipChains.h"

namespace {

template <typename Record, int N>
int Active(const Record (&records)[N]) {
    int active = 0;
    for (const Record& record : records) active += record.active != 0 ? 1 : 0;
    return active;
}

template <typename Record, int N, int M>
int Active(const Record (&records)[N][M]) {
    int active = 0;
    for (const auto& row : records) active += Active(row);
    return active;
}

}  // namespace

int CountActiveRecords() {
    return Active(shotPoolA) + Active(shotPoolB) + Active(shotPoolC) + Active(missileTable) + Active(bombTable) +
           powerUpItem.active + Active(enemyTable) + Active(coinTable) + Active(aimedShotTable) + Active(burstTable) +
           Active(bigEnemyTable) + Active(smokeTable) + Active(bigEnemyShotTable) + Active(lineShotRecords) +
           Active(fanShotRecords) + Active(ringShotRecords) + Active(spiralShotRecords) + Active(wallRecords) +
           Active(pairRecords) + Active(pelletClusterRecords) + Active(whipChainRecords) + Active(curlStreamRecords);
}
