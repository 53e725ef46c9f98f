#include "tools/voltern-sim/SimNumbers.h"

#include <cerrno>
#include <cstdlib>

namespace {

// The first character after the digits that start `text`.
const char* SkipDigits(const char* text) {
    while (*text >= '0' && *text <= '9') ++text;
    return text;
}

}  // namespace

bool ReadWholeNumber(const char* text, long long low, long long high, long long* value) {
    const char* digits = text[0] == '-' ? text + 1 : text;
    const char* end = SkipDigits(digits);
    if (end == digits || *end != '\0') return false;
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || number < low || number > high) return false;
    *value = number;
    return true;
}

bool ReadDecimalNumber(const char* text, double low, double high, double* value) {
    const char* digits = text[0] == '-' ? text + 1 : text;
    const char* end = SkipDigits(digits);
    if (end == digits) return false;
    if (*end == '.') {
        const char* fraction = end + 1;
        end = SkipDigits(fraction);
        if (end == fraction) return false;
    }
    if (*end != '\0') return false;
    // Plain digits always convert; too many of them give infinity, which no
    // range holds.
    const double number = std::strtod(text, nullptr);
    if (!(number >= low && number <= high)) return false;
    *value = number;
    return true;
}
