#include "platform/SongSynthesizer.h"

#include <fluidsynth.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>

namespace plat {
namespace {

constexpr uint64_t kindHashStart = 14695981039346656037u;  // 64-bit FNV-1a
constexpr uint64_t kindHashPrime = 1099511628211u;
constexpr uint8_t numberMark = '#';

bool routed = false;
// The library logs from the loader's, the audio and the game's thread.
std::mutex messagesLock;
std::array<uint64_t, synthesizerMessageKinds> printedKinds{};
int printedCount = 0;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The message's text with each run of digits taken as one mark.
uint64_t MessageKind(const char* message) {
    uint64_t hash = kindHashStart;
    for (const char* at = message; *at != '\0'; ++at) {
        uint8_t byte = static_cast<uint8_t>(*at);
        if (IsDigit(*at)) {
            while (IsDigit(at[1])) ++at;
            byte = numberMark;
        }
        hash = (hash ^ byte) * kindHashPrime;
    }
    return hash;
}

const char* LevelPrefix(int level) {
    switch (level) {
    case FLUID_PANIC: return "panic: ";
    case FLUID_ERR: return "error: ";
    case FLUID_WARN: return "warning: ";
    default: return "";
    }
}

void LogMessage(int level, const char* message, void*) { PrintSynthesizerMessage(level, message); }

}  // namespace

void RouteSynthesizerMessages() {
    if (routed) return;
    routed = true;
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, LogMessage, nullptr);
    }
}

void BeginSynthesizerMessagesOfSong() {
    std::lock_guard<std::mutex> hold(messagesLock);
    printedCount = 0;
}

void PrintSynthesizerMessage(int level, const char* message) {
    if (level == FLUID_DBG || message == nullptr) return;
    const uint64_t kind = MessageKind(message);
    std::lock_guard<std::mutex> hold(messagesLock);
    for (int i = 0; i < printedCount; ++i) {
        if (printedKinds[i] == kind) return;
    }
    if (printedCount == synthesizerMessageKinds) return;
    printedKinds[printedCount++] = kind;
    std::fprintf(stderr, "fluidsynth: %s%s\n", LevelPrefix(level), message);
}

}  // namespace plat
