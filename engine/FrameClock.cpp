#include <cstdint>

#include "engine/kvSystem.h"
#include "platform/Clock.h"

float frameDelta = 0.0f;
int vsyncEnabled = 0;

namespace {

struct FrameClock {
    int usePerformanceCounter;
    uint64_t frequency;
    int64_t ticksPerFrame;
    int64_t lastFrameTicks;
    uint32_t lastFrameMs;
};

FrameClock frameClock = {};

int64_t ReadClock() {
    if (frameClock.usePerformanceCounter == 1) return static_cast<int64_t>(plat::Counter());
    return static_cast<int64_t>(plat::Milliseconds());
}

}  // namespace

int kvSystem::SetFrameRate(int fps) {
    const uint64_t frequency = plat::CounterFrequency();
    if (frequency != 0) {
        frameClock.usePerformanceCounter = 1;
        frameClock.frequency = frequency;
        frameClock.ticksPerFrame = static_cast<int64_t>(frequency / static_cast<uint64_t>(fps));
        frameClock.lastFrameTicks = static_cast<int64_t>(plat::Counter());
    } else {
        frameClock.usePerformanceCounter = 0;
        frameClock.ticksPerFrame = 1000 / fps;
        frameClock.lastFrameTicks = static_cast<int64_t>(plat::Milliseconds());
    }
    frameClock.lastFrameMs = plat::Milliseconds();
    return 1;
}

int kvSystem::FrameReady() {
    const int64_t now = ReadClock();
    const int64_t elapsed = now - frameClock.lastFrameTicks;
    if (elapsed < 0) {
        frameClock.lastFrameTicks = now;
        return 0;
    }
    if (elapsed < frameClock.ticksPerFrame) {
        // The loop polls again at once; a manual clock jumps to the due time.
        const int64_t due = frameClock.lastFrameTicks + frameClock.ticksPerFrame;
        if (frameClock.usePerformanceCounter == 1) {
            plat::IdleUntilCounter(static_cast<uint64_t>(due));
        } else {
            plat::IdleUntilMilliseconds(static_cast<uint32_t>(due));
        }
        return 0;
    }
    frameClock.lastFrameTicks = now;
    const uint32_t msNow = plat::Milliseconds();
    frameDelta = static_cast<float>(msNow - frameClock.lastFrameMs) / 1000.0f;
    frameClock.lastFrameMs = msNow;
    return 1;
}

void kvSystem::SetVSync(int on) { vsyncEnabled = on; }
