#include <gtest/gtest.h>

#include <string>

#include "engine/Frame.h"
#include "engine/kvSound.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/Voices.h"
#include "tests/Headless.h"

namespace {

using plat::vkEscape;

std::string Commands() {
    std::string sent;
    for (int i = 0; i < plat::SequencerLogCount(); ++i) sent += std::string(plat::SequencerLogEntry(i)) + ";";
    return sent;
}

// The frame's keys and close request with an effect loaded and a song playing.
class SoundInTheFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        InitShellDefaults();
        kvSound::ResetMidi();
        ASSERT_EQ(kvSound::Init(), 1);
        kvSound::ResetTable();
        ASSERT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), 0);
        kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
        plat::ClearSequencerLog();
    }
    void TearDown() override {
        kvSound::StopMidi();
        plat::SendSequencerCommand("close midi", nullptr, 0);
        kvSound::Release();
        plat::FlushMessages();
    }
};

TEST_F(SoundInTheFrameTest, EscapeStopsTheSongThenReleasesTheEffects) {
    MainWindowProc(plat::msgKeyDown, vkEscape, 0);
    EXPECT_EQ(Commands(), "stop midi;close midi;");
    EXPECT_EQ(midiOpen, 0);
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(plat::VoiceCount(), 0);
    EXPECT_FALSE(plat::VoicesOpen());
    EXPECT_EQ(closeState, 2);
}

TEST_F(SoundInTheFrameTest, TStopsTheSongAndKeepsTheEffects) {
    MainWindowProc(plat::msgKeyDown, 'T', 0);
    EXPECT_EQ(Commands(), "stop midi;close midi;");
    EXPECT_EQ(midiOpen, 0);
    EXPECT_EQ(soundEnabled, 1);
    EXPECT_EQ(plat::VoiceCount(), 1);
}

// A close request from the window releases the effects but leaves the song
// to end with the process.
TEST_F(SoundInTheFrameTest, ACloseRequestLeavesTheSongPlaying) {
    MainWindowProc(plat::msgClose, 0, 0);
    EXPECT_EQ(Commands(), "");
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(plat::VoiceCount(), 0);
    char reply[32];
    plat::SendSequencerCommand("status midi mode", reply, sizeof reply);
    EXPECT_STREQ(reply, "playing");
}

}  // namespace
