#include "engine/Frame.h"
#include "engine/ScreenTransition.h"
#include "engine/kvSystem.h"
#include "engine/kvDraw.h"
#include "platform/Messages.h"
#include "platform/Window.h"

int lastKey = 0;
uint16_t mouseX = 0;
uint16_t mouseY = 0;
int leftButtonDown = 0;
int rightButtonDown = 0;

void kvSystem::PollKey(int virtualKey, KeyState* state) {
    if (plat::IsKeyDown(virtualKey)) {
        *state = *state != 0 ? 3 : 1;
    } else {
        *state = (*state == 1 || *state == 3) ? 2 : 0;
    }
    // Keys do nothing while a transition runs; one held through it reads as
    // pressed at the first poll after.
    if (screenTransition.step != 0) *state = 0;
}

void kvSystem::ClipCursorRect(int left, int top, int right, int bottom) { plat::ClipCursor(left, top, right, bottom); }

void kvSystem::ClipCursorToScreen() { kvSystem::ClipCursorRect(0, 0, screenWidth, screenHeight); }

void kvSystem::UnclipCursor() { plat::UnclipCursor(); }

int kvSystem::ResetInputModes() {
    // The window procedure swallows the system keys from the start (see
    // MainWindowProc); what is left is the cursor clip of the full screen.
    if (fullScreen == 1) kvSystem::ClipCursorToScreen();
    return 1;
}
