#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Frame.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/SongSynthesizer.h"
#include "tests/Headless.h"
#include "tests/SoundFixtures.h"

namespace {

std::vector<std::string> SentCommands() {
    std::vector<std::string> commands;
    for (int i = 0; i < plat::SequencerLogCount(); ++i) commands.emplace_back(plat::SequencerLogEntry(i));
    return commands;
}

std::string OpenCommand(const char* file) {
    return std::string("open \"") + kvSystem::ExeDirectory() + file + "\" type sequencer alias midi";
}

std::string Status() {
    char reply[32];
    plat::SendSequencerCommand("status midi mode", reply, sizeof reply);
    return reply;
}

class MidiTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        kvSound::ResetMidi();
        plat::ClearSequencerLog();
    }
    void TearDown() override {
        kvSound::StopMidi();
        plat::SendSequencerCommand("close midi", nullptr, 0);
        RemoveTestFile("SONG.MID");
    }
};

using Commands = std::vector<std::string>;

TEST_F(MidiTest, PlayMidiOpensSeeksAndPlays) {
    kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    EXPECT_EQ(SentCommands(), (Commands{OpenCommand("MIDI/VOLTERN1.MID"), "seek midi to start", "play midi notify"}));
    EXPECT_EQ(midiOpen, 1);
    EXPECT_EQ(midiLoop, 1);
    EXPECT_EQ(Status(), "playing");
}

TEST_F(MidiTest, PlayMidiWhileASongPlaysClosesItFirst) {
    kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    plat::ClearSequencerLog();
    kvSound::PlayMidi("MIDI/VOLTERN2.MID", 0);
    EXPECT_EQ(SentCommands(), (Commands{"stop midi", "close midi", OpenCommand("MIDI/VOLTERN2.MID"),
                                        "seek midi to start", "play midi notify"}));
    EXPECT_EQ(midiLoop, 0);
    EXPECT_EQ(Status(), "playing");
}

TEST_F(MidiTest, StopMidiClosesTheSongAndSendsNothingWhenNoneIsOpen) {
    kvSound::StopMidi();
    EXPECT_EQ(plat::SequencerLogCount(), 0);

    kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    plat::ClearSequencerLog();
    kvSound::StopMidi();
    EXPECT_EQ(SentCommands(), (Commands{"stop midi", "close midi"}));
    EXPECT_EQ(midiOpen, 0);
    EXPECT_EQ(plat::SendSequencerCommand("status midi mode", nullptr, 0), plat::sequencerNoSong);
}

TEST_F(MidiTest, AnEndedSongStartsOverWhenLoopingAndClosesOtherwise) {
    kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    plat::ClearSequencerLog();
    kvSound::MidiEnded();
    EXPECT_EQ(SentCommands(), (Commands{"seek midi to start", "play midi notify"}));
    EXPECT_EQ(midiOpen, 1);

    kvSound::PlayMidi("MIDI/VOLTERN1.MID", 0);
    plat::ClearSequencerLog();
    kvSound::MidiEnded();
    EXPECT_EQ(SentCommands(), (Commands{"stop midi", "close midi"}));
    EXPECT_EQ(midiOpen, 0);
}

TEST_F(MidiTest, FindsTheSongWhateverTheCaseOfItsPath) {
    kvSound::PlayMidi("midi/voltern2.mid", 1);
    EXPECT_EQ(Status(), "playing");
}

struct NoticeCase {
    const char* name;
    uint32_t wParam;
    bool songOpen;
    bool songStopped;  // the sequencer says the song stands still
    Commands expected;
};

class NoticeTest : public MidiTest, public ::testing::WithParamInterface<NoticeCase> {};

// The window procedure acts only on a successful notice for an open song,
// and only when the song has really stopped (a stale notice finds it playing).
TEST_P(NoticeTest, ReachesTheSongOnlyWhenItHasEnded) {
    const NoticeCase& c = GetParam();
    if (c.songOpen) kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    if (c.songStopped) plat::SendSequencerCommand("stop midi", nullptr, 0);
    plat::ClearSequencerLog();
    plat::PostMessage(plat::msgSequencerNotify, c.wParam, 0);
    DispatchWaitingMessages();
    EXPECT_EQ(SentCommands(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeTest,
    ::testing::Values(
        NoticeCase{"EndedSongStartsOver", 1, true, true, {"status midi mode", "seek midi to start", "play midi notify"}},
        NoticeCase{"StaleNoticeForAPlayingSong", 1, true, false, {"status midi mode"}},
        NoticeCase{"NoticeOtherThanSuccess", 4, true, true, {}},
        NoticeCase{"NoSongOpen", 1, false, false, {}}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

int Count(const Commands& commands, const char* command) {
    int count = 0;
    for (const std::string& sent : commands) count += sent == command ? 1 : 0;
    return count;
}

// A real song's natural end comes from the audio thread as a message; the
// frame then finds the song stopped and ends it or starts it over.
TEST_F(MidiTest, AShortSongsEndReachesTheFrame) {
    const std::string song = WriteTestFile("SONG.MID", ShortSong(150, false));
    kvSound::PlayMidi(song.c_str(), 0);
    ASSERT_EQ(midiOpen, 1);
    const int notices = PumpMessagesUntil("the song's end to reach the frame", [] { return midiOpen == 0; });
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(midiOpen, 0);
    const Commands sent = SentCommands();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(Commands(sent.end() - 3, sent.end()), (Commands{"status midi mode", "stop midi", "close midi"}));
}

TEST_F(MidiTest, ALoopingShortSongPlaysAgainAfterItsEnd) {
    const std::string song = WriteTestFile("SONG.MID", ShortSong(150, false));
    kvSound::PlayMidi(song.c_str(), 1);
    const int seen = PumpMessagesUntil("the song to end and start over twice",
                                       [] { return Count(SentCommands(), "play midi notify") == 3; });
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(midiOpen, 1);
}

// Stopping a song (or seeking it) halts it without a notice: of songs
// played, sounded for a while and halted one after the other, only the last
// one's natural end is reported. The halted ones last ten minutes, so none
// of them can have ended on its own before it was halted.
TEST_F(MidiTest, StoppingASongPostsNoNotice) {
    const std::string long_ = WriteTestFile("LONG.MID", ShortSong(600000, false));
    const std::string song = WriteTestFile("SONG.MID", ShortSong(150, false));
    kvSound::PlayMidi(long_.c_str(), 0);
    int notices = PumpUntilSongSounded("the first song to sound", 0.1);
    kvSound::StopMidi();
    kvSound::PlayMidi(long_.c_str(), 1);
    notices += PumpUntilSongSounded("the second song to sound", 0.1);
    plat::SendSequencerCommand("seek midi to start", nullptr, 0);
    kvSound::PlayMidi(song.c_str(), 0);
    notices += PumpMessagesUntil("the last song's end to reach the frame", [] { return midiOpen == 0; });
    EXPECT_EQ(notices, 1);
    RemoveTestFile("LONG.MID");
}

// The stand-in stage song with its tempo set to zero (bytes 26 to 28 of the
// file) measures as nothing long: every event after the tempo falls on one
// instant. Such a song ends when the synthesizer's player has played its
// last event, which with this synthesizer comes after seconds of sound
// (about two and a half), and a looping one then starts over. Taking its
// end from its measured length started it over on every mix instead, a
// dozen times or more in half a second, each with a burst of synthesizer
// warnings.
TEST_F(MidiTest, AZeroTempoSongIsNotStartedOverOnEveryMix) {
    size_t size = 0;
    uint8_t* bytes = plat::ReadWholeFile((std::string(kvSystem::ExeDirectory()) + "MIDI/VOLTERN1.MID").c_str(), 1 << 20, &size);
    ASSERT_NE(bytes, nullptr);
    FileBytes file;
    file.bytes.assign(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    ASSERT_GT(file.bytes.size(), 29u);
    ASSERT_EQ(file.bytes.substr(22, 4), std::string("\x00\xFF\x51\x03", 4));  // the first track's tempo event
    file.bytes[26] = file.bytes[27] = file.bytes[28] = 0;
    const std::string song = WriteTestFile("SONG.MID", file);

    kvSound::PlayMidi(song.c_str(), 1);
    ASSERT_EQ(Status(), "playing");
    PumpUntilSongSounded("half a second of the song to sound", 0.5);
    EXPECT_EQ(Count(SentCommands(), "play midi notify"), 1);
    EXPECT_EQ(Status(), "playing");
}

struct DamagedSong {
    const char* name;
    FileBytes (*build)();
};

const DamagedSong damagedSongs[] = {
    {"Garbage", [] { return FileBytes{}.Text("this is no song at all"); }},
    {"HeaderOnly", [] { return FileBytes{}.Text("MThd").Big32(6).Big16(0).Big16(1).Big16(480); }},
    {"HeaderCutShort", [] { return FileBytes{}.Text("MThd").Big32(6).Big16(0); }},
    {"TrackPastTheEnd",
     [] {
         FileBytes file = ShortSong(150, true);
         file.bytes[21] = 0x7F;  // the track's length, far beyond the file
         return file;
     }},
    // Whole, but timed by a time code (25 frames of 40 ticks a second), which
    // the synthesizer cannot play: it ended such a song at once, and the game
    // started it over every few frames with a warning each time.
    {"TimedByTimeCode",
     [] {
         FileBytes file = ShortSong(150, true);
         file.bytes[12] = static_cast<char>(0xE7);
         file.bytes[13] = 0x28;
         return file;
     }},
};

class DamagedSongTest : public MidiTest, public ::testing::WithParamInterface<DamagedSong> {};

TEST_P(DamagedSongTest, PlaysNothingAndTheGameRunsOn) {
    const std::string song = WriteTestFile("SONG.MID", GetParam().build());
    kvSound::PlayMidi(song.c_str(), 1);
    EXPECT_EQ(midiOpen, 1);
    EXPECT_EQ(plat::SendSequencerCommand("status midi mode", nullptr, 0), plat::sequencerNoSong);
    kvSound::StopMidi();
    EXPECT_EQ(midiOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSongTest, ::testing::ValuesIn(damagedSongs),
                         [](const ::testing::TestParamInfo<DamagedSong>& info) { return std::string(info.param.name); });

TEST_F(MidiTest, AMissingSongPlaysNothing) {
    kvSound::PlayMidi("MIDI/NOSUCH.MID", 1);
    EXPECT_EQ(midiOpen, 1);
    EXPECT_EQ(Status(), "");
    plat::PostMessage(plat::msgSequencerNotify, plat::sequencerNotifySuccessful, 0);
    DispatchWaitingMessages();
    EXPECT_EQ(SentCommands().back(), "status midi mode");
}

// A bank that cannot be read, made at `path`.
struct FailingBank {
    const char* name;
    void (*make)(const std::string& path);
};

const FailingBank failingBanks[] = {
    {"Missing", [](const std::string&) {}},
    {"Damaged",
     [](const std::string& path) {
         FileBytes riff;
         riff.Text("RIFF").U32(64).Text("sfbkLIST").Fill(56, 0xA5);
         FILE* file = std::fopen(path.c_str(), "wb");
         if (file == nullptr) return;
         std::fwrite(riff.bytes.data(), 1, riff.bytes.size(), file);
         std::fclose(file);
     }},
    {"Unreadable", [](const std::string& path) { mkdir(path.c_str(), 0755); }},
};

class FailingBankTest : public MidiTest, public ::testing::WithParamInterface<FailingBank> {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        WriteTestFile("SONG.MID", ShortSong(150, true));
        bank = TestFilePath("BANK.SF2");
        GetParam().make(bank);
    }
    void TearDown() override {
        plat::HoldSongBankOutcome(false);
        MidiTest::TearDown();
        // The next test reads the General MIDI bank again.
        plat::ReadSongBankAnew(nullptr);
        std::remove(bank.c_str());
        rmdir(bank.c_str());
        RemoveTestFile("SONG.MID");
    }
    std::string bank;
};

// A song opened and started while the bank is read, which then fails, can
// never sound: it stops, and says so. The notice of its end is not a
// natural end's, so the game neither starts it over nor closes it; a play or
// an open after the failure fails at once.
TEST_P(FailingBankTest, EndsASongStartedBeforeTheBankFailed) {
    plat::ReadSongBankAnew(bank.c_str());
    plat::HoldSongBankOutcome(true);
    const std::string song = std::string(SoundTestFolder()) + "/SONG.MID";
    kvSound::PlayMidi(song.c_str(), 1);
    ASSERT_EQ(Status(), "playing");
    plat::ClearSequencerLog();

    plat::HoldSongBankOutcome(false);
    const int notices = PumpMessagesUntil("the song's notice once the bank failed", [](int seen) { return seen == 1; });
    EXPECT_EQ(Status(), "stopped");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Count(SentCommands(), "play midi notify"), 0);
    EXPECT_EQ(midiOpen, 1);

    EXPECT_EQ(plat::SendSequencerCommand("play midi notify", nullptr, 0), plat::sequencerCannotPlay);
    EXPECT_EQ(Status(), "stopped");
    kvSound::PlayMidi(song.c_str(), 1);
    EXPECT_EQ(plat::SendSequencerCommand("status midi mode", nullptr, 0), plat::sequencerNoSong);
}

INSTANTIATE_TEST_SUITE_P(Banks, FailingBankTest, ::testing::ValuesIn(failingBanks),
                         [](const ::testing::TestParamInfo<FailingBank>& info) { return std::string(info.param.name); });

// The synthesizer's messages: a kind (the text but for its numbers) is
// printed once a song, however often the library repeats it; a new song may
// print it again. A song prints a bounded number of kinds.
TEST(SynthesizerMessages, PrintsEachKindOnceASong) {
    constexpr int error = 1;
    constexpr int warning = 2;
    constexpr int debug = 4;
    ::testing::internal::CaptureStderr();
    plat::BeginSynthesizerMessagesOfSong();
    for (int key = 0; key < 128; ++key) {
        const std::string voice = "Failed to allocate a synthesis process. (chan=" + std::to_string(key % 16) +
                                  ",key=" + std::to_string(key) + ")";
        plat::PrintSynthesizerMessage(error, voice.c_str());
        plat::PrintSynthesizerMessage(warning, "Instrument not found on channel 9 [bank=128 prog=3], substituted");
        plat::PrintSynthesizerMessage(debug, "a debugging note");
    }
    plat::PrintSynthesizerMessage(warning, "Instrument not found on channel 2 [bank=0 prog=30], substituted");
    plat::PrintSynthesizerMessage(warning, "Instrument not found on channel two");
    plat::BeginSynthesizerMessagesOfSong();
    plat::PrintSynthesizerMessage(error, "Failed to allocate a synthesis process. (chan=1,key=61)");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "fluidsynth: error: Failed to allocate a synthesis process. (chan=0,key=0)\n"
              "fluidsynth: warning: Instrument not found on channel 9 [bank=128 prog=3], substituted\n"
              "fluidsynth: warning: Instrument not found on channel two\n"
              "fluidsynth: error: Failed to allocate a synthesis process. (chan=1,key=61)\n");

    ::testing::internal::CaptureStderr();
    plat::BeginSynthesizerMessagesOfSong();
    for (int kind = 0; kind < 2 * plat::synthesizerMessageKinds; ++kind) {
        const std::string text = "kind " + std::string(1, static_cast<char>('A' + kind % 26)) +
                                 std::string(1, static_cast<char>('a' + kind / 26));
        plat::PrintSynthesizerMessage(warning, text.c_str());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), plat::synthesizerMessageKinds);
    plat::BeginSynthesizerMessagesOfSong();
}

struct CommandCase {
    const char* command;
    bool songOpen;
    int result;
};

class SequencerCommandTest : public MidiTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SequencerCommandTest, AnswersOnlyItsOwnCommands) {
    const CommandCase& c = GetParam();
    if (c.songOpen) kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    EXPECT_EQ(plat::SendSequencerCommand(c.command, nullptr, 0), c.result) << c.command;
    if (c.songOpen) {
        EXPECT_EQ(Status(), "playing") << c.command;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SequencerCommandTest,
    ::testing::Values(CommandCase{"play midi", true, plat::sequencerUnknownCommand},
                      CommandCase{"PLAY MIDI NOTIFY", true, plat::sequencerUnknownCommand},
                      CommandCase{"stop music", true, plat::sequencerUnknownCommand},
                      CommandCase{"", true, plat::sequencerUnknownCommand},
                      CommandCase{"open \"MIDI/VOLTERN1.MID\" alias midi", true, plat::sequencerUnknownCommand},
                      CommandCase{"open \"x\" type sequencer alias midi", true, plat::sequencerAlreadyOpen},
                      CommandCase{"stop midi", false, plat::sequencerNoSong},
                      CommandCase{"seek midi to start", false, plat::sequencerNoSong},
                      CommandCase{"play midi notify", false, plat::sequencerNoSong},
                      CommandCase{"close midi", false, plat::sequencerNoSong}));

TEST_F(MidiTest, CutsTheReplyToItsBuffer) {
    kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
    char reply[3];
    EXPECT_EQ(plat::SendSequencerCommand("status midi mode", reply, sizeof reply), plat::sequencerOk);
    EXPECT_STREQ(reply, "pl");
}

}  // namespace
