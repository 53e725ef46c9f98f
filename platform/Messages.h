// The frame's message queue: every input and window event arrives here as a
// message in the frame's own terms, in the order it happened. Posting is safe
// from any thread (the sequencer posts its end-of-song notice from the audio
// thread).
#pragma once
#include <cstdint>

namespace plat {

enum MessageKind : int {
    msgNone,
    msgMove,            // lParam: client-area origin, packed x | y << 16 (16-bit words)
    msgActivateApp,     // wParam: 1 active, 0 inactive
    msgSetCursor,       // the pointer is over the window and wants its image
    msgKeyDown,         // wParam: virtual-key code (auto-repeat included)
    msgKeyUp,           // wParam: virtual-key code
    msgSysKeyDown,      // Alt, F10 and Alt combinations; wParam: virtual-key code
    msgSysCommand,      // wParam: system command
    msgMouseMove,       // lParam: client coordinates, packed x | y << 16
    msgLButtonDown,
    msgLButtonUp,
    msgRButtonDown,
    msgRButtonUp,
    msgLButtonDblClk,
    msgRButtonDblClk,
    msgSequencerNotify, // wParam: 1 the song reached its natural end, 8 it could not sound on
    msgClose,           // the window manager (or the program) asks the window to close
    msgDestroy,
    msgQuit
};

// Virtual-key codes of the keys the program names; a letter's code is its
// upper-case ASCII ('Y', 'C').
constexpr int vkReturn = 0x0D;
constexpr int vkShift = 0x10;
constexpr int vkControl = 0x11;
constexpr int vkMenu = 0x12;  // Alt
constexpr int vkEscape = 0x1B;
constexpr int vkSpace = 0x20;
constexpr int vkLeft = 0x25;
constexpr int vkUp = 0x26;
constexpr int vkRight = 0x27;
constexpr int vkDown = 0x28;
constexpr int vkF10 = 0x79;

constexpr uint32_t sysCommandScreenSave = 0xF140;
constexpr uint32_t sequencerNotifySuccessful = 1;
constexpr uint32_t sequencerNotifyFailure = 8;

struct Message {
    int kind;
    uint32_t wParam;
    uint32_t lParam;
};

constexpr uint32_t PackPoint(int x, int y) {
    return (static_cast<uint32_t>(x) & 0xFFFFu) | ((static_cast<uint32_t>(y) & 0xFFFFu) << 16);
}

// Takes the next waiting message off the queue; false when none waits.
bool PeekMessage(Message* message);
// Blocks until a message waits (it stays on the queue).
void WaitMessage();
// Blocks until a message waits or `milliseconds` of real time have passed;
// true when one waits. For waiting on another thread's post, bounded.
bool WaitMessageTimeout(uint32_t milliseconds);
// True when the system has asked the program to end (SIGTERM, SIGINT, the
// session ending) and the loop has not yet taken it; the queue stays as is.
bool QuitAsked();
// Appends a message to the queue. Any thread.
void PostMessage(int kind, uint32_t wParam, uint32_t lParam);
void PostQuitMessage();
// Drops every waiting message and clears the key table (tests start clean).
void FlushMessages();

// Down state of a key as of the messages already taken off the queue.
bool IsKeyDown(int virtualKey);

// Virtual-key code of an SDL scancode, 0 for keys the game has no code for.
int VirtualKeyOfScancode(int scancode);

}  // namespace plat
