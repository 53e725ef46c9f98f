#include "game/PoolResets.h"

#include "game/Random.h"
#include "game/Records.h"

namespace {

// The fields every aimed bullet record shares: a random start cell, parked,
// pointing at `angle`, aim vector, launch point, speed and active 0.
template <typename Record>
void ParkAimedRecord(Record& r, int frameModulus, float angle) {
    r.animFrame = DrawRandom() % frameModulus;
    r.x = parkX;
    r.y = parkY;
    r.angle = angle;
    r.dx = r.dy = r.x0 = r.y0 = 0.0f;
    r.speed = 0.0f;
    r.active = 0;
}

}  // namespace

void ResetBulletRecords(BulletRecord* records, int count, int frameModulus) {
    for (int i = 0; i < count; ++i) ParkAimedRecord(records[i], frameModulus, minusThreeDegrees);
}

void ResetFanShotRecords(FanShotRecord* records, int count, int frameModulus) {
    for (int i = 0; i < count; ++i) {
        ParkAimedRecord(records[i], frameModulus, minusThreeDegrees);
        records[i].fireCounter = 0;
    }
}

void ResetRingShotRecords(RingShotRecord* records, int count, int frameModulus, float angle) {
    for (int i = 0; i < count; ++i) {
        ParkAimedRecord(records[i], frameModulus, angle);
        records[i].fireCounter = 0;
    }
}

void ResetSmallShotRecords(SmallShotRecord* records, int count, int frameModulus) {
    for (int i = 0; i < count; ++i) {
        SmallShotRecord& r = records[i];
        r.animFrame = DrawRandom() % frameModulus;
        r.fireCounter = 0;
        r.x = parkX;
        r.y = parkY;
        r.vx = r.vy = 0.0f;
        r.active = 0;
    }
}

void ResetChainSegmentRecords(ChainSegmentRecord* records, int count, int frameModulus) {
    for (int i = 0; i < count; ++i) {
        ChainSegmentRecord& r = records[i];
        r.animFrame = DrawRandom() % frameModulus;
        r.x = parkX;
        r.y = parkY;
        r.heading = minusThreeDegrees;
        r.driftX = r.driftY = 0.0f;
        r.speed = 0.0f;
        r.turnTimer = 0.0f;
        r.active = 0;
    }
}

void ResetMissileRecords(MissileRecord* records, int count) {
    for (int i = 0; i < count; ++i) {
        MissileRecord& r = records[i];
        r.x = parkIntX;
        r.y = parkIntY;
        r.timer = 0.0f;
        r.active = 0;
    }
}
