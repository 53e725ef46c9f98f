/*
 * Runs the game's main loop, WinMain, headlessly with two recording scene functions in place of
 * scenes 1 and 2, and checks scene-change flags, shutdown on Esc or close, a failed window, and
 * the pause, reset and mouse keys. Each scene call adds to framesRun and to records. The
 * idleObserver hook runs on each idle pass and posts the queued PostedInput messages once
 * framesRun reaches their afterFrame, so a test scripts its input by frame count before calling
 * WinMain. SetUp must reset these globals and install the hooks before each run, and TearDown
 * restores the game's scene table saved once per suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/FailureInjection.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "tests/Headless.h"

namespace {

using plat::vkEscape;
// Record keeps counting framesRun past this capacity but stops storing, so records holds at most
// the first 64 frames.
constexpr int recordCapacity = 64;

// What the scene frames saw, one entry per frame that ran.
struct FrameRecord {
    int scene;
    int sceneChanged;
};

FrameRecord records[recordCapacity];
int recordCount = 0;
int framesRun = 0;
int idlePasses = 0;
// framesRun is already 1 when the first frame checks this, so -1 never matches and scene 1 never
// switches by default.
int changeSceneAtFrame = -1;  // frame (1-based) in which scene 1 switches to 2

// A message queued by Post and sent by Observe; posted keeps each entry from being sent more than
// once.
struct PostedInput {
    int afterFrame;  // posted at the first idle pass after this many frames
    int kind;
    uint32_t wParam;
    uint32_t lParam;
    bool posted;
};

PostedInput inputs[16];
int inputCount = 0;

// Called once per scene frame; it stores sceneChanged as the engine has set it for the frame now
// running.
void Record(int scene) {
    ++framesRun;
    if (recordCount < recordCapacity) records[recordCount++] = FrameRecord{scene, sceneChanged};
}

void SceneOne() {
    Record(1);
    // framesRun already counts this frame, so a value of 3 makes frame 3 the last of scene 1.
    // Setting currentScene to 2 with previousScene 0 shows up as sceneChanged 1 in frame 4 of the
    // first test.
    if (framesRun == changeSceneAtFrame) {
        currentScene = 2;
        previousScene = 0;
    }
}

void SceneTwo() { Record(2); }

// An input with afterFrame 2 is posted at the first idle pass after two frames have run, so an Esc
// queued that way ends the loop with framesRun at 2.
void Observe(int /*frameRan*/) {
    ++idlePasses;
    for (int i = 0; i < inputCount; ++i) {
        PostedInput& input = inputs[i];
        if (!input.posted && framesRun >= input.afterFrame) {
            plat::PostMessage(input.kind, input.wParam, input.lParam);
            input.posted = true;
        }
    }
    // Bounded: a test that never ends its loop fails instead of hanging.
    if (idlePasses == 100000) plat::PostMessage(plat::msgClose, 0, 0);
}

// Queues a message for Observe to post; the tests call it before WinMain, and ObserveInactive adds
// to the same array while the loop runs.
void Post(int afterFrame, int kind, uint32_t wParam = 0, uint32_t lParam = 0) {
    inputs[inputCount++] = PostedInput{afterFrame, kind, wParam, lParam, false};
}

class FrameLoopTest : public ::testing::Test {
protected:
    // Saves the game's scene table once, before any SetUp overwrites entries 1 and 2.
    static void SetUpTestSuite() { std::copy(std::begin(sceneTable), std::end(sceneTable), std::begin(gameScenes)); }

    // Some tests also call SetUp directly between two WinMain runs, so it must bring every
    // counter, hook and flag back to its start value.
    void SetUp() override {
        StartHeadless();
        SelectLayout(*FindLayout("360x600"));
        recordCount = 0;
        framesRun = 0;
        idlePasses = 0;
        changeSceneAtFrame = -1;
        inputCount = 0;
        sceneTable[1] = SceneOne;
        sceneTable[2] = SceneTwo;
        idleObserver = Observe;
        // Cleared because the pause test expects gameHeld 0 after its second run, which would
        // otherwise start from the first run's 1.
        gameHeld = 0;
        continuePrompt = 0;
    }
    void TearDown() override {
        // The game's own scenes back, for the tests that run the game.
        std::copy(std::begin(gameScenes), std::end(gameScenes), std::begin(sceneTable));
        idleObserver = nullptr;
        // Released even after a run that ended early, so the next test's WinMain can take the
        // lock.
        plat::ReleaseInstanceLock();
    }

private:
    static SceneFrame gameScenes[sceneTableSize];
};

SceneFrame FrameLoopTest::gameScenes[sceneTableSize];

// Scene 1 runs frames 1 to 3 and switches in frame 3. The 'T' posted after frame 6 brings scene 1
// back in frame 7, and the Esc after frame 9 leaves nine records.
TEST_F(FrameLoopTest, SceneChangedIsOneForTheFirstFrameOfEachScene) {
    changeSceneAtFrame = 3;
    Post(6, plat::msgKeyDown, 'T');  // back to scene 1 from a key message
    Post(9, plat::msgKeyDown, vkEscape);
    EXPECT_EQ(WinMain(), 0);
    const FrameRecord expected[] = {{1, 1}, {1, 0}, {1, 0}, {2, 1}, {2, 0}, {2, 0}, {1, 1}, {1, 0}, {1, 0}};
    ASSERT_EQ(recordCount, 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(records[i].scene, expected[i].scene) << "frame " << i + 1;
        EXPECT_EQ(records[i].sceneChanged, expected[i].sceneChanged) << "frame " << i + 1;
    }
    // Refused polls of the frame gate are idle passes between the frames.
    EXPECT_GT(idlePasses, recordCount);
}

TEST_F(FrameLoopTest, EscapeShutsDownOnceAndNoFrameRunsAfter) {
    Post(2, plat::msgKeyDown, vkEscape);
    Post(2, plat::msgKeyDown, vkEscape);  // a second Esc finds the frame shut down
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(framesRun, 2);
    EXPECT_EQ(closeState, 2);
    EXPECT_FALSE(plat::HoldsInstanceLock());
    EXPECT_FALSE(plat::HasMainWindow());
    EXPECT_EQ(kvSystem::Shutdown(), 1);
}

TEST_F(FrameLoopTest, CloseRequestShutsDownAndEndsTheLoop) {
    Post(3, plat::msgClose);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(framesRun, 3);
    EXPECT_EQ(closeState, 2);
    EXPECT_FALSE(plat::HoldsInstanceLock());
}

// A main window that cannot be made ends the start: one line with SDL's
// reason, status 1 (not the 0 of a game played and ended), and no lock
// left behind, so the next start plays.
TEST_F(FrameLoopTest, AWindowThatCannotBeMadeEndsTheStartWithOneAndLeavesNoLock) {
    plat::InjectFailure(plat::failMainWindow);
    // Injected failures are cleared before the asserts, so a failing check cannot leave the window
    // refused for the rest of the run.
    EXPECT_EQ(WinMain(), 1);
    plat::ClearInjectedFailures();
    ASSERT_EQ(capturedBoxCount, 1);
    EXPECT_STREQ(capturedBoxes[0].title, "VOLTERN");
    EXPECT_STREQ(capturedBoxes[0].text, "could not create the main window (SDL: the window was refused on purpose)");
    EXPECT_FALSE(plat::HoldsInstanceLock());
    EXPECT_FALSE(plat::HasMainWindow());
    EXPECT_EQ(framesRun, 0);

    // A second start proves no lock was left behind: it runs two frames and ends on Esc.
    SetUp();
    Post(2, plat::msgKeyDown, vkEscape);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(framesRun, 2);
}

TEST_F(FrameLoopTest, PauseKeyTogglesAtEachRepeatUnlessTheContinuePromptIsUp) {
    // Three 'S' downs toggle the hold three times, ending at 1. With continuePrompt set, the key
    // leaves gameHeld at 0.
    Post(1, plat::msgKeyDown, 'S');
    Post(1, plat::msgKeyDown, 'S');  // auto-repeat
    Post(1, plat::msgKeyDown, 'S');
    Post(2, plat::msgKeyDown, vkEscape);
    WinMain();
    EXPECT_EQ(gameHeld, 1);

    SetUp();
    continuePrompt = 1;
    Post(1, plat::msgKeyDown, 'S');
    Post(2, plat::msgKeyDown, vkEscape);
    WinMain();
    EXPECT_EQ(gameHeld, 0);
}

TEST_F(FrameLoopTest, ResetKeySetsTheOptionWordsAndTheStartScene) {
    // Scene 1 hands over to scene 2 in frame 1, and the 'T' after frame 3 returns to scene 1. That
    // makes records[3], frame 4, the first frame of scene 1 again.
    changeSceneAtFrame = 1;
    mouseControl = 1;
    keyboardControl = 0;
    invincible = 1;
    Post(3, plat::msgKeyDown, 'T');
    Post(5, plat::msgKeyDown, vkEscape);
    WinMain();
    EXPECT_EQ(mouseControl, 0);
    EXPECT_EQ(keyboardControl, 1);
    EXPECT_EQ(invincible, 0);
    EXPECT_EQ(records[3].scene, 1);
    EXPECT_EQ(records[3].sceneChanged, 1);
}

TEST_F(FrameLoopTest, MouseWordsAndDoubleClicks) {
    // The point is packed into lParam and read back into mouseX and mouseY. After a right down and
    // a right double click the right word is 1, while a left double click alone leaves the left
    // word at 0.
    Post(1, plat::msgMouseMove, 0, plat::PackPoint(123, 456));
    Post(1, plat::msgRButtonDown);
    Post(1, plat::msgLButtonDblClk);
    Post(1, plat::msgRButtonDblClk);
    Post(2, plat::msgKeyDown, vkEscape);
    WinMain();
    EXPECT_EQ(mouseX, 123);
    EXPECT_EQ(mouseY, 456);
    EXPECT_EQ(leftButtonDown, 0);
    EXPECT_EQ(rightButtonDown, 1);
}

int inactivePasses = 0;
int framesWhenReactivated = -1;

// For the first 49 inactive passes that ran no frame, it posts a mouse move to wake the loop. On
// the 50th it records framesRun, reactivates the app and queues Esc for two frames later. It then
// calls Observe so the scripted inputs still go out.
void ObserveInactive(int frameRan) {
    if (appActive == 0 && frameRan == 0 && ++inactivePasses < 50) {
        plat::PostMessage(plat::msgMouseMove, 0, 0);  // wakes the blocked loop, runs no frame
    } else if (appActive == 0 && frameRan == 0) {
        framesWhenReactivated = framesRun;
        plat::PostMessage(plat::msgActivateApp, 1, 0);
        inputs[inputCount++] = PostedInput{framesRun + 2, plat::msgKeyDown, vkEscape, 0, false};
    }
    Observe(frameRan);
}

TEST_F(FrameLoopTest, InactiveFullScreenRunsNoFramesUntilReactivated) {
    // Deactivation is posted after frame 2. A framesWhenReactivated of 2 and a final framesRun of
    // 4 show that no frame ran while inactive and that the Esc queued at framesRun + 2 ended the
    // loop.
    SelectLayout(*FindLayout("800x600"));
    idleObserver = ObserveInactive;
    Post(2, plat::msgActivateApp, 0);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(framesWhenReactivated, 2);
    EXPECT_EQ(framesRun, 4);
}

// PackPoint(-20, 300) must read back as -20, so a packed word above half its range is negative.
// The client rectangle is the origin plus the screen size: -20 + 360 = 340 and 300 + 480 = 780.
TEST(WindowMove, OriginWordsAboveHalfAreNegative) {
    StartHeadless();
    screenWidth = 360;  // as the display set-up records it
    screenHeight = 480;
    MainWindowProc(plat::msgMove, 0, plat::PackPoint(-20, 300));
    EXPECT_EQ(windowOrigin.x, -20);
    EXPECT_EQ(windowOrigin.y, 300);
    EXPECT_EQ(clientRect.right, 340);
    EXPECT_EQ(clientRect.bottom, 780);
}

}  // namespace
