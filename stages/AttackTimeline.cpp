#include "stages/AttackTimeline.h"

#include "stages/LineShots.h"

namespace {

constexpr InstanceRef Line(int instance) { return InstanceRef{familyLine, instance}; }

template <typename T, int N>
constexpr int CountOf(const T (&)[N]) {
    return N;
}

constexpr AttackWindow stage1Windows[] = {
    {2300, 2800, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {3300, 3600, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {3600, 4250, 6,
     {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
    {100, 170, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {170, 200, 6,
     {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
    {600, 720, 2, {Line(LINE1_02), Line(LINE1_10)}},
    {720, 760, 6,
     {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
    {1100, 1400, 6,
     {Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07), Line(LINE1_08)}},
};

constexpr InstanceRef stage1Order[] = {
    Line(LINE1_03), Line(LINE1_04), Line(LINE1_05), Line(LINE1_06), Line(LINE1_07),
    Line(LINE1_08), Line(LINE1_02), Line(LINE1_10),
};

constexpr AttackWindow stage2Windows[] = {
    {350, 380, 12,
     {Line(LINE2_04), Line(LINE2_05), Line(LINE2_06), Line(LINE2_07), Line(LINE2_08), Line(LINE2_09), Line(LINE2_10),
      Line(LINE2_11), Line(LINE2_12), Line(LINE2_01), Line(LINE2_02), Line(LINE2_03)}},
    {800, 900, 12,
     {Line(LINE2_04), Line(LINE2_05), Line(LINE2_06), Line(LINE2_07), Line(LINE2_08), Line(LINE2_09), Line(LINE2_10),
      Line(LINE2_11), Line(LINE2_12), Line(LINE2_01), Line(LINE2_02), Line(LINE2_03)}},
};

constexpr InstanceRef stage2Order[] = {
    Line(LINE2_04), Line(LINE2_05), Line(LINE2_06), Line(LINE2_07), Line(LINE2_08), Line(LINE2_09),
    Line(LINE2_10), Line(LINE2_11), Line(LINE2_12), Line(LINE2_01), Line(LINE2_02), Line(LINE2_03),
};

constexpr AttackWindow stage3Windows[] = {
    {100, 200, 2, {Line(LINE3_16), Line(LINE3_18)}},
    {160, 200, 2, {Line(LINE3_01), Line(LINE3_17)}},
    {250, 280, 12,
     {Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_02),
      Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07)}},
    {300, 500, 2, {Line(LINE3_19), Line(LINE3_20)}},
    {380, 500, 2, {Line(LINE3_01), Line(LINE3_17)}},
    {510, 540, 12,
     {Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_02),
      Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07)}},
    {950, 1200, 2, {Line(LINE3_16), Line(LINE3_18)}},
    {1000, 1200, 2, {Line(LINE3_19), Line(LINE3_20)}},
    {1050, 1200, 2, {Line(LINE3_01), Line(LINE3_17)}},
    {1200, 1250, 14,
     {Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_15),
      Line(LINE3_02), Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07),
      Line(LINE3_08)}},
};

constexpr InstanceRef stage3Order[] = {
    Line(LINE3_09), Line(LINE3_10), Line(LINE3_11), Line(LINE3_12), Line(LINE3_13), Line(LINE3_14), Line(LINE3_15),
    Line(LINE3_02), Line(LINE3_03), Line(LINE3_04), Line(LINE3_05), Line(LINE3_06), Line(LINE3_07), Line(LINE3_08),
    Line(LINE3_16), Line(LINE3_18), Line(LINE3_01), Line(LINE3_17), Line(LINE3_19), Line(LINE3_20),
};

bool SameInstance(InstanceRef a, InstanceRef b) { return a.family == b.family && a.instance == b.instance; }

}  // namespace

const StageTimeline stageTimelines[3] = {
    {stage1Windows, CountOf(stage1Windows), stage1Order, CountOf(stage1Order)},
    {stage2Windows, CountOf(stage2Windows), stage2Order, CountOf(stage2Order)},
    {stage3Windows, CountOf(stage3Windows), stage3Order, CountOf(stage3Order)},
};

void RunAttackWindows(const StageTimeline& timeline, int attackClock) {
    for (int w = 0; w < timeline.windowCount; ++w) {
        const AttackWindow& window = timeline.windows[w];
        if (attackClock < window.from || attackClock > window.to) continue;
        for (int i = 0; i < window.count; ++i) LaunchInstance(window.instances[i]);
    }
}

void MoveAndDrawStageInstances(const StageTimeline& timeline) {
    for (int i = 0; i < timeline.orderCount; ++i) MoveAndDrawInstance(timeline.order[i]);
}

bool InstanceWindowOpen(const StageTimeline& timeline, InstanceRef ref, int attackClock) {
    for (int w = 0; w < timeline.windowCount; ++w) {
        const AttackWindow& window = timeline.windows[w];
        if (attackClock < window.from || attackClock > window.to) continue;
        for (int i = 0; i < window.count; ++i) {
            if (SameInstance(window.instances[i], ref)) return true;
        }
    }
    return false;
}
