#include "platform/SongSynthesizer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/AudioDevice.h"

namespace plat {
namespace {

// The bank is chosen here, not left to whatever the system calls its default.
constexpr const char* bankPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The gain the mixer's own MIDI playback gave a song at full volume, so the
// songs sound as loud as they always have against the effects.
constexpr double songGain = 1.2;
constexpr int scratchFrames = 1024;

enum BankState : int { bankNotStarted, bankLoading, bankReady, bankFailed };

// The synthesizer (and its settings) are written once, by the loading
// thread, with songLock held as it publishes bankReady; nothing else touches
// them before then. Both are kept for the program's life.
std::atomic<int> bankState{bankNotStarted};
std::atomic<int> preparedRate{0};  // the device's, once it has opened
fluid_settings_t* settings = nullptr;
fluid_synth_t* synth = nullptr;
const char* bankInUse = bankPath;  // tests name others; written while no read runs
bool libraryPrepared = false;
// Held by a test to keep a read's outcome back; otherwise always free.
std::mutex bankOutcomeGate;
bool outcomeHeld = false;

// Held by the mix and by every change of the song, so the player is never
// changed while the synthesizer renders. Never held while calling into the
// mixer: the mixer holds its own lock around the mix.
std::mutex songLock;
const uint8_t* songBytes = nullptr;  // nullptr: no song loaded
size_t songSize = 0;
SongProgress songProgress = nullptr;
SongFailure songFailure = nullptr;
bool songStarted = false;            // started and not halted since
fluid_player_t* player = nullptr;    // the started song's, once the bank is ready
uint64_t framesSounded = 0;
std::atomic<uint64_t> framesMixed{0};  // by every play, for tests
int16_t monoScratch[scratchFrames * 2];

// On the game's thread before the first read. The songs render into the
// mixer's music hook: the synthesizer needs no audio driver of its own, and
// settings made with the library's drivers registered would ask SDL for its
// devices on the loader's thread while the game's thread may be closing the
// audio device.
void PrepareSynthesizerLibrary() {
    if (libraryPrepared) return;
    libraryPrepared = true;
    RouteSynthesizerMessages();
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
}

// At the game's own priority, so that on a busy machine the read gets the
// share of any other program's thread and the first song starts within a
// second: at the lowest priority it got almost nothing beside three busy
// programs a core, and the first song came ten seconds late or more. It
// keeps out of the game's way by when it starts instead: once the first
// frames are on screen (PeekMessage).
void LoadBank(int rate) {
    fluid_settings_t* made = new_fluid_settings();
    fluid_synth_t* madeSynth = nullptr;
    if (made != nullptr) {
        fluid_settings_setnum(made, "synth.sample-rate", rate);
        fluid_settings_setnum(made, "synth.gain", songGain);
        madeSynth = new_fluid_synth(made);
    }
    const bool loaded = madeSynth != nullptr && fluid_synth_sfload(madeSynth, bankInUse, 1) != FLUID_FAILED;
    if (!loaded) {
        if (madeSynth != nullptr) delete_fluid_synth(madeSynth);
        if (made != nullptr) delete_fluid_settings(made);
    }
    std::lock_guard<std::mutex> gate(bankOutcomeGate);
    std::lock_guard<std::mutex> hold(songLock);
    if (loaded) {
        settings = made;
        synth = madeSynth;
    }
    bankState.store(loaded ? bankReady : bankFailed);
    // A song started while the bank was read can never sound: it ends.
    if (!loaded && songStarted) {
        songStarted = false;
        songFailure();
    }
}

// With songLock held and the bank ready: a fresh player for every start, so
// nothing of an earlier play (its position, its tempo) carries over.
bool MakePlayer() {
    player = new_fluid_player(synth);
    if (player == nullptr) return false;
    if (fluid_player_add_mem(player, songBytes, songSize) != FLUID_OK || fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        player = nullptr;
        return false;
    }
    framesSounded = 0;
    return true;
}

// With songLock held: stops the player and releases the notes it left
// sounding. Their tails sound on only if the song starts over.
void DropPlayer() {
    if (player == nullptr) return;
    delete_fluid_player(player);
    player = nullptr;
    fluid_synth_all_notes_off(synth, -1);
}

void RenderAndDrop(int frames) {
    int16_t dropped[2 * 64];
    fluid_synth_write_s16(synth, frames, dropped, 0, 2, dropped, 1, 2);
}

// With songLock held and the bank ready: silences the synthesizer wholly,
// reverb included, and puts every channel back to its defaults, so a new
// song begins as on a synthesizer of its own. The reverb's own reset
// leaves a faint tail of the last song; setting the rate anew (the open
// device's, which a reopened device may have changed) rebuilds the effects'
// delay lines. The renders let the voices' ends and the reset take effect.
void CleanSynthesizer() {
    fluid_synth_all_sounds_off(synth, -1);
    RenderAndDrop(64);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(synth, static_cast<float>(AudioDeviceFormatInUse().rate));
#pragma GCC diagnostic pop
    fluid_synth_system_reset(synth);
    RenderAndDrop(64);
}

// The synthesizer renders stereo; a wider device gets it on its first two
// channels (front left and right), a mono one gets the two averaged.
void Render(int16_t* samples, int frames, int channels) {
    if (channels >= 2) {
        fluid_synth_write_s16(synth, frames, samples, 0, channels, samples, 1, channels);
        return;
    }
    for (int done = 0; done < frames; done += scratchFrames) {
        const int count = frames - done < scratchFrames ? frames - done : scratchFrames;
        fluid_synth_write_s16(synth, count, monoScratch, 0, 2, monoScratch, 1, 2);
        for (int i = 0; i < count; ++i) samples[done + i] = static_cast<int16_t>((monoScratch[2 * i] + monoScratch[2 * i + 1]) / 2);
    }
}

// The mixer's music hook, on the audio thread: the stream arrives silent,
// and the voices are mixed on top afterwards.
void MixSong(void*, Uint8* stream, int bytes) {
    std::lock_guard<std::mutex> hold(songLock);
    if (!songStarted || bankState.load() != bankReady) return;
    if (player == nullptr && !MakePlayer()) {
        songStarted = false;
        songFailure();
        return;
    }
    const AudioDeviceFormat device = AudioDeviceFormatInUse();
    if (device.format != AUDIO_S16SYS || device.channels < 1) return;
    const int frames = bytes / (2 * device.channels);
    Render(reinterpret_cast<int16_t*>(stream), frames, device.channels);
    framesSounded += static_cast<uint64_t>(frames);
    framesMixed.fetch_add(static_cast<uint64_t>(frames));
    songProgress(framesSounded, fluid_player_get_status(player) == FLUID_PLAYER_DONE);
}

}  // namespace

void PrepareSongSynthesizer() {
    if (bankState.load() == bankNotStarted) preparedRate.store(AudioDeviceFormatInUse().rate);
}

void BeginReadingBank() {
    if (bankState.load() != bankNotStarted || preparedRate.load() == 0) return;
    int expected = bankNotStarted;
    if (!bankState.compare_exchange_strong(expected, bankLoading)) return;
    PrepareSynthesizerLibrary();
    // Detached: the synthesizer lives as long as the program, and a program
    // that ends while the bank is still being read has nothing to wait for.
    std::thread(LoadBank, preparedRate.load()).detach();
}

bool SongSynthesizerUsable() { return bankState.load() != bankFailed; }

void LoadSynthesizerSong(const uint8_t* bytes, size_t size, SongProgress progress, SongFailure failure) {
    BeginReadingBank();
    {
        std::lock_guard<std::mutex> hold(songLock);
        songBytes = bytes;
        songSize = size;
        songProgress = progress;
        songFailure = failure;
        songStarted = false;
        if (bankState.load() == bankReady) CleanSynthesizer();
    }
    BeginSynthesizerMessagesOfSong();
    Mix_HookMusic(MixSong, nullptr);
}

void UnloadSynthesizerSong() {
    // Once unhooked, no mix runs any more; the lock is still taken for the
    // memory order with the audio thread.
    Mix_HookMusic(nullptr, nullptr);
    std::lock_guard<std::mutex> hold(songLock);
    DropPlayer();
    songStarted = false;
    songBytes = nullptr;
    songSize = 0;
}

bool StartSynthesizerSong() {
    std::lock_guard<std::mutex> hold(songLock);
    if (songBytes == nullptr) return false;
    DropPlayer();
    const int state = bankState.load();
    songStarted = state != bankFailed && (state != bankReady || MakePlayer());
    return songStarted;
}

void HaltSynthesizerSong() {
    std::lock_guard<std::mutex> hold(songLock);
    DropPlayer();
    songStarted = false;
}

bool SongBankReady() { return bankState.load() == bankReady; }

uint64_t SongFramesMixed() { return framesMixed.load(); }

void ReadSongBankAnew(const char* path) {
    // A read publishes its outcome with songLock held and touches nothing
    // after it: once the outcome is out and the lock taken, it is over.
    while (bankState.load() == bankLoading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> hold(songLock);
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
    bankInUse = path != nullptr ? path : bankPath;
    bankState.store(bankNotStarted);
}

void HoldSongBankOutcome(bool hold) {
    if (hold == outcomeHeld) return;
    outcomeHeld = hold;
    if (hold) {
        bankOutcomeGate.lock();
    } else {
        bankOutcomeGate.unlock();
    }
}

}  // namespace plat
