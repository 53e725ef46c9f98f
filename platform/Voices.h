// Voices: the effects' side of the audio device. A voice holds one sound's
// samples, converted to the device's format when it is made, and plays on a
// mixer channel of its own, so every voice can restart or stop by itself.
// Without an audio device the game runs silently.
#pragma once
#include <cstdint>

namespace plat {

// The sample format of a wave, as its "fmt " chunk gives it.
struct WaveFormat {
    int formatTag;  // 1: PCM
    int channels;
    int samplesPerSecond;
    int blockAlign;
    int bitsPerSample;
};

constexpr int waveFormatPcm = 1;
constexpr int maxVoices = 700;  // 70 sounds of at most 10 buffers

// Opens the audio device for the voices; false when there is none (no
// message). Opening again while open does nothing.
bool OpenVoices();
// Closes every voice and gives the device back.
void CloseVoices();
bool VoicesOpen();

// A voice with a copy of the samples in the device's format; -1 when the
// voices are closed, the format is not 8- or 16-bit PCM in one or two
// channels at 100 to 200000 samples a second, or there are no samples.
int CreateVoice(const WaveFormat& format, const void* samples, uint32_t size);
// Plays the voice once from its first sample, cutting short a play of the
// same voice that is still sounding. Nothing for a voice that does not exist.
void PlayVoice(int voice);
void StopVoice(int voice);
void CloseVoice(int voice);

// Observers for tests.
int VoiceCount();
bool IsVoicePlaying(int voice);
int VoiceFrames(int voice);  // length in device frames
int VoicePeak(int voice);    // largest sample magnitude, on a 16-bit scale
// Every play of an existing voice is logged; the first voicePlayLogCapacity
// since the last clear are kept in order.
constexpr int voicePlayLogCapacity = 256;
int VoicePlayCount();
int VoicePlayLogged(int index);  // the voice of play number index, -1 when not kept
void ClearVoicePlayLog();

}  // namespace plat
