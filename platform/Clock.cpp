#include "platform/Clock.h"

#include <SDL.h>

#include <ctime>

namespace plat {
namespace {

bool manual = false;
bool manualCounter = true;
uint64_t manualMicroseconds = 0;
long long manualWallSeconds = 0;

}  // namespace

uint64_t Counter() {
    if (manual) return manualCounter ? manualMicroseconds : 0;
    return SDL_GetPerformanceCounter();
}

uint64_t CounterFrequency() {
    if (manual) return manualCounter ? 1000000u : 0;
    return SDL_GetPerformanceFrequency();
}

uint32_t Milliseconds() {
    if (manual) return static_cast<uint32_t>(manualMicroseconds / 1000u);
    return static_cast<uint32_t>(SDL_GetTicks64());
}

long long WallSeconds() {
    if (manual) return manualWallSeconds;
    return static_cast<long long>(std::time(nullptr));
}

void UseManualClock(long long wallSeconds, bool withCounter) {
    manual = true;
    manualCounter = withCounter;
    manualMicroseconds = 0;
    manualWallSeconds = wallSeconds;
}

void UseRealClock() { manual = false; }

void AdvanceManualClock(uint64_t microseconds) { manualMicroseconds += microseconds; }

void SetManualWallSeconds(long long wallSeconds) { manualWallSeconds = wallSeconds; }

void SetManualMicroseconds(uint64_t microseconds) { manualMicroseconds = microseconds; }

void IdleUntilCounter(uint64_t counter) {
    if (manual && manualCounter && counter > manualMicroseconds) manualMicroseconds = counter;
}

void IdleUntilMilliseconds(uint32_t milliseconds) {
    const uint64_t target = static_cast<uint64_t>(milliseconds) * 1000u;
    if (manual && target > manualMicroseconds) manualMicroseconds = target;
}

uint64_t RealCounter() { return SDL_GetPerformanceCounter(); }

uint64_t RealCounterFrequency() { return SDL_GetPerformanceFrequency(); }

void Sleep(uint32_t milliseconds) {
    if (manual) {
        manualMicroseconds += static_cast<uint64_t>(milliseconds) * 1000u;
        return;
    }
    SDL_Delay(milliseconds);
}

}  // namespace plat
