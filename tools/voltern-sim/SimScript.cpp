#include "tools/voltern-sim/SimScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/Messages.h"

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

bool ParseLine(char* line, SimScript* script, const char** problem) {
    char* hash = std::strchr(line, '#');
    if (hash != nullptr) *hash = '\0';
    char* save = nullptr;
    const char* frameText = strtok_r(line, " \t\r", &save);
    if (frameText == nullptr) return true;  // blank line
    char* end = nullptr;
    const long frame = std::strtol(frameText, &end, 10);
    if (*end != '\0' || frame < 0) {
        *problem = "a frame number comes first";
        return false;
    }
    const char* word = strtok_r(nullptr, " \t\r", &save);
    const char* first = strtok_r(nullptr, " \t\r", &save);
    const char* second = strtok_r(nullptr, " \t\r", &save);
    if (word == nullptr) {
        *problem = "an event follows the frame number";
        return false;
    }
    *problem = "too many events";
    const int f = static_cast<int>(frame);
    if (std::strcmp(word, "down") == 0 || std::strcmp(word, "up") == 0 || std::strcmp(word, "press") == 0) {
        const int key = first != nullptr ? SimKeyCode(first) : 0;
        if (key == 0) {
            *problem = "unknown key";
            return false;
        }
        if (word[0] == 'u') return Add(script, f, plat::msgKeyUp, key, 0);
        if (!Add(script, f, plat::msgKeyDown, key, 0)) return false;
        return word[0] == 'd' || Add(script, f + 1, plat::msgKeyUp, key, 0);
    }
    if (std::strcmp(word, "move") == 0) {
        if (first == nullptr || second == nullptr) {
            *problem = "move takes x and y";
            return false;
        }
        return Add(script, f, plat::msgMouseMove, 0, plat::PackPoint(std::atoi(first), std::atoi(second)));
    }
    for (const ButtonWord& button : buttonWords) {
        if (std::strcmp(word, button.word) == 0) return Add(script, f, button.kind, 0, 0);
    }
    *problem = "unknown event";
    return false;
}

}  // namespace

int SimKeyCode(const char* name) {
    const size_t length = std::strlen(name);
    if (length == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    if (length == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
    if (length > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char* end = nullptr;
        const long code = std::strtol(name + 2, &end, 16);
        return (*end == '\0' && code > 0 && code < 256) ? static_cast<int>(code) : 0;
    }
    if ((name[0] == 'F' || name[0] == 'f') && length >= 2 && length <= 3) {
        const int number = std::atoi(name + 1);
        if (number >= 1 && number <= 12) return 0x70 + number - 1;
    }
    for (const NamedKey& key : namedKeys) {
        if (strcasecmp(key.name, name) == 0) return key.code;
    }
    return 0;
}

bool ParseSimScript(const char* text, SimScript* script, char* error, int errorSize) {
    script->count = 0;
    int lineNumber = 0;
    const char* cursor = text;
    while (*cursor != '\0') {
        const char* newline = std::strchr(cursor, '\n');
        const size_t length = newline != nullptr ? static_cast<size_t>(newline - cursor) : std::strlen(cursor);
        char line[512];
        ++lineNumber;
        if (length >= sizeof line) {
            std::snprintf(error, static_cast<size_t>(errorSize), "line %d: too long", lineNumber);
            return false;
        }
        std::memcpy(line, cursor, length);
        line[length] = '\0';
        const char* problem = nullptr;
        if (!ParseLine(line, script, &problem)) {
            std::snprintf(error, static_cast<size_t>(errorSize), "line %d: %s", lineNumber, problem);
            return false;
        }
        cursor += length;
        if (*cursor == '\n') ++cursor;
    }
    return true;
}
