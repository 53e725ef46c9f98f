// Standard MIDI Files, read only as far as the sequencer needs: whether a
// file is whole, how it is timed, and how long it plays.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

struct MidiSongLength {
    bool whole;       // header, at least one track, every chunk and event inside the file
    bool known;       // false when the tempo changes are too many to follow
    uint64_t microseconds;  // from the first event to the last track's end
    bool timeCode;    // its ticks count frames of a time code (SMPTE), not beats
};

MidiSongLength MeasureMidiSong(const uint8_t* bytes, size_t size);

}  // namespace plat
