#include "stages/CurlStreams.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetList.h"
#include "game/AssetTable.h"
#include "game/Combat.h"
#include "game/PoolResets.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/StageFrame.h"

namespace {

// The stage-3 boss fires every stream.
constexpr int curlBoss = 2;
constexpr int curlStage = 3;

// One row of a course: while the phase timer lies in [low, high] the record
// steps (dx, dy) whole pixels a frame, however long the frame. Between two
// rows, and past the last, it stands still. dx is written for the streams
// that sweep out to the left; the mirror sign turns it for the others.
struct CurlStep {
    float low;
    float high;
    int dx;
    int dy;
};

// Every course starts alike: out to the side, bending down, then leaning
// back across ever harder. The faster a stream's timer, the further its
// course goes on steepening before its last, endless row.
constexpr CurlStep slowCourse[] = {
    {0.0f, 3.0f, -6, 0},   {4.0f, 6.0f, -6, 3},   {7.0f, 9.0f, -6, 6},   {10.0f, 12.0f, -3, 6},
    {13.0f, 15.0f, 0, 6},  {16.0f, 18.0f, 1, 6},  {19.0f, 21.0f, 2, 6},  {22.0f, 250.0f, 3, 6},
};
constexpr CurlStep middleCourse[] = {
    {0.0f, 3.0f, -6, 0},   {4.0f, 6.0f, -6, 3},   {7.0f, 9.0f, -6, 6},   {10.0f, 12.0f, -3, 6},
    {13.0f, 15.0f, 0, 6},  {16.0f, 18.0f, 1, 6},  {19.0f, 21.0f, 2, 6},  {22.0f, 24.0f, 3, 6},
    {25.0f, 27.0f, 4, 6},  {28.0f, 250.0f, 5, 6},
};
constexpr CurlStep fastCourse[] = {
    {0.0f, 3.0f, -6, 0},   {4.0f, 6.0f, -6, 3},   {7.0f, 9.0f, -6, 6},   {10.0f, 12.0f, -3, 6},
    {13.0f, 15.0f, 0, 6},  {16.0f, 18.0f, 1, 6},  {19.0f, 21.0f, 2, 6},  {22.0f, 24.0f, 3, 6},
    {25.0f, 27.0f, 4, 6},  {28.0f, 30.0f, 5, 6},  {31.0f, 33.0f, 6, 6},  {34.0f, 36.0f, 7, 6},
    {37.0f, 39.0f, 8, 6},  {40.0f, 280.0f, 10, 6},
};

struct CurlCourse {
    const CurlStep* steps;
    int count;
};

enum CourseId { courseSlow, courseMiddle, courseFast, courseCount };

constexpr CurlCourse curlCourses[courseCount] = {
    {slowCourse, static_cast<int>(std::size(slowCourse))},
    {middleCourse, static_cast<int>(std::size(middleCourse))},
    {fastCourse, static_cast<int>(std::size(fastCourse))},
};

struct CurlStreamConstants {
    int number;    // the two-digit number of its name
    int clock;     // its word among the boss's emitter clocks
    int muzzleX;   // added to the boss's truncated top-left
    int muzzleY;
    float rate;    // phase-timer units per second
    int course;    // CourseId
    int mirror;    // +1 sweeps out to the left, -1 to the right
    int image;     // asset id
    int cell;      // the sprite's square cell, in pixels
};

// Each pair is mirrored about the boss's x + 220: the sprites' centres start
// at (150, 150) and (290, 150) from the boss for the first two pairs, at
// (150, 130) and (290, 130) for the third.
constexpr CurlStreamConstants curlStreams[] = {
    {1, 0, 135, 135, 20.0f, courseSlow, 1, AS_KYR4, 30},
    {2, 1, 275, 135, 20.0f, courseSlow, -1, AS_KYR4, 30},
    {3, 2, 130, 130, 30.0f, courseMiddle, 1, AS_KYR5, 40},
    {4, 3, 270, 130, 30.0f, courseMiddle, -1, AS_KYR5, 40},
    {5, 4, 125, 105, 40.0f, courseFast, 1, AS_KYR6, 50},
    {6, 5, 265, 105, 40.0f, courseFast, -1, AS_KYR6, 50},
};
static_assert(std::size(curlStreams) == curlInstanceCount, "one row per instance");

constexpr bool EveryClockIsABossClock() {
    for (const CurlStreamConstants& stream : curlStreams) {
        if (stream.clock < 0 || stream.clock >= static_cast<int>(std::size(BossClocks{}.emitterClocks))) return false;
    }
    return true;
}
static_assert(EveryClockIsABossClock(), "each stream counts on a word of the boss's clocks");

constexpr int SliceOffset(int instance) { return instance * curlRecordsPerInstance; }
static_assert(SliceOffset(curlInstanceCount) == curlRecordTotal, "the slices fill the record array exactly");

// The emitter counts 1 to 150 and starts again at 0: record k launches when
// the clock reads 3k, records 1 to 49, so one period of 150 calls has a
// pause of six calls between record 49 and the next record 1.
constexpr int emitterSpacing = 3;
constexpr int emitterPeriod = 150;
constexpr int firstArmed = 1;
constexpr int lastArmed = 49;
static_assert(lastArmed < curlRecordsPerInstance, "every armed record lies in the slice");

bool KnownInstance(int instance) { return instance >= 0 && instance < curlInstanceCount; }

// The course row holding `timer`, or nullptr in a gap or past the last row.
const CurlStep* FindCurlStep(const CurlCourse& course, float timer) {
    for (int i = 0; i < course.count; ++i) {
        const CurlStep& step = course.steps[i];
        if (timer >= step.low && timer <= step.high) return &step;
    }
    return nullptr;
}

}  // namespace

MissileRecord curlStreamRecords[curlRecordTotal];

MissileRecord* CurlStreamPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return curlStreamRecords + SliceOffset(instance);
}

void EmitCurlStream(int instance) {
    if (!KnownInstance(instance)) return;
    int& clock = StageBossClocks(curlBoss).emitterClocks[curlStreams[instance].clock];
    clock += 1;
    const int index = clock / emitterSpacing;
    if (clock % emitterSpacing == 0 && index >= firstArmed && index <= lastArmed) {
        SpawnCurlStream(instance, index);
    } else if (clock >= emitterPeriod) {
        clock = 0;
    }
}

void SpawnCurlStream(int instance, int index) {
    if (!KnownInstance(instance) || index < 0 || index >= curlRecordsPerInstance) return;
    const CurlStreamConstants& constants = curlStreams[instance];
    MissileRecord& curl = CurlStreamPool(instance)[index];
    if (curl.active != 0) return;
    const BossState& boss = StageBoss(curlBoss);
    // The phase timer is already 0: the release and the reset both clear it.
    curl.active = 1;
    curl.x = static_cast<int>(boss.x) + constants.muzzleX;
    curl.y = static_cast<int>(boss.y) + constants.muzzleY;
    NoteLaunch(familyCurl, instance);
}

void MoveCurlStream(int instance) {
    if (!KnownInstance(instance)) return;
    const CurlStreamConstants& constants = curlStreams[instance];
    const CurlCourse& course = curlCourses[constants.course];
    MissileRecord* stream = CurlStreamPool(instance);
    for (int k = 0; k < curlRecordsPerInstance; ++k) {
        MissileRecord& curl = stream[k];
        if (curl.active == 0) continue;
        curl.timer += constants.rate * frameDelta;
        const CurlStep* step = FindCurlStep(course, curl.timer);
        if (step != nullptr) {
            curl.x += constants.mirror * step->dx;
            curl.y += step->dy;
        }
        // Only the bottom ends a stream; it stays where it fell, out of
        // sight, since nothing draws a free record. No hit test: the streams
        // are a threat in look only.
        if (curl.y > screenHeight) {
            curl.active = 0;
            curl.timer = 0.0f;
        }
    }
}

void DrawCurlStream(int instance) {
    if (!KnownInstance(instance)) return;
    const CurlStreamConstants& constants = curlStreams[instance];
    const MissileRecord* stream = CurlStreamPool(instance);
    for (int k = 0; k < curlRecordsPerInstance; ++k) {
        const MissileRecord& curl = stream[k];
        if (curl.active == 0) continue;
        kvDraw::Put(curl.x, curl.y, assetHandle[constants.image], 0, 0, constants.cell, constants.cell);
    }
}

void ResetCurlStreams() {
    // The emitter clocks belong to the boss's clocks and are reset with them.
    for (int i = 0; i < curlInstanceCount; ++i) ResetMissileRecords(CurlStreamPool(i), curlRecordsPerInstance);
}

void IdentifyCurlStream(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? curlStage : 0;
    *number = KnownInstance(instance) ? curlStreams[instance].number : 0;
}
