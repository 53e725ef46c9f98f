#include "platform/Sequencer.h"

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
#include "platform/SongSynthesizer.h"

namespace plat {
namespace {

constexpr const char* openPrefix = "open \"";
constexpr const char* openSuffix = "\" type sequencer alias midi";
constexpr size_t maximumSongBytes = 16 * 1024 * 1024;
constexpr uint64_t unmeasured = UINT64_MAX;
// However short a song, a play of it sounds for a frame of the game (1/60 s)
// before it can end: the game starts a looping song over on its end notice,
// and a song with nothing to play would otherwise start over on every mix.
constexpr int shortestPlaysPerSecond = 60;

bool songOpen = false;
bool songPlaying = false;      // played and not stopped since
uint8_t* songBytes = nullptr;  // the file, kept while the song is open

// A song ends when its last event has played, as the file's own timing
// says: the synthesizer would otherwise keep it going for its notes' and
// its reverb's tails, which would put a gap into every loop. A song whose
// length cannot be measured (its tempo changes too many to follow, or a
// length of nothing, as a tempo of zero gives) ends when the synthesizer's
// player has played its last event; so does any song whose player gets
// there first.
//
// Set while a play may still reach its natural end; a stop clears it first,
// so only a natural end (found on the audio thread), or a play that cannot
// sound on (the bank failed after it began), posts a notice.
std::atomic<bool> notifyArmed{false};
std::atomic<bool> songReachedEnd{false};
uint64_t songEndFrame = unmeasured;  // written only while no song sounds
uint64_t shortestPlayFrames = 0;

std::array<std::array<char, sequencerCommandLength>, sequencerLogCapacity> commandLog{};
int logCount = 0;

// Audio thread, after each mix of a started song.
void NoteSongProgress(uint64_t framesSounded, bool lastEventPlayed) {
    if (framesSounded < shortestPlayFrames) return;
    if (!lastEventPlayed && framesSounded < songEndFrame) return;
    if (!notifyArmed.exchange(false)) return;
    songReachedEnd.store(true);
    PostMessage(msgSequencerNotify, sequencerNotifySuccessful, 0);
}

// Loader's or audio thread: a started song that cannot sound on has ended,
// though not naturally; the notice says so, and the game lets it be.
void NoteSongFailure() {
    if (!notifyArmed.exchange(false)) return;
    songReachedEnd.store(true);
    PostMessage(msgSequencerNotify, sequencerNotifyFailure, 0);
}

void HaltQuietly() {
    notifyArmed.store(false);
    HaltSynthesizerSong();
    songPlaying = false;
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
    // The synthesizer's player cannot time a song by a time code: it would
    // end at once, and a looping song start over every few frames.
    if (!length.whole || length.timeCode || !AcquireAudioDevice()) {
        std::free(bytes);
        return sequencerCannotOpen;
    }
    if (!SongSynthesizerUsable()) {
        ReleaseAudioDevice();
        std::free(bytes);
        return sequencerCannotOpen;
    }
    const uint64_t rate = static_cast<uint64_t>(AudioDeviceFormatInUse().rate);
    const bool measurable = length.known && length.microseconds > 0 && length.microseconds < UINT64_MAX / rate;
    songEndFrame = measurable ? length.microseconds * rate / 1000000u : unmeasured;
    shortestPlayFrames = rate / shortestPlaysPerSecond;
    LoadSynthesizerSong(bytes, size, NoteSongProgress, NoteSongFailure);
    songBytes = bytes;
    songOpen = true;
    return sequencerOk;
}

int CloseSong() {
    HaltQuietly();
    UnloadSynthesizerSong();
    std::free(songBytes);
    songBytes = nullptr;
    songOpen = false;
    ReleaseAudioDevice();
    return sequencerOk;
}

int PlaySong() {
    HaltQuietly();
    notifyArmed.store(true);
    if (!StartSynthesizerSong()) {
        notifyArmed.store(false);
        return sequencerCannotPlay;
    }
    songPlaying = true;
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
        const bool playing = songPlaying && !songReachedEnd.load();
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
