#include "platform/Sequencer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/MidiFile.h"

namespace plat {
namespace {

// The bank is chosen here, not left to whatever the system calls its default.
constexpr const char* soundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* openPrefix = "open \"";
constexpr const char* openSuffix = "\" type sequencer alias midi";
constexpr size_t maximumSongBytes = 16 * 1024 * 1024;

bool songOpen = false;
Mix_Music* song = nullptr;
uint8_t* songBytes = nullptr;  // the file, kept while the song is open
int deviceFrameBytes = 4;

// A song ends when its last event has played, as the file's own timing
// says: the synthesizer would otherwise keep it going for its notes' and
// its reverb's tails, which would put a gap into every loop. The mixer's
// own end of the song (after those tails) still counts if it comes first.
//
// Set while a play may still reach its natural end. The mixer's finish
// hook runs for a halt too (on this thread); a halt clears this first, so
// only a natural end (on the audio thread) finds it set.
std::atomic<bool> notifyArmed{false};
std::atomic<bool> songReachedEnd{false};
std::atomic<uint64_t> songEndFrame{0};
std::atomic<uint64_t> songFramesPlayed{0};

std::array<std::array<char, sequencerCommandLength>, sequencerLogCapacity> commandLog{};
int logCount = 0;

void PostEndNotice() {
    if (!notifyArmed.exchange(false)) return;
    songReachedEnd.store(true);
    PostMessage(msgSequencerNotify, sequencerNotifySuccessful, 0);
}

// Audio thread, after each mix: counts the frames the song has sounded.
void CountSongFrames(void*, Uint8*, int bytes) {
    if (!notifyArmed.load() || Mix_PlayingMusic() == 0) return;
    const uint64_t played = songFramesPlayed.fetch_add(static_cast<uint64_t>(bytes / deviceFrameBytes)) +
                            static_cast<uint64_t>(bytes / deviceFrameBytes);
    if (played >= songEndFrame.load()) PostEndNotice();
}

void HaltQuietly() {
    notifyArmed.store(false);
    Mix_HaltMusic();
    songReachedEnd.store(false);
}

// The path of an open command, or false when the command is not one.
bool OpenCommandPath(const char* command, char* path, size_t pathSize) {
    const size_t prefixLength = std::strlen(openPrefix);
    const size_t suffixLength = std::strlen(openSuffix);
    const size_t commandLength = std::strlen(command);
    if (commandLength <= prefixLength + suffixLength) return false;
    if (std::strncmp(command, openPrefix, prefixLength) != 0) return false;
    if (std::strcmp(command + commandLength - suffixLength, openSuffix) != 0) return false;
    const size_t pathLength = commandLength - prefixLength - suffixLength;
    if (pathLength >= pathSize) return false;
    std::memcpy(path, command + prefixLength, pathLength);
    path[pathLength] = '\0';
    return true;
}

int OpenSong(const char* command) {
    char path[sequencerCommandLength];
    if (!OpenCommandPath(command, path, sizeof path)) return sequencerUnknownCommand;
    if (songOpen) return sequencerAlreadyOpen;

    size_t size = 0;
    uint8_t* bytes = ReadWholeFile(path, maximumSongBytes, &size);
    const MidiSongLength length = bytes != nullptr ? MeasureMidiSong(bytes, size) : MidiSongLength{};
    if (!length.whole || !AcquireAudioDevice()) {
        std::free(bytes);
        return sequencerCannotOpen;
    }
    Mix_SetSoundFonts(soundFontPath);
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1);
    if (music == nullptr) {
        ReleaseAudioDevice();
        std::free(bytes);
        return sequencerCannotOpen;
    }
    const AudioDeviceFormat device = AudioDeviceFormatInUse();
    deviceFrameBytes = device.channels * static_cast<int>(SDL_AUDIO_BITSIZE(device.format) / 8);
    const uint64_t rate = static_cast<uint64_t>(device.rate);
    const bool measurable = length.known && length.microseconds < UINT64_MAX / rate;
    songEndFrame.store(measurable ? length.microseconds * rate / 1000000u : UINT64_MAX);
    Mix_HookMusicFinished(PostEndNotice);
    Mix_SetPostMix(CountSongFrames, nullptr);
    song = music;
    songBytes = bytes;
    songOpen = true;
    return sequencerOk;
}

int CloseSong() {
    HaltQuietly();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(song);
    std::free(songBytes);
    song = nullptr;
    songBytes = nullptr;
    songOpen = false;
    ReleaseAudioDevice();
    return sequencerOk;
}

int PlaySong() {
    HaltQuietly();
    songFramesPlayed.store(0);
    notifyArmed.store(true);
    if (Mix_PlayMusic(song, 0) != 0) {
        notifyArmed.store(false);
        return sequencerCannotPlay;
    }
    return sequencerOk;
}

void Reply(char* reply, int replySize, const char* text) {
    if (reply != nullptr && replySize > 0) std::snprintf(reply, static_cast<size_t>(replySize), "%s", text);
}

void Log(const char* command) {
    if (logCount < sequencerLogCapacity) std::snprintf(commandLog[logCount].data(), sequencerCommandLength, "%s", command);
    ++logCount;
}

}  // namespace

int SendSequencerCommand(const char* command, char* reply, int replySize) {
    Reply(reply, replySize, "");
    if (command == nullptr) return sequencerUnknownCommand;
    Log(command);
    if (std::strncmp(command, openPrefix, std::strlen(openPrefix)) == 0) return OpenSong(command);

    const bool seek = std::strcmp(command, "seek midi to start") == 0;
    const bool play = std::strcmp(command, "play midi notify") == 0;
    const bool stop = std::strcmp(command, "stop midi") == 0;
    const bool close = std::strcmp(command, "close midi") == 0;
    const bool status = std::strcmp(command, "status midi mode") == 0;
    if (!seek && !play && !stop && !close && !status) return sequencerUnknownCommand;
    if (!songOpen) return sequencerNoSong;

    if (close) return CloseSong();
    if (play) return PlaySong();
    if (status) {
        const bool playing = Mix_PlayingMusic() != 0 && !songReachedEnd.load();
        Reply(reply, replySize, playing ? "playing" : "stopped");
        return sequencerOk;
    }
    // Seek and stop both leave the song stopped; the next play starts it from
    // its beginning, the only position the game ever seeks to.
    HaltQuietly();
    return sequencerOk;
}

int SequencerLogCount() { return logCount; }

const char* SequencerLogEntry(int index) {
    return index >= 0 && index < logCount && index < sequencerLogCapacity ? commandLog[index].data() : "";
}

void ClearSequencerLog() { logCount = 0; }

}  // namespace plat
