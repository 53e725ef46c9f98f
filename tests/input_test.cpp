/*
 * Tests the shell's input and utility routines. PollKey's per-key state machine is fed from
 * dispatched key messages, blanked during a screen transition and, for Shift, held across both
 * sides. The file also covers lastKey, the error box, bounded formatting, the executable's
 * directory and case-insensitive path lookup. Key posts one message and dispatches the queue at
 * once, so each poll sees every message posted before it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/ErrorMessages.h"
#include "engine/Frame.h"
#include "engine/ScreenTransition.h"
#include "engine/kvSystem.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/SystemServices.h"
#include "tests/Headless.h"

namespace {

void Key(int kind, int vk) {
    plat::PostMessage(kind, static_cast<uint32_t>(vk), 0);
    DispatchWaitingMessages();
}

// expected is the state after each poll. From the cases: a press reads 1, then 3 while held; a
// release reads 2, then 0. A press right after a release reads 3, and a repeated down while held
// stays 3.
struct PollCase {
    const char* name;
    const char* keySequence;  // per poll: 'd' down, 'u' up, '-' unchanged
    int expected[6];
};

class PollKeyTest : public ::testing::TestWithParam<PollCase> {};

TEST_P(PollKeyTest, FollowsTheKeyStateMachine) {
    StartHeadless();
    const PollCase& c = GetParam();
    // Each case starts from the idle state 0.
    KeyState state = 0;
    for (int i = 0; c.keySequence[i] != '\0'; ++i) {
        if (c.keySequence[i] == 'd') Key(plat::msgKeyDown, 'Z');
        if (c.keySequence[i] == 'u') Key(plat::msgKeyUp, 'Z');
        kvSystem::PollKey('Z', &state);
        EXPECT_EQ(state, c.expected[i]) << c.name << " poll " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, PollKeyTest,
                         ::testing::Values(PollCase{"DownHeldUpIdle", "d-u-", {1, 3, 2, 0}},
                                           PollCase{"DownUpDown", "dud", {1, 2, 3}},
                                           PollCase{"RepeatKeepsHeld", "dd-u", {1, 3, 3, 2}}),
                         [](const ::testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

// A transition step of 5 makes PollKey read 0 although X is held. Once step is back to 0, the held
// key reads 1 again, not 3.
TEST(PollKey, ReadsZeroDuringATransitionAndPressedAfter) {
    StartHeadless();
    KeyState state = 0;
    Key(plat::msgKeyDown, 'X');
    kvSystem::PollKey('X', &state);
    EXPECT_EQ(state, 1);
    screenTransition.step = 5;
    kvSystem::PollKey('X', &state);
    EXPECT_EQ(state, 0);
    kvSystem::PollKey('X', &state);
    EXPECT_EQ(state, 0);
    screenTransition.step = 0;
    kvSystem::PollKey('X', &state);
    EXPECT_EQ(state, 1);
}

TEST(PollKey, ShiftStaysDownWhileEitherSideIsHeld) {
    StartHeadless();
    // Real key messages carry their scancode: left and right Shift here.
    constexpr uint32_t leftShift = 225;
    constexpr uint32_t rightShift = 229;
    KeyState shift = 0;
    // Both sides go down before the left one comes up, so the first poll still reads 1. Only after
    // the right side is also released does the poll read 2.
    plat::PostMessage(plat::msgKeyDown, 0x10, leftShift);
    plat::PostMessage(plat::msgKeyDown, 0x10, rightShift);
    plat::PostMessage(plat::msgKeyUp, 0x10, leftShift);
    DispatchWaitingMessages();
    kvSystem::PollKey(0x10, &shift);
    EXPECT_EQ(shift, 1);
    plat::PostMessage(plat::msgKeyUp, 0x10, rightShift);
    DispatchWaitingMessages();
    kvSystem::PollKey(0x10, &shift);
    EXPECT_EQ(shift, 2);
}

// A release of 'B' leaves lastKey at 'A'; only the release of 'A' clears it to 0.
TEST(LastKey, ClearedOnlyByTheReleaseOfTheSameKey) {
    StartHeadless();
    InitShellDefaults();
    Key(plat::msgKeyDown, 'A');
    EXPECT_EQ(lastKey, 'A');
    Key(plat::msgKeyUp, 'B');
    EXPECT_EQ(lastKey, 'A');
    Key(plat::msgKeyUp, 'A');
    EXPECT_EQ(lastKey, 0);
}

// ErrorBox returns 0, joins the context and msgBadBitmap's text with " : " under its own title,
// and beeps once; the -5 does not appear in the text.
TEST(ErrorBox, ShowsContextAndMessageUnderItsTitleAndBeeps) {
    StartHeadless();
    const int beeps = plat::BeepCount();
    EXPECT_EQ(kvSystem::ErrorBox("kvDraw::LoadObject", msgBadBitmap, -5), 0);
    ASSERT_EQ(capturedBoxCount, 1);
    EXPECT_STREQ(capturedBoxes[0].title, "エラー発生");
    EXPECT_STREQ(capturedBoxes[0].text, "kvDraw::LoadObject : BMPファイルを読み込めません");
    EXPECT_EQ(plat::BeepCount(), beeps + 1);
}

// The buffer is filled with '#' first, so the byte at formatBufferSize shows whether Format wrote
// past its limit. A 40-digit request is cut to formatBufferSize - 1 characters, which is also the
// return value. FormatCommand writes the whole longer command and returns its full length.
TEST(Format, WritesAndCutsAtItsBufferSize) {
    char buffer[commandBufferSize];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(kvSystem::Format(buffer, "%09d", 1234), 9);
    EXPECT_STREQ(buffer, "000001234");
    EXPECT_EQ(kvSystem::Format(buffer, "%040d", 7), formatBufferSize - 1);
    EXPECT_EQ(std::strlen(buffer), static_cast<size_t>(formatBufferSize - 1));
    EXPECT_EQ(buffer[formatBufferSize], '#');  // nothing written past the 32 bytes
    const char* command = "open \"/d/MIDI/A.MID\" type sequencer alias midi";
    EXPECT_EQ(kvSystem::FormatCommand(buffer, "open \"%s%s\" type sequencer alias midi", "/d/", "MIDI/A.MID"),
              static_cast<int>(std::strlen(command)));
    EXPECT_STREQ(buffer, command);
}

// Only the form is checked: an absolute path that ends in '/'.
TEST(ExeDirectory, IsTheTestProgramsDirectoryWithATrailingSlash) {
    const char* directory = kvSystem::ExeDirectory();
    const size_t length = std::strlen(directory);
    ASSERT_GT(length, 1u);
    EXPECT_EQ(directory[0], '/');
    EXPECT_EQ(directory[length - 1], '/');
}

// Creates IMAGE/BACK/Kiti01.BMP in a fresh temporary directory and asks for it with other letter
// cases. ResolvePath gives back the spelling on disk. It returns false for a file that does not
// exist, and false when the 8-byte buffer cannot hold the result.
TEST(ResolvePath, FindsAFileWhateverTheCaseOfItsPath) {
    char root[] = "/tmp/voltern-files-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    char path[512];
    std::snprintf(path, sizeof path, "%s/IMAGE", root);
    mkdir(path, 0700);
    std::snprintf(path, sizeof path, "%s/IMAGE/BACK", root);
    mkdir(path, 0700);
    std::snprintf(path, sizeof path, "%s/IMAGE/BACK/Kiti01.BMP", root);
    FILE* file = std::fopen(path, "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    char asked[512];
    char found[512];
    std::snprintf(asked, sizeof asked, "%s/image/Back/KITI01.bmp", root);
    ASSERT_TRUE(plat::ResolvePath(asked, found, sizeof found));
    EXPECT_STREQ(found, path);
    ASSERT_TRUE(plat::ResolvePath(path, found, sizeof found));
    EXPECT_STREQ(found, path);
    std::snprintf(asked, sizeof asked, "%s/IMAGE/BACK/Kiti02.BMP", root);
    EXPECT_FALSE(plat::ResolvePath(asked, found, sizeof found));
    EXPECT_FALSE(plat::ResolvePath(path, found, 8));  // never written past its buffer

    // Removes the file first and then each directory from the inside out, since rmdir only removes
    // an empty directory.
    std::remove(path);
    std::snprintf(path, sizeof path, "%s/IMAGE/BACK", root);
    rmdir(path);
    std::snprintf(path, sizeof path, "%s/IMAGE", root);
    rmdir(path);
    rmdir(root);
}

}  // namespace
