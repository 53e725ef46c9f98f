// Scripts of timed input for the headless runner.
//
// One event per line; '#' starts a comment. Frame numbers count the frame
// periods since start-up: the events of frame N are posted after the N-th
// frame has run and so are seen by frame N+1 (frame 0: before the first).
//
//   <frame> down <key>     a key goes down (again: an auto-repeat)
//   <frame> up <key>       a key goes up
//   <frame> press <key>    down at <frame>, up one frame later
//   <frame> move <x> <y>   the mouse moves to client coordinates x, y
//   <frame> ldown | lup | rdown | rup | ldouble | rdouble   mouse buttons
//   <frame> close          the window manager asks the window to close
//
// Frame numbers are decimal digits, 0 to simLastFrame; x and y whole numbers,
// -32768 to 32767 (what a mouse message carries). Nothing may follow an
// event's own words but a comment.
//
// Keys: a letter or digit, ESC, ENTER, SPACE, LEFT, UP, RIGHT, DOWN, SHIFT,
// CTRL, ALT, F1..F12, or a virtual-key code written 0xNN.
//
// A script is smaller than simScriptLimit (1 MiB).
#pragma once
#include <cstddef>
#include <cstdint>

// The last frame period a run can reach (--frames) and a script can name:
// ten million, about 46 hours of play at 60 frames a second.
constexpr int simLastFrame = 10000000;

// The runner reads a script whole into a buffer of this many bytes (1 MiB)
// and refuses a script of 1 MiB or more.
constexpr size_t simScriptLimit = 1 << 20;

struct SimEvent {
    int frame;
    int kind;  // a plat::MessageKind
    uint32_t wParam;
    uint32_t lParam;
};

constexpr int simEventCapacity = 4096;

struct SimScript {
    SimEvent events[simEventCapacity];
    int count;
};

// Parses the `length` bytes of a script (a NUL byte among them is an
// error); on an error writes a message naming the line and returns false.
bool ParseSimScript(const char* text, size_t length, SimScript* script, char* error, int errorSize);
// The virtual-key code of a key name, 0 when unknown.
int SimKeyCode(const char* name);
