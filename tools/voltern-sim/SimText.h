// Text from the command line or a script, shown in a message: a terminal
// must never take a byte of it as a control (an escape sequence could clear
// the screen or hide the message).
#pragma once
#include <cstddef>

// Writes `text` as a message shows it into `shown` and returns `shown`:
// printable ASCII as it is, a backslash doubled, every other byte (controls,
// escapes, the bytes of UTF-8) as \xNN; cut short with "..." when `shownSize`
// cannot hold it all (`shownSize` is 1 or more).
const char* ShowInputText(const char* text, char* shown, size_t shownSize);
