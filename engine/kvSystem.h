// Frame clock, key polling, mouse words, cursor clip, error box, formatting
// and the program directory.
#pragma once
#include <cstdint>

using KeyState = int;  // 0 up, 1 pressed, 3 held, 2 released

extern float frameDelta;  // seconds since the previous accepted frame, whole milliseconds
extern int vsyncEnabled;

extern int lastKey;
extern uint16_t mouseX;
extern uint16_t mouseY;
extern int leftButtonDown;
extern int rightButtonDown;

namespace kvSystem {

int SetFrameRate(int fps);
int FrameReady();
void SetVSync(int on);

void PollKey(int virtualKey, KeyState* state);
void ClipCursorRect(int left, int top, int right, int bottom);
void ClipCursorToScreen();
void UnclipCursor();
int ResetInputModes();

int ErrorBox(const char* context, const char* message, int code);
void Beep();
int Format(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
int FormatCommand(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
const char* ExeDirectory();

}  // namespace kvSystem

constexpr int formatBufferSize = 32;
constexpr int commandBufferSize = 256;
