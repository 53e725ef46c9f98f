#include <cstdarg>
#include <cstdio>

#include "engine/kvSystem.h"

namespace {

// A bounded format: an over-long result is cut at the buffer's end, never
// written past it.
int FormatInto(char* buffer, int size, const char* format, va_list arguments) {
    const int length = std::vsnprintf(buffer, static_cast<size_t>(size), format, arguments);
    if (length < 0) {
        buffer[0] = '\0';
        return -1;
    }
    return length < size ? length : size - 1;
}

}  // namespace

int kvSystem::Format(char* buffer, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = FormatInto(buffer, formatBufferSize, format, arguments);
    va_end(arguments);
    return length;
}

int kvSystem::FormatCommand(char* buffer, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = FormatInto(buffer, commandBufferSize, format, arguments);
    va_end(arguments);
    return length;
}
