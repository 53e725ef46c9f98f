// The one audio device that the voices and the sequencer share; platform-
// private. Each user holds a reference: the device opens with the first and
// closes with the last, so a song can outlive the effects (and the other
// way round).
#pragma once
#include <cstdint>

namespace plat {

// Opens the device on the first reference; false (and no reference) when
// there is no audio device.
bool AcquireAudioDevice();
void ReleaseAudioDevice();

// The format the device mixes in, valid while a reference is held.
struct AudioDeviceFormat {
    int rate;
    uint16_t format;  // an SDL audio format
    int channels;
};
AudioDeviceFormat AudioDeviceFormatInUse();

}  // namespace plat
