#include <cstdint>

#include "engine/Frame.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "engine/kvDraw.h"
#include "game/GameState.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/Window.h"

namespace {

constexpr int statusReplySize = 32;

// A 16-bit word of a packed position, negative above 0x8000 (a window left
// of or above the desktop's origin).
int SignedWord(uint32_t word) {
    const int value = static_cast<int>(word & 0xFFFFu);
    return value > 0x8000 ? value - 65536 : value;
}

void DestroyWindowAndNotify() {
    plat::DestroyMainWindow();
    MainWindowProc(plat::msgDestroy, 0, 0);
}

}  // namespace

long MainWindowProc(int message, uint32_t wParam, uint32_t lParam) {
    switch (message) {
    case plat::msgMove:
        windowOrigin.x = SignedWord(lParam);
        windowOrigin.y = SignedWord(lParam >> 16);
        clientRect = {windowOrigin.x, windowOrigin.y, windowOrigin.x + screenWidth, windowOrigin.y + screenHeight};
        return 0;
    case plat::msgActivateApp:
        if (wParam != 0) {
            kvSystem::SetActive(1);
        } else {
            kvSystem::SetActive(0);
            if (cursorShown == 0) {
                plat::ShowCursor(true);
                cursorShown = 1;
            }
        }
        return 0;
    case plat::msgSetCursor:
        // Full screen: no pointer image over the game.
        if (fullScreen == 1) {
            plat::ShowCursor(false);
            return 1;
        }
        return 0;
    case plat::msgKeyDown:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case plat::msgKeyUp:
        if (static_cast<int>(wParam) == lastKey) lastKey = 0;
        return 0;
    case plat::msgSysKeyDown:
        return 0;  // Alt, F10 and the Alt combinations do nothing
    case plat::msgSysCommand:
        return 0;  // the screen saver does not start; no other command reaches us
    case plat::msgMouseMove:
        mouseX = static_cast<uint16_t>(lParam & 0xFFFFu);
        mouseY = static_cast<uint16_t>(lParam >> 16);
        return 0;
    case plat::msgLButtonDown: leftButtonDown = 1; return 0;
    case plat::msgLButtonUp: leftButtonDown = 0; return 0;
    case plat::msgRButtonDown: rightButtonDown = 1; return 0;
    case plat::msgRButtonUp: rightButtonDown = 0; return 0;
    case plat::msgLButtonDblClk:
    case plat::msgRButtonDblClk:
        return 0;  // the second press of a double click is not a press
    case plat::msgSequencerNotify:
        // A notice may be stale (the song was stopped or replaced since), so
        // the sequencer is asked whether the song really stands still.
        if (wParam == plat::sequencerNotifySuccessful && midiOpen == 1) {
            char reply[statusReplySize];
            plat::SendSequencerCommand("status midi mode", reply, statusReplySize);
            if (reply[0] == 's' && reply[1] == 't') kvSound::MidiEnded();
        }
        return 0;
    case plat::msgClose:
        if (closeState == 0) {
            closeState = 1;
            kvSystem::Shutdown();
        }
        DestroyWindowAndNotify();
        return 0;
    case plat::msgDestroy:
        plat::PostQuitMessage();
        return 0;
    default:
        return 0;
    }
}

void OnKeyDown(int virtualKey) {
    lastKey = virtualKey;
    switch (virtualKey) {
    case plat::vkEscape:
        kvSound::StopMidi();
        kvSystem::Shutdown();
        break;
    case 'S':
        if (continuePrompt == 0) gameHeld = gameHeld == 0 ? 1 : 0;
        break;
    case 'T':
        kvSound::StopMidi();
        ResetGame();
        ResetStage();
        ResetAllPools();
        mouseControl = 0;
        keyboardControl = 1;
        invincible = 0;
        currentScene = 1;
        previousScene = 0;
        break;
    default:
        break;
    }
}
