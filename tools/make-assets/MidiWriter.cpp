#include "MidiWriter.h"

#include <algorithm>

namespace {

enum EventOrder : uint8_t { ORDER_SETUP = 0, ORDER_NOTE_OFF = 1, ORDER_NOTE_ON = 2 };

void AddEvent(MidiTrack& track, uint32_t tick, EventOrder order, std::initializer_list<uint8_t> bytes)
{
    MidiEvent event{};
    event.tick = tick;
    event.order = order;
    for (uint8_t b : bytes)
        event.bytes[event.size++] = b;
    track.events.push_back(event);
}

uint8_t Status(int kind, int channel)
{
    return static_cast<uint8_t>(kind | (channel & 0x0F));
}

uint8_t Data(int value)
{
    return static_cast<uint8_t>(value & 0x7F);
}

}  // namespace

void AddProgram(MidiTrack& track, uint32_t tick, int channel, int program)
{
    AddEvent(track, tick, ORDER_SETUP, {Status(0xC0, channel), Data(program)});
}

void AddController(MidiTrack& track, uint32_t tick, int channel, int controller, int value)
{
    AddEvent(track, tick, ORDER_SETUP, {Status(0xB0, channel), Data(controller), Data(value)});
}

void AddNote(MidiTrack& track, uint32_t tick, uint32_t length, int channel, int note, int velocity)
{
    AddEvent(track, tick, ORDER_NOTE_ON, {Status(0x90, channel), Data(note), Data(velocity)});
    AddEvent(track, tick + length, ORDER_NOTE_OFF, {Status(0x80, channel), Data(note), 0});
}

void AddTempo(MidiTrack& track, uint32_t tick, uint32_t microsecondsPerQuarter)
{
    AddEvent(track, tick, ORDER_SETUP,
             {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsecondsPerQuarter >> 16),
              static_cast<uint8_t>(microsecondsPerQuarter >> 8),
              static_cast<uint8_t>(microsecondsPerQuarter)});
}

void AddTimeSignature(MidiTrack& track, uint32_t tick, int numerator, int denominatorPower)
{
    AddEvent(track, tick, ORDER_SETUP,
             {0xFF, 0x58, 0x04, static_cast<uint8_t>(numerator),
              static_cast<uint8_t>(denominatorPower), 24, 8});
}

void AppendVarLen(Bytes& out, uint32_t value)
{
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 1)
        out.push_back(static_cast<uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

Bytes EncodeTrack(const MidiTrack& track, uint32_t endTick)
{
    std::vector<MidiEvent> events = track.events;
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    uint32_t now = 0;
    for (const MidiEvent& event : events) {
        AppendVarLen(body, event.tick - now);
        now = event.tick;
        body.insert(body.end(), event.bytes, event.bytes + event.size);
    }
    AppendVarLen(body, endTick > now ? endTick - now : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    AppendTag(out, "MTrk");
    AppendBe32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes EncodeMidiFile(int format, int ticksPerQuarter, const std::vector<MidiTrack>& tracks,
                     uint32_t endTick)
{
    Bytes out;
    AppendTag(out, "MThd");
    AppendBe32(out, 6);
    AppendBe16(out, static_cast<uint32_t>(format));
    AppendBe16(out, static_cast<uint32_t>(tracks.size()));
    AppendBe16(out, static_cast<uint32_t>(ticksPerQuarter));
    for (const MidiTrack& track : tracks) {
        Bytes chunk = EncodeTrack(track, endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}
