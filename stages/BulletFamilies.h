// The bosses' bullet families and how a stage drives their instances. An
// instance is one family's pool with its own constants; the stage frame
// names it by family and by its number in the family's instance table.
// The families are listed in the order their pools are reset, which is the
// order of the random start cells the reset draws.
#pragma once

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
