// Parking places, the starting angle and the animation rounds shared by
// every record type.
#pragma once

inline constexpr float parkX = -500.0f;  // float records
inline constexpr float parkY = 2550.0f;
inline constexpr int parkIntX = -500;  // integer records after a reset
inline constexpr int parkIntY = 500;
inline constexpr float minusThreeDegrees = -0.0523599f;

// One frame of an animation that shows its cells for a number of rounds: the
// next cell, and after the last cell a round more. True once the last round
// has ended; the cell and the round are then both back at 0.
inline bool AdvanceRounds(int& cell, int& round, int cells, int rounds) {
    cell += 1;
    if (cell >= cells) {
        cell = 0;
        round += 1;
    }
    if (round < rounds) return false;
    cell = 0;
    round = 0;
    return true;
}
