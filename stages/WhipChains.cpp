#include "stages/WhipChains.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Combat.h"
#include "game/PoolResets.h"
#include "game/Trig.h"
#include "stages/BulletFamilies.h"
#include "stages/Bosses.h"

namespace {

// The segments' speeds, slowest (segment 0) to the head: the chain stretches
// out head first, and segment 0 is the last one on the screen.
constexpr float segmentSpeeds[whipSegmentCount] = {163.0f, 171.0f, 178.0f, 184.0f, 188.0f, 191.0f, 193.0f};
static_assert(std::size(segmentSpeeds) == whipSegmentCount, "one speed per segment");

// From its second frame on, segment k drifts by 16 - 7k pixels per second
// on both axes: the rear fans outwards and up, the front inwards and down.
constexpr float driftBase = 16.0f;
constexpr float driftPerSegment = 7.0f;

// The heading swings by the instance's turn once per frame while the timer,
// running at 20 per second, is within 17 (0.85 s); then it is pinned past it.
constexpr float turnRate = 20.0f;
constexpr float turnLength = 17.0f;
constexpr float turnDone = 18.0f;

// Which way a chain lashes. A left chain leaves down and to the left and
// moves against its heading's sine and cosine; a right chain is its mirror
// image and moves with them. The sign also turns the heading and the drift.
constexpr float sideLeft = -1.0f;
constexpr float sideRight = 1.0f;

struct WhipChainConstants {
    int stage;             // 1 to 3, also the boss that fires it (stage - 1)
    int number;            // the two-digit number of its name
    float muzzleX;         // added to the boss's top-left
    float muzzleY;
    float side;            // sideLeft or sideRight
    float launchDegrees;   // the heading at launch
    float turn;            // radians per frame, signed like the side
    int bodyImage;         // asset ids
    int headImage;
};

constexpr float turnSteep = pi / 140.0f;
constexpr float turnShallow = pi / 160.0f;

constexpr WhipChainConstants whipChains[] = {
    {2, 1, 185.0f, 30.0f, sideLeft, -36.0f, -turnSteep, AS_VAL3017A, AS_VAL3015A},
    {2, 2, 285.0f, 30.0f, sideRight, 36.0f, turnSteep, AS_VAL3018A, AS_VAL3016A},
    {3, 1, 205.0f, 30.0f, sideLeft, -36.0f, -turnSteep, AS_VAL3017A, AS_VAL3015A},
    {3, 2, 205.0f, 30.0f, sideRight, 36.0f, turnSteep, AS_VAL3018A, AS_VAL3016A},
    {3, 3, 165.0f, 20.0f, sideLeft, -36.0f, -turnShallow, AS_VAL3017A, AS_VAL3015A},
    {3, 4, 245.0f, 20.0f, sideRight, 36.0f, turnShallow, AS_VAL3018A, AS_VAL3016A},
};
static_assert(std::size(whipChains) == whipInstanceCount, "one row per instance");

constexpr bool EveryChainTurnsAndDriftsWithItsSide() {
    for (const WhipChainConstants& chain : whipChains) {
        if (chain.side != sideLeft && chain.side != sideRight) return false;
        if ((chain.launchDegrees > 0.0f) != (chain.side > 0.0f)) return false;
        if ((chain.turn > 0.0f) != (chain.side > 0.0f)) return false;
    }
    return true;
}
static_assert(EveryChainTurnsAndDriftsWithItsSide(), "a chain's heading, turn and drift mirror together");

// The chain flies while segment 0 stays within 30 pixels (the image's size)
// beyond the top and left edges and on or inside the right and bottom ones.
constexpr float leaveMargin = 30.0f;
constexpr HitBox whipHitBox = {0.0f, 30.0f, 10.0f, 30.0f};
constexpr int segmentSize = 30;  // the image cell, square

bool KnownInstance(int instance) { return instance >= 0 && instance < whipInstanceCount; }

void MoveSegment(ChainSegmentRecord& segment, int k, const WhipChainConstants& chain) {
    // The heading of the frame's start drives both axes, y first.
    const float heading = segment.heading;
    segment.y += chain.side * (SineOf(heading) * segment.speed * frameDelta);
    segment.x += chain.side * (CosineOf(heading) * segment.speed * frameDelta);

    segment.turnTimer += turnRate * frameDelta;
    if (segment.turnTimer >= 0.0f && segment.turnTimer <= turnLength) segment.heading += chain.turn;
    if (segment.turnTimer >= turnLength) segment.turnTimer = turnDone;

    // The drift of the previous frame: none on the first frame after launch.
    segment.y -= segment.driftY * frameDelta;
    segment.x += chain.side * (segment.driftX * frameDelta);
    segment.driftX = segment.driftY = driftBase - driftPerSegment * static_cast<float>(k);
}

}  // namespace

ChainSegmentRecord whipChainRecords[whipRecordTotal];

ChainSegmentRecord* WhipChainPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return whipChainRecords + instance * whipSegmentCount;
}

void SpawnWhipChain(int instance) {
    if (!KnownInstance(instance)) return;
    const WhipChainConstants& chain = whipChains[instance];
    ChainSegmentRecord* segments = WhipChainPool(instance);
    LaunchFreeRecords(segments, whipSegmentCount, StageBoss(chain.stage - 1), chain.muzzleX, chain.muzzleY, familyWhip,
                      instance, [&chain, segments](ChainSegmentRecord& segment) {
                          segment.turnTimer = 0.0f;
                          segment.heading = RadiansOf(chain.launchDegrees);
                          segment.driftX = segment.driftY = 0.0f;
                          for (int j = 0; j < whipSegmentCount; ++j) segments[j].speed = segmentSpeeds[j];
                      });
}

void MoveWhipChain(int instance) {
    if (!KnownInstance(instance)) return;
    const WhipChainConstants& chain = whipChains[instance];
    ChainSegmentRecord* segments = WhipChainPool(instance);
    const bool freed = MoveBulletGroup(segments, whipSegmentCount, leaveMargin,
                                       [&chain](ChainSegmentRecord& segment, int k) { MoveSegment(segment, k, chain); });
    if (freed) {
        // Freed where they stand, ready to swing again from the launch heading.
        for (int k = 0; k < whipSegmentCount; ++k) {
            segments[k].turnTimer = 0.0f;
            segments[k].heading = RadiansOf(chain.launchDegrees);
            segments[k].driftX = segments[k].driftY = 0.0f;
        }
    }
    // Only flying segments hit: a freed chain stays where segment 0 left the
    // screen, and its faster segments may still lie inside a wide layout's
    // screen, undrawn; they must not destroy the ship there.
    for (int k = 0; k < whipSegmentCount; ++k) {
        if (segments[k].active != 0) TestPlayerHit(segments[k].x, segments[k].y, whipHitBox);
    }
}

void DrawWhipChain(int instance) {
    if (!KnownInstance(instance)) return;
    const WhipChainConstants& chain = whipChains[instance];
    const ChainSegmentRecord* segments = WhipChainPool(instance);
    for (int k = 0; k < whipSegmentCount; ++k) {
        if (segments[k].active == 0) continue;
        const int image = k == whipHeadSegment ? chain.headImage : chain.bodyImage;
        kvDraw::Put(static_cast<int>(segments[k].x), static_cast<int>(segments[k].y), assetHandle[image], 0, 0,
                    segmentSize, segmentSize);
    }
}

void ResetWhipChains() {
    for (int i = 0; i < whipInstanceCount; ++i) ResetChainSegmentRecords(WhipChainPool(i), whipSegmentCount, 10);
}

void IdentifyWhipChain(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? whipChains[instance].stage : 0;
    *number = KnownInstance(instance) ? whipChains[instance].number : 0;
}
