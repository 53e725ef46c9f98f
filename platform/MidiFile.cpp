#include "platform/MidiFile.h"

#include <array>
#include <cstring>

namespace plat {
namespace {

constexpr uint32_t defaultTempo = 500000;  // microseconds a beat until a tempo event says otherwise
constexpr int tempoCapacity = 4096;

struct TempoChange {
    uint64_t tick;
    uint32_t microsecondsPerBeat;
};

std::array<TempoChange, tempoCapacity> tempoChanges;

uint32_t BigEndian32(const uint8_t* bytes) {
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

uint16_t BigEndian16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

// A cursor over one track's bytes; every read checks the track's end.
struct TrackReader {
    const uint8_t* at;
    const uint8_t* end;

    bool Byte(uint8_t* value) {
        if (at == end) return false;
        *value = *at++;
        return true;
    }
    bool VariableLength(uint32_t* value) {
        *value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t byte = 0;
            if (!Byte(&byte)) return false;
            *value = (*value << 7) | (byte & 0x7Fu);
            if ((byte & 0x80u) == 0) return true;
        }
        return false;
    }
    bool Skip(uint32_t count) {
        if (count > static_cast<size_t>(end - at)) return false;
        at += count;
        return true;
    }
};

struct TrackResult {
    bool whole;
    uint64_t endTick;
};

// Walks one track's events, noting its tempo changes; false for a damaged track.
TrackResult WalkTrack(TrackReader track, int* tempoCount, bool* tempoOverflow) {
    uint64_t tick = 0;
    uint8_t runningStatus = 0;
    while (track.at != track.end) {
        uint32_t delta = 0;
        uint8_t status = 0;
        if (!track.VariableLength(&delta) || !track.Byte(&status)) return TrackResult{false, 0};
        tick += delta;
        if (status == 0xFF) {
            uint8_t type = 0;
            uint32_t length = 0;
            if (!track.Byte(&type) || !track.VariableLength(&length)) return TrackResult{false, 0};
            const uint8_t* data = track.at;
            if (!track.Skip(length)) return TrackResult{false, 0};
            if (type == 0x2F) return TrackResult{true, tick};  // end of track
            if (type == 0x51 && length == 3) {
                if (*tempoCount == tempoCapacity) {
                    *tempoOverflow = true;
                } else {
                    const uint32_t tempo = (static_cast<uint32_t>(data[0]) << 16) | (data[1] << 8) | data[2];
                    tempoChanges[(*tempoCount)++] = TempoChange{tick, tempo};
                }
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            if (!track.VariableLength(&length) || !track.Skip(length)) return TrackResult{false, 0};
            continue;
        }
        uint32_t dataBytes = 0;
        if ((status & 0x80u) == 0) {
            // Running status: the byte read was the first data byte.
            if (runningStatus == 0) return TrackResult{false, 0};
            dataBytes = ((runningStatus & 0xF0u) == 0xC0 || (runningStatus & 0xF0u) == 0xD0) ? 0 : 1;
        } else {
            if (status >= 0xF0) return TrackResult{false, 0};  // no system messages inside a file
            runningStatus = status;
            dataBytes = ((status & 0xF0u) == 0xC0 || (status & 0xF0u) == 0xD0) ? 1 : 2;
        }
        if (!track.Skip(dataBytes)) return TrackResult{false, 0};
    }
    return TrackResult{true, tick};  // a track without its end event ends with its last
}

uint64_t TicksToMicroseconds(uint64_t endTick, uint16_t division, int tempoCount) {
    // In doubles: a hostile file's ticks times its tempo would overflow 64 bits.
    double microseconds = 0;
    if ((division & 0x8000u) != 0) {
        // Time code: frames a second times ticks a frame.
        const int framesPerSecond = -static_cast<int8_t>(division >> 8);
        const double ticksPerSecond = static_cast<double>(framesPerSecond) * (division & 0xFFu);
        if (ticksPerSecond > 0) microseconds = static_cast<double>(endTick) * 1e6 / ticksPerSecond;
    } else {
        // Tempo changes in tick order (tracks interleave them); a stable
        // sort keeps the later of two changes at one tick last.
        for (int i = 1; i < tempoCount; ++i) {
            const TempoChange change = tempoChanges[i];
            int j = i;
            for (; j > 0 && tempoChanges[j - 1].tick > change.tick; --j) tempoChanges[j] = tempoChanges[j - 1];
            tempoChanges[j] = change;
        }
        uint64_t tick = 0;
        uint32_t tempo = defaultTempo;
        for (int i = 0; i < tempoCount && tempoChanges[i].tick < endTick; ++i) {
            microseconds += static_cast<double>(tempoChanges[i].tick - tick) * tempo / division;
            tick = tempoChanges[i].tick;
            tempo = tempoChanges[i].microsecondsPerBeat;
        }
        microseconds += static_cast<double>(endTick - tick) * tempo / division;
    }
    return microseconds >= 1.8e19 ? UINT64_C(18000000000000000000) : static_cast<uint64_t>(microseconds);
}

}  // namespace

MidiSongLength MeasureMidiSong(const uint8_t* bytes, size_t size) {
    const MidiSongLength damaged = {false, false, 0, false};
    if (size < 14 || std::memcmp(bytes, "MThd", 4) != 0) return damaged;
    const uint32_t headerLength = BigEndian32(bytes + 4);
    if (headerLength < 6 || headerLength > size - 8) return damaged;
    const uint16_t division = BigEndian16(bytes + 12);
    if (division == 0) return damaged;

    int tracks = 0;
    int tempoCount = 0;
    bool tempoOverflow = false;
    uint64_t endTick = 0;
    size_t at = 8 + headerLength;
    while (size - at >= 8) {
        const uint32_t length = BigEndian32(bytes + at + 4);
        if (length > size - at - 8) return damaged;
        if (std::memcmp(bytes + at, "MTrk", 4) == 0) {
            const TrackResult track =
                WalkTrack(TrackReader{bytes + at + 8, bytes + at + 8 + length}, &tempoCount, &tempoOverflow);
            if (!track.whole) return damaged;
            if (track.endTick > endTick) endTick = track.endTick;
            ++tracks;
        }
        at += 8 + length;
    }
    if (tracks == 0) return damaged;
    const bool timeCode = (division & 0x8000u) != 0;
    if (tempoOverflow) return MidiSongLength{true, false, 0, timeCode};
    return MidiSongLength{true, true, TicksToMicroseconds(endTick, division, tempoCount), timeCode};
}

}  // namespace plat
