// The fields of a wave's format block (as kvSound::ReadWaveFile makes it)
// that a voice is made from.
#pragma once
#include <cstdint>

#include "platform/Voices.h"

plat::WaveFormat DecodeWaveFormat(const uint8_t* formatBlock);
