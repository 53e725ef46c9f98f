#include "platform/Voices.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "platform/AudioDevice.h"

namespace plat {
namespace {

// A voice plays on the mixer channel of its own index.
struct Voice {
    Mix_Chunk* chunk;  // nullptr: the voice does not exist
    Uint8* samples;    // device-format samples the chunk points into
    int frames;
    int peak;
};

constexpr int minimumRate = 100;
constexpr int maximumRate = 200000;

bool voicesOpen = false;
std::array<Voice, maxVoices> voices{};
int channelsAllocated = 0;
std::array<int, voicePlayLogCapacity> playLog{};
int playCount = 0;

bool Exists(int voice) { return voice >= 0 && voice < maxVoices && voices[voice].chunk != nullptr; }

// The SDL format of a PCM wave; 0 when the wave is not one the mixer takes.
SDL_AudioFormat SourceFormat(const WaveFormat& format) {
    if (format.formatTag != waveFormatPcm) return 0;
    if (format.channels < 1 || format.channels > 2) return 0;
    if (format.samplesPerSecond < minimumRate || format.samplesPerSecond > maximumRate) return 0;
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) return 0;
    if (format.bitsPerSample == 8) return AUDIO_U8;  // 8-bit waves are unsigned, 128 is silence
    if (format.bitsPerSample == 16) return AUDIO_S16LSB;
    return 0;
}

int PeakOf(SDL_AudioFormat format, const Uint8* samples, int bytes) {
    // The device is opened in 16-bit samples and may not change that.
    if (format != AUDIO_S16SYS) return 0;
    const Sint16* values = reinterpret_cast<const Sint16*>(samples);
    int peak = 0;
    for (int i = 0; i < bytes / 2; ++i) {
        const int magnitude = values[i] < 0 ? -values[i] : values[i];
        if (magnitude > peak) peak = magnitude;
    }
    return peak;
}

int FirstFreeVoice() {
    for (int i = 0; i < maxVoices; ++i) {
        if (voices[i].chunk == nullptr) return i;
    }
    return -1;
}

}  // namespace

bool OpenVoices() {
    if (voicesOpen) return true;
    if (!AcquireAudioDevice()) return false;
    voicesOpen = true;
    channelsAllocated = Mix_AllocateChannels(0);
    return true;
}

void CloseVoices() {
    if (!voicesOpen) return;
    for (int i = 0; i < maxVoices; ++i) CloseVoice(i);
    Mix_AllocateChannels(0);
    channelsAllocated = 0;
    voicesOpen = false;
    ReleaseAudioDevice();
}

bool VoicesOpen() { return voicesOpen; }

int CreateVoice(const WaveFormat& format, const void* samples, uint32_t size) {
    if (!voicesOpen || samples == nullptr) return -1;
    const SDL_AudioFormat sourceFormat = SourceFormat(format);
    if (sourceFormat == 0) return -1;
    // Whole frames only; a stray byte at the end is no sample.
    const uint32_t wholeBytes = size - size % static_cast<uint32_t>(format.blockAlign);
    if (wholeBytes == 0 || wholeBytes > static_cast<uint32_t>(SDL_MAX_SINT32)) return -1;
    const int voice = FirstFreeVoice();
    if (voice < 0) return -1;

    const AudioDeviceFormat device = AudioDeviceFormatInUse();
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, sourceFormat, static_cast<Uint8>(format.channels), format.samplesPerSecond,
                          device.format, static_cast<Uint8>(device.channels), device.rate) < 0) {
        return -1;
    }
    // The conversion works in place in a block big enough for every stage.
    const uint64_t workBytes = static_cast<uint64_t>(wholeBytes) * static_cast<uint64_t>(conversion.len_mult);
    if (workBytes > static_cast<uint64_t>(SDL_MAX_SINT32)) return -1;
    Uint8* converted = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(workBytes)));
    if (converted == nullptr) return -1;
    SDL_memcpy(converted, samples, wholeBytes);
    conversion.buf = converted;
    conversion.len = static_cast<int>(wholeBytes);
    if (SDL_ConvertAudio(&conversion) != 0 || conversion.len_cvt <= 0) {
        SDL_free(converted);
        return -1;
    }
    const int convertedBytes = conversion.len_cvt;

    Mix_Chunk* chunk = Mix_QuickLoad_RAW(converted, static_cast<Uint32>(convertedBytes));
    if (chunk == nullptr) {
        SDL_free(converted);
        return -1;
    }
    if (voice >= channelsAllocated) channelsAllocated = Mix_AllocateChannels(voice + 1);
    Mix_Volume(voice, MIX_MAX_VOLUME);
    const int frameBytes = device.channels * static_cast<int>(SDL_AUDIO_BITSIZE(device.format) / 8);
    voices[voice] = Voice{chunk, converted, convertedBytes / frameBytes, PeakOf(device.format, converted, convertedBytes)};
    return voice;
}

void PlayVoice(int voice) {
    if (!Exists(voice)) return;
    if (playCount < voicePlayLogCapacity) playLog[playCount] = voice;
    ++playCount;
    // On its own channel a play replaces whatever the channel was playing.
    Mix_PlayChannel(voice, voices[voice].chunk, 0);
}

void StopVoice(int voice) {
    if (Exists(voice)) Mix_HaltChannel(voice);
}

void CloseVoice(int voice) {
    if (!Exists(voice)) return;
    Mix_HaltChannel(voice);
    Mix_FreeChunk(voices[voice].chunk);
    SDL_free(voices[voice].samples);
    voices[voice] = Voice{};
}

int VoiceCount() {
    int count = 0;
    for (const Voice& voice : voices) count += voice.chunk != nullptr ? 1 : 0;
    return count;
}

bool IsVoicePlaying(int voice) { return Exists(voice) && Mix_Playing(voice) != 0; }

int VoiceFrames(int voice) { return Exists(voice) ? voices[voice].frames : 0; }

int VoicePeak(int voice) { return Exists(voice) ? voices[voice].peak : 0; }

int VoicePlayCount() { return playCount; }

int VoicePlayLogged(int index) { return index >= 0 && index < playCount && index < voicePlayLogCapacity ? playLog[index] : -1; }

void ClearVoicePlayLog() { playCount = 0; }

}  // namespace plat
