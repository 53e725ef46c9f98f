// The effects: a fixed table of sounds, each a set of voices holding the same
// samples, played in turn.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/ErrorMessages.h"
#include "engine/WaveFile.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "platform/Voices.h"

int soundEnabled = 0;
SoundSlot soundTable[soundSlotCount];

namespace {

constexpr const char* loadContext = "kvSound::LoadObject";
constexpr int pathBufferSize = 256;

void CloseBuffers(SoundSlot& slot, int count) {
    for (int i = 0; i < count; ++i) {
        plat::StopVoice(slot.buffers[i].voice);
        plat::CloseVoice(slot.buffers[i].voice);
        slot.buffers[i].voice = -1;
    }
}

void ClearBufferReferences() {
    for (SoundSlot& slot : soundTable) {
        for (MixBuffer& buffer : slot.buffers) buffer.voice = -1;
    }
}

}  // namespace

int kvSound::Init() {
    if (!plat::OpenVoices()) {
        soundEnabled = 0;
        return 0;
    }
    ClearBufferReferences();
    soundEnabled = 1;
    return 1;
}

void kvSound::ResetTable() {
    for (SoundSlot& slot : soundTable) slot = SoundSlot{};
}

SoundHandle kvSound::LoadObject(const char* name, int mixes) {
    if (soundEnabled == 0) return -1;
    const long long count = mixes < 0 ? -static_cast<long long>(mixes) : mixes;
    if (count > maxMixes) {
        kvSystem::ErrorBox(loadContext, msgTooManyMixes, 0);
        return -1;
    }
    const int mixCount = static_cast<int>(count);
    int handle = -1;
    for (int i = 0; i < soundSlotCount && handle < 0; ++i) {
        if (soundTable[i].inUse == 0) handle = i;
    }
    if (handle < 0) {
        kvSystem::ErrorBox(loadContext, msgTooManyObjects, 0);
        return -1;
    }
    SoundSlot& slot = soundTable[handle];

    char path[pathBufferSize];
    std::snprintf(path, sizeof path, "%s%s", kvSystem::ExeDirectory(), name);
    uint8_t* format = nullptr;
    uint8_t* samples = nullptr;
    uint32_t formatSize = 0;
    uint32_t sampleSize = 0;
    // There are no wave resources to fall back on: an unreadable file is a
    // missing resource.
    if (kvSound::ReadWaveFile(path, &format, &formatSize, &samples, &sampleSize) != 0) {
        kvSystem::ErrorBox(loadContext, msgNoWave, 0);
        return -1;
    }
    slot.mixCount = mixCount;
    slot.nextMix = 0;
    const plat::WaveFormat waveFormat = DecodeWaveFormat(format);
    for (int i = 0; i < mixCount; ++i) {
        slot.buffers[i].voice = plat::CreateVoice(waveFormat, samples, sampleSize);
        if (slot.buffers[i].voice < 0) {
            // Nothing of a failed load stays behind: the voices made so far
            // and the file's blocks are given back.
            CloseBuffers(slot, i);
            std::free(format);
            std::free(samples);
            kvSystem::ErrorBox(loadContext, msgNoSoundBuffer, 0);
            return -1;
        }
    }
    slot.inUse = 1;
    std::free(format);
    std::free(samples);
    // Checked only now: the slot keeps the sound, but the caller gets no handle.
    if (std::strlen(name) > soundNameLength) {
        kvSystem::ErrorBox(loadContext, msgNameTooLong, 0);
        return -1;
    }
    std::snprintf(slot.name, sizeof slot.name, "%s", name);
    return handle;
}

void kvSound::Play(SoundHandle sound, int mix) {
    if (soundEnabled == 0 || sound == -1) return;
    if (sound < 0 || sound >= soundSlotCount || mix != -1) return;
    SoundSlot& slot = soundTable[sound];
    if (slot.mixCount < 1 || slot.nextMix >= slot.mixCount) return;
    const int voice = slot.buffers[slot.nextMix].voice;
    plat::StopVoice(voice);
    plat::PlayVoice(voice);
    slot.nextMix = slot.nextMix + 1 == slot.mixCount ? 0 : slot.nextMix + 1;
}

void kvSound::Release() {
    if (soundEnabled != 1) return;
    for (SoundSlot& slot : soundTable) {
        if (slot.inUse == 1) CloseBuffers(slot, slot.mixCount);
    }
    plat::CloseVoices();
    soundEnabled = 0;
}
