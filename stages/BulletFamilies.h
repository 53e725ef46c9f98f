// The bosses' bullet families and how a stage drives their instances. An
// instance is one family's pool with its own constants; the stage frame
// names it by family and by its number in the family's instance table.
// The families are listed in the order their pools are reset, which is the
// order of the random start cells the reset draws.
#pragma once

#include "game/BossRecords.h"
#include "game/BulletRecords.h"
#include "game/BulletRules.h"

enum BulletFamily {
    familyLine,
    familyFan,
    familySpiral,
    familyWall,
    familyPair,
    familyPellet,
    familyWhip,
    familyCurl,
    familyCount,
};

struct InstanceRef {
    int family;
    int instance;
};

// One family's routines, each taking the instance's number. `launch` is the
// emit routine where the family has one, else its spawn: the attack
// timeline calls it on every frame of an open window.
struct FamilyRoutines {
    const char* tag;  // "LINE", "FAN", ...
    void (*launch)(int instance);
    void (*move)(int instance);
    void (*draw)(int instance);
    void (*resetAll)();  // every record of every instance
    // The stage (1 to 3) and two-digit number of an instance, as in "LINE1-03".
    void (*identify)(int instance, int* stage, int* number);
};

extern const FamilyRoutines familyRoutines[familyCount];

void LaunchInstance(InstanceRef ref);
// The instance's move, then its draw.
void MoveAndDrawInstance(InstanceRef ref);
// Writes an instance's name ("LINE1-03") into `text` (at least 16 bytes).
void NameInstance(InstanceRef ref, char* text);

// Called whenever a spawn arms at least one record of an instance (the
// end-to-end runs count launches through it); programs leave it empty.
using LaunchObserver = void (*)(InstanceRef ref);
extern LaunchObserver launchObserver;
// Each family's spawn reports a launch through this.
void NoteLaunch(int family, int instance);

// Where each instance's slice of a family's record array begins, and the
// records of all the slices together.
template <int InstanceCount>
struct RecordSlices {
    int offset[InstanceCount];
    int total;
};

// The instances' slices one after the other, instance i taking
// recordsOf(i) records.
template <int InstanceCount, typename RecordsOf>
constexpr RecordSlices<InstanceCount> SliceRecords(RecordsOf recordsOf) {
    RecordSlices<InstanceCount> slices{};
    for (int i = 0; i < InstanceCount; ++i) {
        slices.offset[i] = slices.total;
        slices.total += recordsOf(i);
    }
    return slices;
}

// The falling rule of the falling families (walls, pairs, pellets): every
// active record falls by fallSpeed and moves sideways by drift (pixels per
// second), is parked once it has passed the bottom edge, and otherwise hits
// the ship with `box`. Only the bottom edge ends a fall: a bullet out at a
// side falls on, unseen, until it passes the bottom.
void MoveFallingShots(SmallShotRecord* records, int count, float fallSpeed, float drift, const HitBox& box);

// The launch of the families that spawn every free record at once (lines,
// pellets, whips): each free record of the pool becomes active at the boss's
// top-left plus the muzzle offset, then `arm`(record) finishes it. A call
// that armed at least one record notes a launch of (family, instance).
template <typename Record, typename Arm>
void LaunchFreeRecords(Record* records, int count, const BossState& boss, float muzzleX, float muzzleY, int family,
                       int instance, Arm arm) {
    bool launched = false;
    for (int k = 0; k < count; ++k) {
        Record& record = records[k];
        if (record.active != 0) continue;
        record.active = 1;
        record.x = boss.x + muzzleX;
        record.y = boss.y + muzzleY;
        arm(record);
        launched = true;
    }
    if (launched) NoteLaunch(family, instance);
}

// The fire-counter rule of the families that launch group by group (fans,
// walls, pairs): every record's counter steps once, back to 0 when it
// reaches the cycle; then, group by group in order, every record whose
// counter equals its group's fire value is launched with
// spawn(record, first record of its group). All counters of an instance
// move together, so a group launches once per cycle of calls, and a fire
// value at or above the cycle never launches.
template <typename Record, typename Spawn>
void EmitByFireCounters(Record* records, int count, int groupSize, int cycle, const int* fireValues, Spawn spawn) {
    for (int i = 0; i < count; ++i) {
        records[i].fireCounter += 1;
        if (records[i].fireCounter >= cycle) records[i].fireCounter = 0;
    }
    for (int first = 0, group = 0; first < count; first += groupSize, ++group) {
        for (int k = first; k < first + groupSize && k < count; ++k) {
            if (records[k].fireCounter == fireValues[group]) spawn(k, first);
        }
    }
}
