// Files and waits shared by the sound tests: wave and MIDI files written by
// the test into a folder of its own beside the test program, and a pump of
// the message queue for what the audio thread posts.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/Frame.h"
#include "engine/kvSystem.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/SongSynthesizer.h"

// A file's bytes, built piece by piece.
struct FileBytes {
    std::string bytes;

    FileBytes& Text(const char* text) {
        bytes.append(text, std::strlen(text));
        return *this;
    }
    FileBytes& U16(uint32_t value) {
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
        return *this;
    }
    FileBytes& U32(uint32_t value) {
        U16(value & 0xFFFF);
        return U16(value >> 16);
    }
    FileBytes& Big16(uint32_t value) {
        bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    FileBytes& Big32(uint32_t value) {
        Big16(value >> 16);
        return Big16(value & 0xFFFF);
    }
    FileBytes& Raw(const FileBytes& other) {
        bytes += other.bytes;
        return *this;
    }
    FileBytes& Fill(size_t count, uint8_t value) {
        bytes.append(count, static_cast<char>(value));
        return *this;
    }
    FileBytes& Chunk(const char* id, const FileBytes& body) {
        Text(id).U32(static_cast<uint32_t>(body.bytes.size())).Raw(body);
        if (body.bytes.size() % 2 == 1) Fill(1, 0);
        return *this;
    }
};

// The 16 bytes of a "fmt " chunk.
inline FileBytes FormatFields(int tag, int channels, int rate, int bits) {
    const int blockAlign = channels * bits / 8;
    FileBytes fields;
    fields.U16(tag).U16(channels).U32(rate).U32(rate * blockAlign).U16(blockAlign).U16(bits);
    return fields;
}

// A RIFF "WAVE" form around the given chunks.
inline FileBytes WaveForm(const FileBytes& chunks) {
    FileBytes file;
    file.Text("RIFF").U32(static_cast<uint32_t>(4 + chunks.bytes.size())).Text("WAVE").Raw(chunks);
    return file;
}

inline FileBytes PcmWave(int channels, int rate, int bits, const FileBytes& samples) {
    FileBytes chunks;
    chunks.Chunk("fmt ", FormatFields(1, channels, rate, bits)).Chunk("data", samples);
    return WaveForm(chunks);
}

// A folder of this test process's own beside the program, where kvSound
// looks for its files.
inline const char* SoundTestFolder() {
    static char name[64];
    std::snprintf(name, sizeof name, "sound-test-%d", static_cast<int>(getpid()));
    return name;
}

inline std::string TestFilePath(const char* relativeName) {
    return std::string(kvSystem::ExeDirectory()) + SoundTestFolder() + "/" + relativeName;
}

// Writes <folder>/<relativeName> and returns the name kvSound loads it by.
inline std::string WriteTestFile(const char* relativeName, const FileBytes& content) {
    const std::string folder = std::string(kvSystem::ExeDirectory()) + SoundTestFolder();
    mkdir(folder.c_str(), 0755);
    FILE* file = std::fopen(TestFilePath(relativeName).c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(content.bytes.data(), 1, content.bytes.size(), file);
        std::fclose(file);
    }
    return std::string(SoundTestFolder()) + "/" + relativeName;
}

inline void RemoveTestFile(const char* relativeName) {
    std::remove(TestFilePath(relativeName).c_str());
    rmdir((std::string(kvSystem::ExeDirectory()) + SoundTestFolder()).c_str());
}

// A one-track MIDI file at 120 beats a minute (480 ticks a beat, so a tick
// is about a millisecond) that lasts `ticks`; with a note, it is a piano C
// sounding for the whole song, else silence.
inline FileBytes ShortSong(int ticks, bool withNote) {
    FileBytes track;
    track.bytes += std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7);  // tempo: 500000 us a beat
    // The length as a variable-length number: seven bits a byte, the last
    // byte's top bit clear.
    std::string length(1, static_cast<char>(ticks & 0x7F));
    for (int rest = ticks >> 7; rest > 0; rest >>= 7) length.insert(length.begin(), static_cast<char>(0x80 | (rest & 0x7F)));
    if (withNote) {
        track.bytes += std::string("\x00\xC0\x00\x00\x90\x3C\x7F", 7);
        track.bytes += length + std::string("\x80\x3C\x40\x00\xFF\x2F\x00", 7);
    } else {
        track.bytes += length + std::string("\xFF\x2F\x00", 3);
    }
    FileBytes file;
    file.Text("MThd").Big32(6).Big16(0).Big16(1).Big16(480);
    file.Text("MTrk").Big32(static_cast<uint32_t>(track.bytes.size())).Raw(track);
    return file;
}

// A wait that reaches this has hung: on a machine with three busy programs
// a core, the longest wait of the sound tests (the bank read, then half a
// second of a song's sound) takes a second or two.
constexpr int hungWaitSeconds = 180;

// Hands waiting messages to the window procedure one at a time, as the loop
// does between frames, until `done` holds, which is asked again after each
// (given the sequencer notices handed on so far, when it takes them): what
// the other threads have done (the bank read, a notice posted, frames
// mixed) decides, never how long they took. A wait that hangs fails the
// test, saying what did not happen and how far the sound got. Returns the
// sequencer notices handed on.
template <typename Done>
int PumpMessagesUntil(const char* awaited, Done done) {
    int notices = 0;
    const auto holds = [&] {
        if constexpr (std::is_invocable_v<Done, int>) {
            return done(notices);
        } else {
            return done();
        }
    };
    const uint64_t start = plat::RealCounter();
    const uint64_t hung = plat::RealCounterFrequency() * hungWaitSeconds;
    while (!holds()) {
        if (plat::RealCounter() - start >= hung) {
            const char* bank = plat::SongBankReady()            ? "read"
                               : plat::SongSynthesizerUsable() ? "not read yet"
                                                                : "failed";
            ADD_FAILURE() << "waited " << hungWaitSeconds << " s for " << awaited << ", which did not happen (song bank "
                          << bank << ", " << plat::SongFramesMixed() << " song frames mixed)";
            break;
        }
        plat::Message message;
        if (!plat::PeekMessage(&message)) {
            plat::WaitMessageTimeout(10);
            continue;
        }
        if (message.kind == plat::msgSequencerNotify) ++notices;
        if (message.kind != plat::msgQuit) MainWindowProc(message.kind, message.wParam, message.lParam);
    }
    return notices;
}

// Pumps until songs have sounded `seconds` more (at the device's rate) than
// when it was called. Returns the sequencer notices handed on.
inline int PumpUntilSongSounded(const char* awaited, double seconds) {
    const uint64_t frames = static_cast<uint64_t>(seconds * plat::AudioDeviceFormatInUse().rate);
    const uint64_t start = plat::SongFramesMixed();
    return PumpMessagesUntil(awaited, [&] { return plat::SongFramesMixed() - start >= frames; });
}
