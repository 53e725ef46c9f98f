#include "tests/Headless.h"

#include <unistd.h>

#include <cstdio>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "game/AssetTable.h"
#include "platform/Clock.h"
#include "platform/FailureInjection.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/SystemServices.h"
#include "platform/Window.h"

CapturedBox capturedBoxes[capturedBoxCapacity];
int capturedBoxCount = 0;

namespace {

void CatchBox(const char* title, const char* text) {
    if (capturedBoxCount == capturedBoxCapacity) return;
    CapturedBox& box = capturedBoxes[capturedBoxCount++];
    std::snprintf(box.title, sizeof box.title, "%s", title);
    std::snprintf(box.text, sizeof box.text, "%s", text);
}

}  // namespace

void StartHeadless(long long wallSeconds) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ":test%d", static_cast<int>(getpid()));
    plat::SetInstanceLockSuffix(suffix);
    plat::Start();
    plat::UseManualClock(wallSeconds);
    plat::FlushMessages();
    plat::SetMessageBoxSink(CatchBox);
    capturedBoxCount = 0;
    screenTransition = ScreenTransition{0, 0, 0, 0};
    idleObserver = nullptr;
    InitTiming();
}

void DispatchWaitingMessages() {
    plat::Message message;
    while (plat::PeekMessage(&message)) {
        if (message.kind != plat::msgQuit) MainWindowProc(message.kind, message.wParam, message.lParam);
    }
}

void OpenHeadlessWindow(const char* layoutName) {
    StartHeadless();
    plat::ClearInjectedFailures();
    SelectLayout(*FindLayout(layoutName));
    fullScreen = screenLayout.fullScreen;
    plat::CreateMainWindow(windowTitle, screenLayout.width, screenLayout.height, fullScreen == 1);
}

int StartHeadlessDisplay(const char* layoutName) {
    OpenHeadlessWindow(layoutName);
    return kvDraw::Screen(screenLayout.width, screenLayout.height, screenLayout.memoryKind);
}

bool StartHeadlessGame(const char* layoutName) {
    if (StartHeadlessDisplay(layoutName) != 1) return false;
    kvDraw::SetPlayfield(playfieldLeft, 0, playfieldLeft + 360, screenHeight);
    LoadAssetTable();
    return true;
}

void StopHeadlessDisplay() {
    plat::ClearInjectedFailures();
    // A restore after a loss leaves the key of the last image it reloaded.
    kvDraw::SetColourKey(0);
    // The song a stage started is closed, as shut-down closes it; a test
    // that cleared midiOpen itself leaves the sequencer's song to this close.
    kvSound::StopMidi();
    plat::SendSequencerCommand("close midi", nullptr, 0);
    kvSound::ResetMidi();
    kvDraw::FreeFontBlock();
    kvSound::Release();
    kvDraw::Release();
    plat::DestroyMainWindow();
}
