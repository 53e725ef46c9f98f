#include "tools/voltern-sim/SimScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/Messages.h"
#include "tools/voltern-sim/SimNumbers.h"
#include "tools/voltern-sim/SimText.h"

namespace {

struct NamedKey {
    const char* name;
    int code;
};

constexpr NamedKey namedKeys[] = {
    {"ESC", 0x1B},   {"ENTER", 0x0D}, {"SPACE", 0x20}, {"LEFT", 0x25}, {"UP", 0x26},  {"RIGHT", 0x27},
    {"DOWN", 0x28},  {"SHIFT", 0x10}, {"CTRL", 0x11},  {"ALT", 0x12},  {"TAB", 0x09}, {"BACKSPACE", 0x08},
};

struct ButtonWord {
    const char* word;
    int kind;
};

constexpr ButtonWord buttonWords[] = {
    {"ldown", plat::msgLButtonDown},      {"lup", plat::msgLButtonUp},          {"rdown", plat::msgRButtonDown},
    {"rup", plat::msgRButtonUp},          {"ldouble", plat::msgLButtonDblClk}, {"rdouble", plat::msgRButtonDblClk},
    {"close", plat::msgClose},
};

bool Add(SimScript* script, int frame, int kind, uint32_t wParam, uint32_t lParam) {
    if (script->count == simEventCapacity) return false;
    script->events[script->count++] = SimEvent{frame, kind, wParam, lParam};
    return true;
}

// The line's problem, if any, goes to `problem` (a message without the line
// number).
bool ParseLine(char* line, SimScript* script, char* problem, size_t problemSize) {
    char shown[96];  // a word of the line, as the message shows it
    char* hash = std::strchr(line, '#');
    if (hash != nullptr) *hash = '\0';
    char* save = nullptr;
    const char* frameText = strtok_r(line, " \t\r", &save);
    if (frameText == nullptr) return true;  // blank line
    long long frame = 0;
    if (!ReadWholeNumber(frameText, 0, simLastFrame, &frame)) {
        std::snprintf(problem, problemSize, "a frame number from 0 to %d comes first, not '%s'", simLastFrame,
                      ShowInputText(frameText, shown, sizeof shown));
        return false;
    }
    const char* word = strtok_r(nullptr, " \t\r", &save);
    const char* first = strtok_r(nullptr, " \t\r", &save);
    const char* second = strtok_r(nullptr, " \t\r", &save);
    const char* third = strtok_r(nullptr, " \t\r", &save);
    if (word == nullptr) {
        std::snprintf(problem, problemSize, "an event follows the frame number");
        return false;
    }
    const int f = static_cast<int>(frame);
    const char* extra = nullptr;  // the first word after the event's own
    bool added = true;
    if (std::strcmp(word, "down") == 0 || std::strcmp(word, "up") == 0 || std::strcmp(word, "press") == 0) {
        const int key = first != nullptr ? SimKeyCode(first) : 0;
        if (key == 0) {
            if (first == nullptr) {
                std::snprintf(problem, problemSize, "%s takes a key", word);
            } else {
                std::snprintf(problem, problemSize, "unknown key '%s'", ShowInputText(first, shown, sizeof shown));
            }
            return false;
        }
        extra = second;
        if (extra == nullptr) {
            if (word[0] == 'u') {
                added = Add(script, f, plat::msgKeyUp, key, 0);
            } else {
                added = Add(script, f, plat::msgKeyDown, key, 0) &&
                        (word[0] == 'd' || Add(script, f + 1, plat::msgKeyUp, key, 0));
            }
        }
    } else if (std::strcmp(word, "move") == 0) {
        long long x = 0;
        long long y = 0;
        if (first == nullptr || second == nullptr || !ReadWholeNumber(first, -32768, 32767, &x) ||
            !ReadWholeNumber(second, -32768, 32767, &y)) {
            std::snprintf(problem, problemSize, "move takes x and y, whole numbers from -32768 to 32767");
            return false;
        }
        extra = third;
        if (extra == nullptr) {
            added = Add(script, f, plat::msgMouseMove, 0, plat::PackPoint(static_cast<int>(x), static_cast<int>(y)));
        }
    } else {
        const ButtonWord* button = nullptr;
        for (const ButtonWord& candidate : buttonWords) {
            if (std::strcmp(word, candidate.word) == 0) button = &candidate;
        }
        if (button == nullptr) {
            std::snprintf(problem, problemSize, "unknown event '%s'", ShowInputText(word, shown, sizeof shown));
            return false;
        }
        extra = first;
        if (extra == nullptr) added = Add(script, f, button->kind, 0, 0);
    }
    if (extra != nullptr) {
        std::snprintf(problem, problemSize, "'%s' follows the event", ShowInputText(extra, shown, sizeof shown));
        return false;
    }
    if (!added) std::snprintf(problem, problemSize, "too many events");
    return added;
}

}  // namespace

int SimKeyCode(const char* name) {
    const size_t length = std::strlen(name);
    if (length == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    if (length == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
    if (length > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        // Hex digits only: strtol alone would also take a sign or a second "0x".
        if (std::strspn(name + 2, "0123456789abcdefABCDEF") != length - 2) return 0;
        const long code = std::strtol(name + 2, nullptr, 16);
        return code > 0 && code < 256 ? static_cast<int>(code) : 0;
    }
    long long number = 0;
    if ((name[0] == 'F' || name[0] == 'f') && ReadWholeNumber(name + 1, 1, 12, &number)) {
        return 0x70 + static_cast<int>(number) - 1;
    }
    for (const NamedKey& key : namedKeys) {
        if (strcasecmp(key.name, name) == 0) return key.code;
    }
    return 0;
}

bool ParseSimScript(const char* text, size_t length, SimScript* script, char* error, int errorSize) {
    script->count = 0;
    int lineNumber = 0;
    size_t at = 0;
    while (at < length) {
        const char* cursor = text + at;
        const void* newline = std::memchr(cursor, '\n', length - at);
        const size_t lineLength =
            newline != nullptr ? static_cast<size_t>(static_cast<const char*>(newline) - cursor) : length - at;
        char line[512];
        char problem[160];
        ++lineNumber;
        if (lineLength >= sizeof line) {
            std::snprintf(error, static_cast<size_t>(errorSize), "line %d: too long", lineNumber);
            return false;
        }
        if (std::memchr(cursor, '\0', lineLength) != nullptr) {
            std::snprintf(error, static_cast<size_t>(errorSize), "line %d: a NUL byte", lineNumber);
            return false;
        }
        std::memcpy(line, cursor, lineLength);
        line[lineLength] = '\0';
        if (!ParseLine(line, script, problem, sizeof problem)) {
            std::snprintf(error, static_cast<size_t>(errorSize), "line %d: %s", lineNumber, problem);
            return false;
        }
        at += lineLength;
        if (at < length) ++at;  // the newline
    }
    return true;
}
