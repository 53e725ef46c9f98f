#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/ErrorMessages.h"
#include "engine/kvSound.h"
#include "platform/Voices.h"
#include "tests/Headless.h"
#include "tests/SoundFixtures.h"

namespace {

class SoundTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        ASSERT_EQ(kvSound::Init(), 1);
        kvSound::ResetTable();
        plat::ClearVoicePlayLog();
    }
    void TearDown() override { kvSound::Release(); }

    static std::string BoxText(int index) { return index < capturedBoxCount ? capturedBoxes[index].text : ""; }
    static std::string LoadBox(const char* message) { return std::string("kvSound::LoadObject : ") + message; }
};

TEST_F(SoundTableTest, TwoLoadsTakeHandlesZeroAndOne) {
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), 0);
    EXPECT_EQ(kvSound::LoadObject("SOUND/BOM.WAV", 1), 1);
    EXPECT_EQ(capturedBoxCount, 0);
    EXPECT_STREQ(soundTable[0].name, "SOUND/SHOT.WAV");
    EXPECT_STREQ(soundTable[1].name, "SOUND/BOM.WAV");
    EXPECT_EQ(soundTable[1].inUse, 1);
    EXPECT_EQ(soundTable[1].mixCount, 1);
    EXPECT_EQ(plat::VoiceCount(), 2);
}

// Ten seconds of sound, so that the first buffer, played again, is still
// playing when asked however slowly the test runs: the game's own effects
// last a tenth of a second.
TEST_F(SoundTableTest, BuffersPlayInTurn) {
    const std::string name = WriteTestFile("LONG.WAV", PcmWave(1, 22050, 16, FileBytes{}.Fill(2 * 22050 * 10, 0)));
    const SoundHandle sound = kvSound::LoadObject(name.c_str(), 3);
    RemoveTestFile("LONG.WAV");
    ASSERT_EQ(sound, 0);
    const MixBuffer* buffers = soundTable[sound].buffers;
    for (int i = 0; i < 4; ++i) kvSound::Play(sound, -1);
    ASSERT_EQ(plat::VoicePlayCount(), 4);
    EXPECT_EQ(plat::VoicePlayLogged(0), buffers[0].voice);
    EXPECT_EQ(plat::VoicePlayLogged(1), buffers[1].voice);
    EXPECT_EQ(plat::VoicePlayLogged(2), buffers[2].voice);
    EXPECT_EQ(plat::VoicePlayLogged(3), buffers[0].voice);
    EXPECT_NE(buffers[0].voice, buffers[1].voice);
    EXPECT_NE(buffers[1].voice, buffers[2].voice);
    EXPECT_TRUE(plat::IsVoicePlaying(buffers[0].voice));
}

TEST_F(SoundTableTest, NegativeMixesCountAsTheirSize) {
    const SoundHandle sound = kvSound::LoadObject("SOUND/SHOT.WAV", -2);
    ASSERT_EQ(sound, 0);
    EXPECT_EQ(soundTable[sound].mixCount, 2);
    EXPECT_EQ(plat::VoiceCount(), 2);
}

TEST_F(SoundTableTest, ElevenMixesAreTooMany) {
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 11), -1);
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", -11), -1);
    ASSERT_EQ(capturedBoxCount, 2);
    EXPECT_STREQ(capturedBoxes[0].title, errorBoxTitle);
    EXPECT_EQ(BoxText(0), LoadBox(msgTooManyMixes));
    EXPECT_EQ(BoxText(1), LoadBox(msgTooManyMixes));
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 10), 0);
}

TEST_F(SoundTableTest, PlayingNoSoundDoesNothing) {
    const SoundHandle sound = kvSound::LoadObject("SOUND/SHOT.WAV", 1);
    kvSound::Play(-1, -1);
    kvSound::Play(soundSlotCount, -1);
    kvSound::Play(-7, -1);
    kvSound::Play(5, -1);  // a slot that holds nothing
    kvSound::Play(sound, 0);
    EXPECT_EQ(plat::VoicePlayCount(), 0);
    EXPECT_EQ(soundTable[sound].nextMix, 0);
}

TEST_F(SoundTableTest, TheSeventyFirstSoundFindsNoSlot) {
    for (int i = 0; i < soundSlotCount; ++i) ASSERT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), i);
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), -1);
    ASSERT_EQ(capturedBoxCount, 1);
    EXPECT_EQ(BoxText(0), LoadBox(msgTooManyObjects));
}

TEST_F(SoundTableTest, AnUnreadableFileIsAMissingResource) {
    const std::string damaged = WriteTestFile("BAD.WAV", FileBytes{}.Text("RIFF"));
    EXPECT_EQ(kvSound::LoadObject("SOUND/NOSUCH.WAV", 1), -1);
    EXPECT_EQ(kvSound::LoadObject(damaged.c_str(), 1), -1);
    RemoveTestFile("BAD.WAV");
    ASSERT_EQ(capturedBoxCount, 2);
    EXPECT_EQ(BoxText(0), LoadBox(msgNoWave));
    EXPECT_EQ(BoxText(1), LoadBox(msgNoWave));
    EXPECT_EQ(plat::VoiceCount(), 0);
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), 0);
}

TEST_F(SoundTableTest, ALongNameIsReportedAfterTheSlotIsFilled) {
    const std::string longName = WriteTestFile("LONGER-THAN-A-SLOT-NAME.WAV", PcmWave(1, 22050, 16, FileBytes{}.Fill(64, 1)));
    ASSERT_GT(longName.size(), static_cast<size_t>(soundNameLength));
    EXPECT_EQ(kvSound::LoadObject(longName.c_str(), 2), -1);
    ASSERT_EQ(capturedBoxCount, 1);
    EXPECT_EQ(BoxText(0), LoadBox(msgNameTooLong));
    EXPECT_EQ(soundTable[0].inUse, 1);
    EXPECT_STREQ(soundTable[0].name, "");
    EXPECT_EQ(plat::VoiceCount(), 2);
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), 1);
    RemoveTestFile("LONGER-THAN-A-SLOT-NAME.WAV");
}

struct FormatCase {
    const char* name;
    int channels;
    int rate;
    int bits;
};

class SoundFormatTest : public SoundTableTest, public ::testing::WithParamInterface<FormatCase> {};

// Half a second of a square wave at half of full scale; once converted it
// lasts half a second of device frames and keeps its loudness.
TEST_P(SoundFormatTest, ConvertsToTheDeviceFormat) {
    const FormatCase& c = GetParam();
    const int frames = c.rate / 2;
    FileBytes samples;
    for (int i = 0; i < frames; ++i) {
        const bool high = (i / 20) % 2 == 0;
        for (int channel = 0; channel < c.channels; ++channel) {
            if (c.bits == 8) samples.Fill(1, high ? 192 : 64);
            if (c.bits == 16) samples.U16(high ? 16384 : static_cast<uint16_t>(-16384));
        }
    }
    const std::string name = WriteTestFile("F.WAV", PcmWave(c.channels, c.rate, c.bits, samples));
    const SoundHandle sound = kvSound::LoadObject(name.c_str(), 1);
    RemoveTestFile("F.WAV");
    ASSERT_EQ(sound, 0);
    const int voice = soundTable[sound].buffers[0].voice;
    EXPECT_NEAR(plat::VoiceFrames(voice), 22050, 500);  // the device mixes at 44100 a second
    EXPECT_NEAR(plat::VoicePeak(voice), 16384, 4000);
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundFormatTest,
                         ::testing::Values(FormatCase{"Mono8At11025", 1, 11025, 8},
                                           FormatCase{"Stereo8At22050", 2, 22050, 8},
                                           FormatCase{"Mono16At44100", 1, 44100, 16},
                                           FormatCase{"Stereo16At48000", 2, 48000, 16},
                                           FormatCase{"Stereo16At8000", 2, 8000, 16}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(SoundTableTest, EightBitSilenceStaysSilent) {
    // 8-bit samples are unsigned: 128 is the resting level.
    const std::string name = WriteTestFile("S.WAV", PcmWave(1, 22050, 8, FileBytes{}.Fill(2000, 128)));
    const SoundHandle sound = kvSound::LoadObject(name.c_str(), 1);
    RemoveTestFile("S.WAV");
    ASSERT_EQ(sound, 0);
    EXPECT_LT(plat::VoicePeak(soundTable[sound].buffers[0].voice), 200);
}

TEST_F(SoundTableTest, AFormatTheMixerCannotTakeMakesNoBuffer) {
    FileBytes adpcmFmt = FormatFields(2, 1, 22050, 4);
    adpcmFmt.U16(2).U16(0x01F4);
    FileBytes adpcm;
    adpcm.Chunk("fmt ", adpcmFmt).Chunk("data", FileBytes{}.Fill(512, 0x11));
    const std::string names[] = {
        WriteTestFile("ADPCM.WAV", WaveForm(adpcm)),
        WriteTestFile("PCM24.WAV", PcmWave(1, 22050, 24, FileBytes{}.Fill(600, 0x22))),
        WriteTestFile("SLOW.WAV", PcmWave(1, 50, 16, FileBytes{}.Fill(600, 0x22))),
    };
    for (const std::string& name : names) EXPECT_EQ(kvSound::LoadObject(name.c_str(), 3), -1) << name;
    RemoveTestFile("ADPCM.WAV");
    RemoveTestFile("PCM24.WAV");
    RemoveTestFile("SLOW.WAV");
    ASSERT_EQ(capturedBoxCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BoxText(i), LoadBox(msgNoSoundBuffer));
    EXPECT_EQ(soundTable[0].inUse, 0);
    EXPECT_EQ(plat::VoiceCount(), 0);
}

TEST_F(SoundTableTest, ReleaseClosesEveryVoiceAndTheDevice) {
    ASSERT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 3), 0);
    ASSERT_EQ(kvSound::LoadObject("SOUND/BOM.WAV", 2), 1);
    kvSound::Play(0, -1);
    kvSound::Release();
    EXPECT_EQ(plat::VoiceCount(), 0);
    EXPECT_FALSE(plat::VoicesOpen());
    EXPECT_EQ(soundEnabled, 0);
    kvSound::Play(0, -1);
    EXPECT_EQ(plat::VoicePlayCount(), 1);
}

TEST(SoundWithoutDevice, LoadsFailSilently) {
    StartHeadless();
    kvSound::Release();  // a device an earlier test left open would be kept
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const int enabled = kvSound::Init();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kvSound::ResetTable();
    plat::ClearVoicePlayLog();
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 1), -1);
    EXPECT_EQ(kvSound::LoadObject("SOUND/SHOT.WAV", 11), -1);
    kvSound::Play(0, -1);
    EXPECT_EQ(capturedBoxCount, 0);
    EXPECT_EQ(plat::VoicePlayCount(), 0);
    kvSound::Release();
}

}  // namespace
