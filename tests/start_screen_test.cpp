#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/StartScreen.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "tests/Headless.h"

namespace {

using plat::vkEscape;
using plat::vkReturn;
constexpr int frameLimit = 40;

// A key pressed after the start screen's n-th frame and released two frames
// later, as a player's key is held for a moment.
struct ScriptedKey {
    int afterFrame;
    int key;
};

const ScriptedKey* script = nullptr;
int scriptLength = 0;
int startScreenFrames = 0;
bool escPosted = false;
int idlePasses = 0;

void Observe(int frameRan) {
    // Bounded: a run whose start screen never runs fails instead of hanging.
    if (++idlePasses == 100000) plat::PostMessage(plat::msgClose, 0, 0);
    if (frameRan == 1 && currentScene == 1) {
        ++startScreenFrames;
        for (int i = 0; i < scriptLength; ++i) {
            const uint32_t key = static_cast<uint32_t>(script[i].key);
            if (script[i].afterFrame == startScreenFrames) plat::PostMessage(plat::msgKeyDown, key, 0);
            if (script[i].afterFrame + 2 == startScreenFrames) plat::PostMessage(plat::msgKeyUp, key, 0);
        }
    }
    // Ends the run once a game has started or the screen has run long enough.
    if (!escPosted && (currentScene != 1 || startScreenFrames >= frameLimit)) {
        escPosted = true;
        plat::PostMessage(plat::msgKeyDown, vkEscape, 0);
    }
}

// Runs the real program from start-up, pressing the keys on the start screen.
template <int count>
void RunStartScreen(const ScriptedKey (&keys)[count]) {
    StartHeadless();
    SelectLayout(*FindLayout("360x600"));
    script = keys;
    scriptLength = count;
    startScreenFrames = 0;
    escPosted = false;
    idlePasses = 0;
    idleObserver = Observe;
    EXPECT_EQ(WinMain(), 0);
    idleObserver = nullptr;
    plat::ReleaseInstanceLock();
}

TEST(StartScreen, StartUpLoadsEveryAssetWithoutABox) {
    const ScriptedKey none[] = {{frameLimit + 1, 'Q'}};
    RunStartScreen(none);
    EXPECT_EQ(capturedBoxCount, 0);
    EXPECT_EQ(hiScore, 500);
    EXPECT_EQ(startScreenFrames, frameLimit);
    // Every bitmap took a slot of its own, from 4 on, in list order; the
    // second load of the doubled file is the one the game draws.
    EXPECT_EQ(assetHandle[AS_COIN1], 4);
    EXPECT_EQ(assetHandle[AS_VAL402], assetHandle[AS_VAL402_FIRST] + 1);
    EXPECT_EQ(assetHandle[AS_CONTINU1], 4 + 238 - 1);
}

struct KeyCase {
    const char* name;
    ScriptedKey keys[3];
    int scene;
    int mouseControl;
    int invincible;
};

class StartScreenKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StartScreenKeys, ChooseSteeringAndStartAGame) {
    const KeyCase& c = GetParam();
    RunStartScreen(c.keys);
    EXPECT_EQ(currentScene, c.scene);
    EXPECT_EQ(mouseControl, c.mouseControl);
    EXPECT_EQ(keyboardControl, 1 - c.mouseControl);
    EXPECT_EQ(invincible, c.invincible);
    if (c.scene == 2) {
        EXPECT_EQ(lives, 999);
        EXPECT_EQ(screenTransition.step, 26);  // no frame of the new scene has presented yet
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StartScreenKeys,
    ::testing::Values(KeyCase{"MouseThenEnter", {{2, 'M'}, {4, vkReturn}, {99, 0}}, 2, 1, 0},
                      KeyCase{"MouseThenKeys", {{2, 'M'}, {3, 'K'}, {5, 'P'}}, 2, 0, 0},
                      KeyCase{"Invincible", {{2, 'O'}, {99, 0}, {99, 0}}, 2, 0, 1},
                      KeyCase{"UnlistedKeyThenEnter", {{2, 'Q'}, {3, 0x20}, {6, vkReturn}}, 2, 0, 0},
                      KeyCase{"UnlistedKeyOnly", {{2, 'Q'}, {3, 'M'}, {99, 0}}, 1, 1, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(StartScreen, ResetKeyOnTheScreenUndoesTheMouseChoice) {
    const ScriptedKey keys[] = {{2, 'M'}, {4, 'T'}};
    RunStartScreen(keys);
    EXPECT_EQ(mouseControl, 0);
    EXPECT_EQ(keyboardControl, 1);
}

TEST(SwitchSceneWithTransition, KeysReadUpForEachOfItsPresents) {
    StartHeadless();
    ASSERT_EQ(StartHeadlessDisplay("640x480"), 1);
    currentScene = 1;
    plat::PostMessage(plat::msgKeyDown, vkReturn, 0);
    DispatchWaitingMessages();
    SwitchSceneWithTransition(2, 26);
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(previousScene, 0);
    KeyState enter = 0;
    for (int present = 0; present < 26; ++present) {
        kvSystem::PollKey(vkReturn, &enter);
        EXPECT_EQ(enter, 0) << "present " << present;
        kvDraw::Present();
    }
    EXPECT_EQ(screenTransition.step, 0);
    kvSystem::PollKey(vkReturn, &enter);
    EXPECT_EQ(enter, 1);  // held through the transition: pressed at the first poll after
    StopHeadlessDisplay();
}

}  // namespace
