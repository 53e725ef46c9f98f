#include "tools/voltern-sim/SimText.h"

#include <cstdio>
#include <cstring>

const char* ShowInputText(const char* text, char* shown, size_t shownSize) {
    constexpr char cut[] = "...";
    size_t used = 0;  // room for the cut mark and the NUL is always kept
    for (const char* at = text; *at != '\0'; ++at) {
        const unsigned char byte = static_cast<unsigned char>(*at);
        char piece[5];
        if (byte == '\\') {
            std::snprintf(piece, sizeof piece, "\\\\");
        } else if (byte >= 0x20 && byte < 0x7F) {
            std::snprintf(piece, sizeof piece, "%c", byte);
        } else {
            std::snprintf(piece, sizeof piece, "\\x%02x", byte);
        }
        const size_t length = std::strlen(piece);
        if (used + length + sizeof cut > shownSize) {
            std::snprintf(shown + used, shownSize - used, "%s", cut);
            return shown;
        }
        std::memcpy(shown + used, piece, length);
        used += length;
    }
    shown[used] = '\0';
    return shown;
}
