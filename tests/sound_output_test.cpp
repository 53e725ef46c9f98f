#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/kvSound.h"
#include "tests/Headless.h"
#include "tests/SoundFixtures.h"

namespace {

// Runs `play` with the audio device writing to a file instead of a sound
// card, waits for the song it starts to end, and returns the loudest 16-bit
// sample written.
template <typename Play>
int LoudestSampleWritten(const char* label, Play play) {
    char outputPath[128];
    std::snprintf(outputPath, sizeof outputPath, "/tmp/voltern-sound-%d-%s.raw", static_cast<int>(getpid()), label);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", outputPath, 1);
    StartHeadless();
    kvSound::ResetMidi();
    const int enabled = kvSound::Init();
    kvSound::ResetTable();
    if (enabled == 1) {
        play();
        PumpMessagesUntil("the song to end and close", [] { return midiOpen == 0; });
    }
    kvSound::StopMidi();
    kvSound::Release();  // closes the device, and with it the file
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(enabled, 1) << label;

    int loudest = 0;
    FILE* file = std::fopen(outputPath, "rb");
    if (file == nullptr) return -1;
    int16_t samples[4096];
    size_t count = 0;
    while ((count = std::fread(samples, sizeof samples[0], 4096, file)) > 0) {
        for (size_t i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    std::fclose(file);
    std::remove(outputPath);
    return loudest;
}

// The device mixes 16-bit stereo; a silent song bounds the time the effect
// gets, an audible one is heard on its own, and the silent song alone writes
// silence, so each sound is shown to reach the output by itself.
TEST(SoundOutput, EffectsAndSongsReachTheAudioDevice) {
    const std::string silent = WriteTestFile("SILENT.MID", ShortSong(300, false));
    const std::string audible = WriteTestFile("NOTE.MID", ShortSong(300, true));

    const int silence = LoudestSampleWritten("silence", [&] { kvSound::PlayMidi(silent.c_str(), 0); });
    const int effect = LoudestSampleWritten("effect", [&] {
        kvSound::Play(kvSound::LoadObject("SOUND/SHOT.WAV", 1), -1);
        kvSound::PlayMidi(silent.c_str(), 0);
    });
    const int song = LoudestSampleWritten("song", [&] { kvSound::PlayMidi(audible.c_str(), 0); });
    RemoveTestFile("SILENT.MID");
    RemoveTestFile("NOTE.MID");

    EXPECT_LT(silence, 50);  // the synthesizer dithers by a step or so
    EXPECT_GT(effect, 2000);
    EXPECT_GT(song, 500);
}

}  // namespace
