#include "platform/Messages.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/Display.h"
#include "platform/PlatformInternal.h"
#include "platform/SongSynthesizer.h"

namespace plat {
namespace {

// The song bank is read once this many frames are on screen: the first
// present carries the display's own start-up costs (on a software renderer,
// compiling its shaders), and a read beside it made the second frame late
// on a two-core machine. A song loaded sooner starts the read itself.
constexpr int framesShownBeforeBankRead = 2;

constexpr int pendingSize = 64;
std::array<Message, pendingSize> pending;
int pendingHead = 0;
int pendingCount = 0;
std::array<bool, 256> keyDown{};
// Keys with two sides (Shift, Ctrl, Alt, the two Enters) share a code: the
// code is down while either side is.
std::array<bool, SDL_NUM_SCANCODES> scancodeDown{};

struct ScancodeKey {
    SDL_Scancode scancode;
    int virtualKey;
};

// Keys outside the letter and digit runs, with their virtual-key codes.
constexpr ScancodeKey namedKeys[] = {
    {SDL_SCANCODE_RETURN, 0x0D},   {SDL_SCANCODE_KP_ENTER, 0x0D},  {SDL_SCANCODE_ESCAPE, 0x1B},
    {SDL_SCANCODE_BACKSPACE, 0x08}, {SDL_SCANCODE_TAB, 0x09},       {SDL_SCANCODE_SPACE, 0x20},
    {SDL_SCANCODE_PAGEUP, 0x21},   {SDL_SCANCODE_PAGEDOWN, 0x22},  {SDL_SCANCODE_END, 0x23},
    {SDL_SCANCODE_HOME, 0x24},     {SDL_SCANCODE_LEFT, 0x25},      {SDL_SCANCODE_UP, 0x26},
    {SDL_SCANCODE_RIGHT, 0x27},    {SDL_SCANCODE_DOWN, 0x28},      {SDL_SCANCODE_INSERT, 0x2D},
    {SDL_SCANCODE_DELETE, 0x2E},   {SDL_SCANCODE_LSHIFT, 0x10},    {SDL_SCANCODE_RSHIFT, 0x10},
    {SDL_SCANCODE_LCTRL, 0x11},    {SDL_SCANCODE_RCTRL, 0x11},     {SDL_SCANCODE_LALT, 0x12},
    {SDL_SCANCODE_RALT, 0x12},     {SDL_SCANCODE_PAUSE, 0x13},     {SDL_SCANCODE_CAPSLOCK, 0x14},
};

void Push(int kind, uint32_t wParam, uint32_t lParam) {
    if (pendingCount == pendingSize) return;  // a flood of events: drop the newest
    pending[(pendingHead + pendingCount) % pendingSize] = Message{kind, wParam, lParam};
    ++pendingCount;
}

void TranslateKey(const SDL_KeyboardEvent& key, bool down) {
    const int vk = VirtualKeyOfScancode(key.keysym.scancode);
    if (vk == 0) return;
    // lParam carries the scancode, so the key table can tell the sides apart.
    const uint32_t scancode = static_cast<uint32_t>(key.keysym.scancode);
    if (!down) {
        Push(msgKeyUp, static_cast<uint32_t>(vk), scancode);
        return;
    }
    const bool system = vk == vkMenu || vk == vkF10 || (key.keysym.mod & KMOD_ALT) != 0;
    Push(system ? msgSysKeyDown : msgKeyDown, static_cast<uint32_t>(vk), scancode);
}

void TranslateButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const bool left = button.button == SDL_BUTTON_LEFT;
    if (!left && button.button != SDL_BUTTON_RIGHT) return;
    // The second press of a double click is a double-click message, not a press.
    if (down && button.clicks >= 2 && button.clicks % 2 == 0) {
        Push(left ? msgLButtonDblClk : msgRButtonDblClk, 0, PackPoint(button.x, button.y));
        return;
    }
    const int kind = left ? (down ? msgLButtonDown : msgLButtonUp) : (down ? msgRButtonDown : msgRButtonUp);
    Push(kind, 0, PackPoint(button.x, button.y));
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: TranslateKey(event.key, true); break;
    case SDL_KEYUP: TranslateKey(event.key, false); break;
    case SDL_MOUSEMOTION:
        Push(msgSetCursor, 0, 0);
        Push(msgMouseMove, 0, PackPoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN: TranslateButton(event.button, true); break;
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button, false); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MOVED: Push(msgMove, 0, PackPoint(event.window.data1, event.window.data2)); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Push(msgActivateApp, 1, 0); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Push(msgActivateApp, 0, 0); break;
        case SDL_WINDOWEVENT_ENTER: Push(msgSetCursor, 0, 0); break;
        case SDL_WINDOWEVENT_CLOSE: Push(msgClose, 0, 0); break;
        default: break;
        }
        break;
    case SDL_QUIT: Push(msgClose, 0, 0); break;  // a signal or the session asks us to end
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: MarkDisplayLost(); break;  // the next blit or present restores
    default:
        if (event.type == PostedEventType()) {
            if (event.user.code == raiseRequestCode) {
                HandleRaiseRequest();
            } else {
                Push(event.user.code, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.user.data1)),
                     static_cast<uint32_t>(reinterpret_cast<uintptr_t>(event.user.data2)));
            }
        }
        break;
    }
}

// Another key of the same code (the other Shift, say) still held.
bool OtherSideDown(uint32_t vk, uint32_t scancode) {
    for (const ScancodeKey& key : namedKeys) {
        if (static_cast<uint32_t>(key.virtualKey) == vk && static_cast<uint32_t>(key.scancode) != scancode &&
            scancodeDown[key.scancode]) {
            return true;
        }
    }
    return false;
}

// Posted key messages (scripted input) carry no scancode: the code alone counts.
void UpdateKeyTable(uint32_t vk, uint32_t scancode, bool down) {
    if (vk >= keyDown.size()) return;
    if (scancode == 0 || scancode >= scancodeDown.size()) {
        keyDown[vk] = down;
        return;
    }
    scancodeDown[scancode] = down;
    keyDown[vk] = down || OtherSideDown(vk, scancode);
}

void Pop(Message* message) {
    *message = pending[pendingHead];
    pendingHead = (pendingHead + 1) % pendingSize;
    --pendingCount;
    const bool down = message->kind == msgKeyDown || message->kind == msgSysKeyDown;
    if (down || message->kind == msgKeyUp) UpdateKeyTable(message->wParam, message->lParam, down);
}

}  // namespace

int VirtualKeyOfScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return 0x70 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 0x61 + (scancode - SDL_SCANCODE_KP_1);
    if (scancode == SDL_SCANCODE_KP_0) return 0x60;
    for (const ScancodeKey& key : namedKeys) {
        if (key.scancode == scancode) return key.virtualKey;
    }
    return 0;
}

bool PeekMessage(Message* message) {
    if (PresentedFrameCount() >= framesShownBeforeBankRead) BeginReadingBank();
    SDL_Event event;
    while (pendingCount == 0 && SDL_PollEvent(&event)) Translate(event);
    if (pendingCount == 0) return false;
    Pop(message);
    return true;
}

void WaitMessage() {
    SDL_Event event;
    while (pendingCount == 0 && SDL_WaitEvent(&event)) Translate(event);
}

bool WaitMessageTimeout(uint32_t milliseconds) {
    SDL_Event event;
    const Uint32 start = SDL_GetTicks();
    while (pendingCount == 0) {
        const Uint32 waited = SDL_GetTicks() - start;
        if (waited >= milliseconds) return false;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds - waited)) != 0) Translate(event);
    }
    return true;
}

bool QuitAsked() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void PostMessage(int kind, uint32_t wParam, uint32_t lParam) {
    SDL_Event event{};
    event.type = PostedEventType();
    event.user.code = kind;
    event.user.data1 = reinterpret_cast<void*>(static_cast<uintptr_t>(wParam));
    event.user.data2 = reinterpret_cast<void*>(static_cast<uintptr_t>(lParam));
    SDL_PushEvent(&event);
}

void PostQuitMessage() { PostMessage(msgQuit, 0, 0); }

void FlushMessages() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pendingHead = 0;
    pendingCount = 0;
    keyDown.fill(false);
    scancodeDown.fill(false);
}

bool IsKeyDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < static_cast<int>(keyDown.size()) && keyDown[virtualKey];
}

}  // namespace plat
