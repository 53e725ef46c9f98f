// Standard MIDI Files: events collected per track with absolute tick times, then
// sorted and written as delta-timed track chunks.
#pragma once

#include "ByteBuffer.h"

struct MidiEvent {
    uint32_t tick;
    uint8_t order;  // at one tick: set-up first, then note-offs, then note-ons
    uint8_t size;
    uint8_t bytes[7];
};

struct MidiTrack {
    std::vector<MidiEvent> events;
};

constexpr int drumChannel = 9;  // channel 10 as musicians count

void AddProgram(MidiTrack& track, uint32_t tick, int channel, int program);
void AddController(MidiTrack& track, uint32_t tick, int channel, int controller, int value);
// A note-on at tick and its note-off at tick + length.
void AddNote(MidiTrack& track, uint32_t tick, uint32_t length, int channel, int note, int velocity);
void AddTempo(MidiTrack& track, uint32_t tick, uint32_t microsecondsPerQuarter);
void AddTimeSignature(MidiTrack& track, uint32_t tick, int numerator, int denominatorPower);

void AppendVarLen(Bytes& out, uint32_t value);
// One "MTrk" chunk; the end-of-track event sits at endTick (or at the last event
// if that is later), so every track of a song ends on the same beat.
Bytes EncodeTrack(const MidiTrack& track, uint32_t endTick);
Bytes EncodeMidiFile(int format, int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
                     uint32_t endTick);
