// Parking places and the starting angle shared by every record type.
#pragma once

inline constexpr float parkX = -500.0f;  // float records
inline constexpr float parkY = 2550.0f;
inline constexpr int parkIntX = -500;  // integer records after a reset
inline constexpr int parkIntY = 500;
inline constexpr float minusThreeDegrees = -0.0523599f;
