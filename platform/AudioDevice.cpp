#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/SongSynthesizer.h"

namespace plat {
namespace {

constexpr int requestedRate = 44100;
constexpr int requestedChannels = 2;
constexpr int chunkFrames = 1024;  // about 23 ms: short enough for an effect to start at once

int references = 0;
AudioDeviceFormat formatInUse = {requestedRate, AUDIO_S16SYS, requestedChannels};

}  // namespace

bool AcquireAudioDevice() {
    if (references > 0) {
        ++references;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(requestedRate, AUDIO_S16SYS, requestedChannels, chunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = requestedRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = requestedChannels;
    Mix_QuerySpec(&rate, &format, &channels);
    formatInUse = AudioDeviceFormat{rate, format, channels};
    references = 1;
    // The songs' bank takes over a tenth of a second to read: it is read
    // beside the game once its first frames are on screen, rather than when
    // the first song opens.
    PrepareSongSynthesizer();
    return true;
}

void ReleaseAudioDevice() {
    if (references == 0) return;
    if (--references > 0) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDeviceFormat AudioDeviceFormatInUse() { return formatInUse; }

}  // namespace plat
