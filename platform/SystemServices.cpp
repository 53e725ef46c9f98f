#include "platform/SystemServices.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/PlatformInternal.h"
#include "platform/Window.h"

namespace plat {
namespace {

MessageBoxSink messageBoxSink = nullptr;
int beepCount = 0;

}  // namespace

void SetMessageBoxSink(MessageBoxSink sink) { messageBoxSink = sink; }

void ShowMessageBox(const char* title, const char* text) {
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (messageBoxSink != nullptr) {
        messageBoxSink(title, text);
        return;
    }
    if (IsHeadless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, text, MainSdlWindow());
}

void Beep() {
    ++beepCount;
    if (isatty(STDERR_FILENO)) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

int BeepCount() { return beepCount; }

bool ProgramDirectory(char* buffer, size_t size) {
    if (size == 0) return false;
    buffer[0] = '\0';
    const ssize_t length = readlink("/proc/self/exe", buffer, size - 1);
    if (length <= 0 || static_cast<size_t>(length) >= size - 1) {
        buffer[0] = '\0';
        return false;
    }
    buffer[length] = '\0';
    char* slash = std::strrchr(buffer, '/');
    if (slash == nullptr) {
        buffer[0] = '\0';
        return false;
    }
    slash[1] = '\0';
    return true;
}

}  // namespace plat
