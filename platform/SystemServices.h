// Message box, beep and the running program's directory.
#pragma once
#include <cstddef>

namespace plat {

// A sink sees every box instead of the screen (tests replace it).
using MessageBoxSink = void (*)(const char* title, const char* text);
void SetMessageBoxSink(MessageBoxSink sink);
// A modal warning box over the main window. Every box is also written to
// standard error; without a display it is not shown and does not block.
void ShowMessageBox(const char* title, const char* text);

void Beep();
int BeepCount();

// Directory of the running program file, with a trailing '/'. Returns false
// (and an empty string) when it does not fit.
bool ProgramDirectory(char* buffer, size_t size);

}  // namespace plat
