// Clocks: a monotonic high-resolution counter, a millisecond clock and the
// wall-clock seconds that seed the random generator. A manual clock can stand
// in for all three: then time passes only when the program waits.
#pragma once
#include <cstdint>

namespace plat {

uint64_t Counter();
// Counter ticks per second; 0 when no high-resolution counter is offered.
uint64_t CounterFrequency();
uint32_t Milliseconds();
long long WallSeconds();

// Switches every clock to the manual one, starting at zero with the wall
// clock at `wallSeconds`. Without a counter the frame clock falls back to
// milliseconds.
void UseManualClock(long long wallSeconds, bool withCounter = true);
void UseRealClock();
void AdvanceManualClock(uint64_t microseconds);
void SetManualWallSeconds(long long wallSeconds);
// Sets the manual counter back (tests of a clock that goes backwards).
void SetManualMicroseconds(uint64_t microseconds);

// The caller busy-polls until the counter reaches `counter`: on the manual
// clock time jumps there at once, on the real one this does nothing.
void IdleUntilCounter(uint64_t counter);
void IdleUntilMilliseconds(uint32_t milliseconds);
// Sleeps; on the manual clock the time just moves on.
void Sleep(uint32_t milliseconds);

// The real high-resolution counter and its ticks per second, also while the
// manual clock runs the game (measuring how long work really takes).
uint64_t RealCounter();
uint64_t RealCounterFrequency();

}  // namespace plat
