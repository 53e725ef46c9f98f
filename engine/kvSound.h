// Wave effects in a table of sounds, each with up to ten buffers played in
// turn so a sound can overlap itself, and MIDI songs driven by sequencer
// command strings.
#pragma once
#include <cstdint>

using SoundHandle = int;  // index into soundTable; -1: no sound

constexpr int soundSlotCount = 70;
constexpr int maxMixes = 10;
constexpr int soundNameLength = 30;

struct MixBuffer {
    int voice = -1;  // the platform voice holding the samples; -1: none
};

struct SoundSlot {
    int inUse = 0;
    int mixCount = 1;
    int nextMix = 0;
    char name[soundNameLength + 1] = {};
    MixBuffer buffers[maxMixes];
};

extern int soundEnabled;  // 1 while an audio device is open for the effects
extern SoundSlot soundTable[soundSlotCount];
extern int midiOpen;  // 1 while the alias "midi" is (meant to be) open
extern int midiLoop;  // 1: the song starts over at its end

namespace kvSound {

// Opens the effects' audio device; 0 without one (the game then runs silently).
int Init();
// Every slot free: not in use, one mix, no buffers, no name.
void ResetTable();
// Loads a wave file (name relative to the program's directory) into the first
// free slot with |mixes| buffers; -1 on failure.
SoundHandle LoadObject(const char* name, int mixes);
// mix -1 plays the sound's next buffer in turn, from its start; that is the
// only mix the game uses, and other values play nothing.
void Play(SoundHandle sound, int mix);
void Release();

// Reads a RIFF wave file. On success (0) *format holds the format block
// (18 + extra bytes: the 16 bytes of "fmt ", the extra size, the extra bytes)
// and *data the samples, both to be given back with std::free. Non-zero on
// failure, with nothing to free.
int ReadWaveFile(const char* path, uint8_t** format, uint32_t* formatSize, uint8_t** data, uint32_t* dataSize);

void PlayMidi(const char* file, int loop);
void StopMidi();
void MidiEnded();
void ResetMidi();

}  // namespace kvSound
