// Record types of the stages' bullet families (besides the core's
// BulletRecord, FanShotRecord and MissileRecord).
#pragma once

struct SmallShotRecord {
    int animFrame;
    int fireCounter;
    float x;
    float y;
    float vx;
    float vy;
    int active;
};

struct RingShotRecord {
    int animFrame;
    int fireCounter;
    float x;
    float y;
    float dx;
    float dy;
    float x0;
    float y0;
    float angle;
    float speed;
    int active;
};

struct ChainSegmentRecord {
    int animFrame;
    float x;
    float y;
    float driftX;
    float driftY;
    float heading;
    float speed;
    float turnTimer;
    int active;
};
