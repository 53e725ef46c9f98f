#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/kvSystem.h"
#include "platform/Files.h"
#include "platform/MidiFile.h"
#include "tests/SoundFixtures.h"

namespace {

FileBytes Track(const std::string& events) {
    FileBytes track;
    track.Text("MTrk").Big32(static_cast<uint32_t>(events.size())).bytes += events;
    return track;
}

FileBytes Song(int format, int division, const FileBytes& tracks, int trackCount) {
    FileBytes file;
    file.Text("MThd").Big32(6).Big16(format).Big16(trackCount).Big16(division);
    return file.Raw(tracks);
}

plat::MidiSongLength Measure(const FileBytes& file) {
    return plat::MeasureMidiSong(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
}

const std::string endOfTrack("\x00\xFF\x2F\x00", 4);

struct LengthCase {
    const char* name;
    FileBytes (*build)();
    uint64_t microseconds;
};

const LengthCase lengthCases[] = {
    // 150 ticks at the default 120 beats a minute, 480 ticks a beat.
    {"ShortSong", [] { return ShortSong(150, true); }, 156250},
    {"TempoChangeHalfway",
     [] {
         // A beat at 500000 us, then a beat at 250000 us.
         const std::string events = std::string("\x00\x90\x3C\x40", 4) + std::string("\x83\x60\xFF\x51\x03\x03\xD0\x90", 8) +
                                    std::string("\x83\x60\x80\x3C\x40", 5) + endOfTrack;
         return Song(0, 480, Track(events), 1);
     },
     750000},
    {"TempoInTheFirstTrackTimesTheSecond",
     [] {
         // Format 1: a tempo track that ends at once; the notes' track runs two beats
         // with running status, the second beat at double speed.
         const FileBytes tempo = Track(std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) +
                                       std::string("\x83\x60\xFF\x51\x03\x03\xD0\x90", 8) + endOfTrack);
         const FileBytes notes = Track(std::string("\x00\x90\x3C\x40\x83\x60\x3E\x40\x83\x60\x3C\x00\x00\x3E\x00", 15) + endOfTrack);
         return Song(1, 480, FileBytes{}.Raw(tempo).Raw(notes), 2);
     },
     750000},
    {"TimeCodeDivision",
     [] {
         // 25 frames a second, 40 ticks a frame: 1000 ticks a second; 500 ticks.
         return Song(0, 0xE728, Track(std::string("\x00\xC0\x05\x83\x74\xFF\x2F\x00", 8)), 1);
     },
     500000},
    {"SystemExclusiveAndTextAreSkipped",
     [] {
         const std::string events = std::string("\x00\xF0\x03\x7E\x7F\xF7", 6) + std::string("\x00\xFF\x01\x02hi", 6) +
                                    std::string("\x81\x70\xFF\x2F\x00", 5);
         return Song(0, 480, Track(events), 1);
     },
     250000},
};

class SongLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SongLengthTest, FollowsTheTempo) {
    const plat::MidiSongLength length = Measure(GetParam().build());
    EXPECT_TRUE(length.whole);
    EXPECT_TRUE(length.known);
    EXPECT_EQ(length.microseconds, GetParam().microseconds);
}

INSTANTIATE_TEST_SUITE_P(Songs, SongLengthTest, ::testing::ValuesIn(lengthCases),
                         [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(SongLength, MeasuresTheGeneratedStageSong) {
    // 40 bars of four beats at 152 beats a minute.
    size_t size = 0;
    uint8_t* bytes = plat::ReadWholeFile((std::string(kvSystem::ExeDirectory()) + "MIDI/VOLTERN1.MID").c_str(),
                                         1 << 20, &size);
    ASSERT_NE(bytes, nullptr);
    const plat::MidiSongLength length = plat::MeasureMidiSong(bytes, size);
    std::free(bytes);
    EXPECT_TRUE(length.whole);
    EXPECT_NEAR(static_cast<double>(length.microseconds), 160 * 60e6 / 152, 1000);
}

struct DamagedCase {
    const char* name;
    FileBytes (*build)();
};

const DamagedCase damagedCases[] = {
    {"NotAMidiFile", [] { return FileBytes{}.Text("RIFF....RMIDdata"); }},
    {"DivisionZero", [] { return Song(0, 0, Track(endOfTrack), 1); }},
    {"NoTrack", [] { return Song(0, 480, FileBytes{}, 0); }},
    {"DeltaTimeCutShort", [] { return Song(0, 480, Track(std::string("\x00\x90\x3C\x40\x81", 5)), 1); }},
    {"DeltaTimeOfFiveBytes", [] { return Song(0, 480, Track(std::string("\x81\x81\x81\x81\x01\x90\x3C\x40", 8)), 1); }},
    {"RunningStatusWithoutAStatus", [] { return Song(0, 480, Track(std::string("\x00\x3C\x40", 3) + endOfTrack), 1); }},
    {"NoteCutShort", [] { return Song(0, 480, Track(std::string("\x00\x90\x3C", 3)), 1); }},
    {"MetaEventPastTheTrack", [] { return Song(0, 480, Track(std::string("\x00\xFF\x01\x40hi", 6)), 1); }},
    {"SystemExclusivePastTheTrack", [] { return Song(0, 480, Track(std::string("\x00\xF0\x7F\x01", 4)), 1); }},
    {"SystemMessageInATrack", [] { return Song(0, 480, Track(std::string("\x00\xF3\x01", 3) + endOfTrack), 1); }},
    {"TrackPastTheFile",
     [] {
         FileBytes file = ShortSong(150, true);
         file.bytes.resize(file.bytes.size() - 4);
         return file;
     }},
};

class DamagedSongFileTest : public ::testing::TestWithParam<DamagedCase> {};

// The walk runs over a block exactly the song's size, so the sanitizers
// catch any read outside it.
TEST_P(DamagedSongFileTest, IsNotWhole) {
    const FileBytes file = GetParam().build();
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(file.bytes.size()));
    std::memcpy(bytes, file.bytes.data(), file.bytes.size());
    EXPECT_FALSE(plat::MeasureMidiSong(bytes, file.bytes.size()).whole);
    std::free(bytes);
}

INSTANTIATE_TEST_SUITE_P(Songs, DamagedSongFileTest, ::testing::ValuesIn(damagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
