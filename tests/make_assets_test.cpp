// The stand-in asset generator: its file writers on small cases, the sounds and
// songs it composes, and the whole set of files it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "BmpWriter.h"
#include "Canvas.h"
#include "DrawnArt.h"
#include "Effects.h"
#include "LabelBoxes.h"
#include "MidiWriter.h"
#include "Songs.h"
#include "WavWriter.h"
#include "game/AssetList.h"

namespace {

namespace fs = std::filesystem;

uint32_t Le16(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(const Bytes& b, size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }
uint32_t Be16(const Bytes& b, size_t at) { return (b[at] << 8) | b[at + 1]; }
uint32_t Be32(const Bytes& b, size_t at) { return (Be16(b, at) << 16) | Be16(b, at + 2); }
std::string Tag(const Bytes& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// ---- A small independent reader for what the writers produce ----

struct Bitmap {
    bool valid = false;
    int width = 0;
    int height = 0;
    const Bytes* bytes = nullptr;

    Rgb At(int x, int y) const
    {
        size_t row = static_cast<size_t>(height - 1 - y);  // rows are stored bottom-up
        size_t at = bmpHeaderBytes + row * BmpRowBytes(width) + static_cast<size_t>(x) * 3;
        return Rgb{(*bytes)[at + 2], (*bytes)[at + 1], (*bytes)[at]};
    }
};

Bitmap ReadBitmap(const Bytes& bytes)
{
    Bitmap bitmap;
    if (bytes.size() < bmpHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M')
        return bitmap;
    bitmap.width = static_cast<int>(Le32(bytes, 18));
    bitmap.height = static_cast<int>(Le32(bytes, 22));
    bitmap.bytes = &bytes;
    bitmap.valid = Le32(bytes, 10) == bmpHeaderBytes && Le32(bytes, 14) == 40 && Le16(bytes, 28) == 24 &&
                   Le32(bytes, 30) == 0 && bitmap.width > 0 && bitmap.height > 0 &&
                   bytes.size() == bmpHeaderBytes + static_cast<size_t>(BmpRowBytes(bitmap.width)) * bitmap.height &&
                   Le32(bytes, 2) == bytes.size();
    return bitmap;
}

struct MidiNoteOn {
    uint32_t tick;
    int channel;
    int note;
};

struct ParsedTrack {
    bool lengthMatches = false;  // the chunk's length field equals its bytes up to end-of-track
    bool ended = false;
    uint32_t endTick = 0;
    int unbalanced = 0;          // note-ons left sounding at the end, and note-offs with no note-on
    int retriggered = 0;         // note-ons of a note that is still sounding
    std::vector<MidiNoteOn> notes;
    std::vector<std::pair<uint32_t, uint32_t>> tempos;  // (tick, microseconds a quarter)
    std::set<int> programmedChannels;                   // program change at tick 0
};

struct ParsedMidi {
    bool headerOk = false;
    int format = -1;
    int division = 0;
    std::vector<ParsedTrack> tracks;
};

uint32_t ReadVarLen(const Bytes& b, size_t& at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4 && at < b.size(); ++i) {
        uint8_t byte = b[at++];
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            break;
    }
    return value;
}

ParsedTrack ParseTrack(const Bytes& b, size_t start, size_t length)
{
    ParsedTrack track;
    size_t at = start;
    size_t end = start + length;
    uint32_t tick = 0;
    uint8_t status = 0;
    std::map<std::pair<int, int>, int> sounding;
    while (at < end && !track.ended) {
        tick += ReadVarLen(b, at);
        if (b[at] & 0x80)
            status = b[at++];
        if (status == 0xFF) {
            uint8_t type = b[at++];
            uint32_t size = ReadVarLen(b, at);
            if (type == 0x2F) {
                track.ended = true;
                track.endTick = tick;
            } else if (type == 0x51 && size == 3) {
                track.tempos.push_back({tick, (b[at] << 16) | (b[at + 1] << 8) | b[at + 2]});
            }
            at += size;
            continue;
        }
        int kind = status & 0xF0;
        int channel = status & 0x0F;
        int d1 = b[at++];
        int d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : b[at++];
        if (kind == 0xC0 && tick == 0)
            track.programmedChannels.insert(channel);
        if (kind == 0x90 && d2 > 0) {
            track.notes.push_back({tick, channel, d1});
            if (sounding[{channel, d1}]++ > 0)
                ++track.retriggered;
        } else if (kind == 0x80 || kind == 0x90) {
            if (sounding[{channel, d1}]-- <= 0)
                ++track.unbalanced;
        }
    }
    for (const auto& entry : sounding)
        track.unbalanced += std::abs(entry.second);
    track.lengthMatches = track.ended && at == end;
    return track;
}

ParsedMidi ParseMidi(const Bytes& b)
{
    ParsedMidi midi;
    if (b.size() < 14 || Tag(b, 0) != "MThd" || Be32(b, 4) != 6)
        return midi;
    midi.format = static_cast<int>(Be16(b, 8));
    int trackCount = static_cast<int>(Be16(b, 10));
    midi.division = static_cast<int>(Be16(b, 12));
    size_t at = 14;
    for (int t = 0; t < trackCount && at + 8 <= b.size() && Tag(b, at) == "MTrk"; ++t) {
        uint32_t length = Be32(b, at + 4);
        if (at + 8 + length > b.size())
            break;
        midi.tracks.push_back(ParseTrack(b, at + 8, length));
        at += 8 + length;
    }
    midi.headerOk = static_cast<int>(midi.tracks.size()) == trackCount && at == b.size();
    return midi;
}

// Seconds from the start to a tick, following the tempo changes of the first track.
double SecondsAt(const ParsedMidi& midi, uint32_t tick)
{
    double seconds = 0.0;
    uint32_t last = 0;
    uint32_t tempo = 500000;  // the default, 120 beats a minute
    for (const auto& change : midi.tracks[0].tempos) {
        if (change.first >= tick)
            break;
        seconds += static_cast<double>(change.first - last) * tempo / 1e6 / midi.division;
        last = change.first;
        tempo = change.second;
    }
    return seconds + static_cast<double>(tick - last) * tempo / 1e6 / midi.division;
}

// ---- Canvas and bitmaps ----

TEST(MakeAssetsCanvas, BlackIsTheKeyAndNeverPainted)
{
    Canvas canvas = MakeCanvas(4, 3);
    EXPECT_TRUE(IsKey(GetPixel(canvas, 2, 1)));
    PutPixel(canvas, 2, 1, keyBlack);
    Rgb painted = GetPixel(canvas, 2, 1);
    EXPECT_FALSE(IsKey(painted));
    EXPECT_EQ(painted.r, nearBlack.r);
    EXPECT_EQ(painted.g, nearBlack.g);
    EXPECT_EQ(painted.b, nearBlack.b);
    PutPixel(canvas, -1, 0, Rgb{1, 2, 3});  // off the canvas: ignored
    PutPixel(canvas, 4, 3, Rgb{1, 2, 3});
    for (Rgb c : canvas.pixels)
        EXPECT_TRUE(IsKey(c) || (c.r == nearBlack.r && c.g == nearBlack.g && c.b == nearBlack.b));
}

TEST(MakeAssetsBmp, HeaderFields)
{
    Canvas canvas = MakeCanvas(3, 2);
    Bytes bmp = EncodeBmp(canvas);
    ASSERT_EQ(bmp.size(), 54u + 12u * 2u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());  // file size
    EXPECT_EQ(Le32(bmp, 6), 0u);          // reserved
    EXPECT_EQ(Le32(bmp, 10), 54u);        // pixel offset
    EXPECT_EQ(Le32(bmp, 14), 40u);        // info header size
    EXPECT_EQ(Le32(bmp, 18), 3u);         // width
    EXPECT_EQ(Le32(bmp, 22), 2u);         // height, positive: bottom-up rows
    EXPECT_EQ(Le16(bmp, 26), 1u);         // planes
    EXPECT_EQ(Le16(bmp, 28), 24u);        // bits per pixel
    EXPECT_EQ(Le32(bmp, 30), 0u);         // uncompressed
    EXPECT_EQ(Le32(bmp, 34), 24u);        // image bytes
    EXPECT_EQ(Le32(bmp, 46), 0u);         // no palette
}

TEST(MakeAssetsBmp, RowsArePaddedToFourBytes)
{
    struct Case {
        int width;
        int rowBytes;
    };
    for (Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}, Case{360, 1080}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(BmpRowBytes(c.width), c.rowBytes);
        EXPECT_EQ(EncodeBmp(MakeCanvas(c.width, 3)).size(), 54u + 3u * c.rowBytes);
    }
}

TEST(MakeAssetsBmp, BottomRowFirstBlueGreenRedAndZeroPadding)
{
    Canvas canvas = MakeCanvas(3, 2);
    PutPixel(canvas, 0, 0, Rgb{200, 0, 0});
    PutPixel(canvas, 2, 0, Rgb{0, 0, 100});
    PutPixel(canvas, 0, 1, Rgb{10, 20, 30});
    PutPixel(canvas, 1, 1, Rgb{40, 50, 60});
    Bytes bmp = EncodeBmp(canvas);
    // First stored row: canvas row 1, as B, G, R.
    const std::vector<uint8_t> bottom = {30, 20, 10, 60, 50, 40, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> top = {0, 0, 200, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 54, bmp.begin() + 66), bottom);
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 66, bmp.begin() + 78), top);
}

// ---- Waves ----

TEST(MakeAssetsWav, HeaderAndLittleEndianSamples)
{
    Bytes wav = EncodeWav({0, 1, -1, 32767, -32768}, 22050);
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Le32(wav, 16), 16u);
    EXPECT_EQ(Le16(wav, 20), 1u);      // PCM
    EXPECT_EQ(Le16(wav, 22), 1u);      // mono
    EXPECT_EQ(Le32(wav, 24), 22050u);  // sample rate
    EXPECT_EQ(Le32(wav, 28), 44100u);  // bytes a second
    EXPECT_EQ(Le16(wav, 32), 2u);      // block align
    EXPECT_EQ(Le16(wav, 34), 16u);     // bits a sample
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Le32(wav, 40), 10u);
    const std::vector<uint8_t> samples = {0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80};
    EXPECT_EQ(std::vector<uint8_t>(wav.begin() + 44, wav.end()), samples);
}

TEST(MakeAssetsEffects, ShortWithCrispAttackAndQuietEnd)
{
    struct Case {
        EffectId effect;
        double seconds;
    };
    for (Case c : {Case{EFFECT_SHOT, 0.1}, Case{EFFECT_BLAST, 0.4}}) {
        SCOPED_TRACE(c.effect);
        std::vector<int16_t> samples = EffectSamples(c.effect);
        double seconds = static_cast<double>(samples.size()) / effectSampleRate;
        EXPECT_NEAR(seconds, c.seconds, c.seconds * 0.2);
        auto magnitude = [](int16_t s) { return std::abs(static_cast<int>(s)); };
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, magnitude(s));
        int earlyPeak = 0;
        for (size_t i = 0; i < static_cast<size_t>(effectSampleRate / 200); ++i)  // first 5 ms
            earlyPeak = std::max(earlyPeak, magnitude(samples[i]));
        EXPECT_GT(peak, 16000);
        EXPECT_GE(earlyPeak * 2, peak);
        EXPECT_LT(magnitude(samples.front()), 2000);  // no click on the first sample
        EXPECT_LT(magnitude(samples.back()), 1000);   // faded out
        Bytes wav = BuildEffect(c.effect);
        EXPECT_EQ(Le32(wav, 40), samples.size() * 2);
    }
}

// ---- MIDI ----

TEST(MakeAssetsMidi, VariableLengthQuantities)
{
    struct Case {
        uint32_t value;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {0, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Bytes out;
        AppendVarLen(out, c.value);
        EXPECT_EQ(out, c.bytes);
    }
}

TEST(MakeAssetsMidi, TrackLengthAndNoteOrder)
{
    MidiTrack track;
    AddProgram(track, 0, 2, 48);
    AddNote(track, 480, 480, 2, 60, 100);  // added out of time order on purpose
    AddNote(track, 0, 480, 2, 60, 90);     // ends exactly where the next one starts
    AddNote(track, 0, 960, 2, 64, 90);
    Bytes file = EncodeMidiFile(1, 480, {track}, 1920);
    ParsedMidi midi = ParseMidi(file);
    ASSERT_TRUE(midi.headerOk);
    EXPECT_EQ(midi.format, 1);
    EXPECT_EQ(midi.division, 480);
    ASSERT_EQ(midi.tracks.size(), 1u);
    const ParsedTrack& parsed = midi.tracks[0];
    EXPECT_TRUE(parsed.lengthMatches);
    EXPECT_EQ(parsed.endTick, 1920u);
    EXPECT_EQ(parsed.unbalanced, 0);
    EXPECT_EQ(parsed.retriggered, 0);  // the note-off at 480 comes before the note-on
    EXPECT_EQ(parsed.programmedChannels, std::set<int>{2});
    ASSERT_EQ(parsed.notes.size(), 3u);
    EXPECT_EQ(parsed.notes[2].tick, 480u);
}

TEST(MakeAssetsMidi, EndOfTrackNeverBeforeTheLastEvent)
{
    MidiTrack track;
    AddNote(track, 0, 2000, 0, 72, 100);
    ParsedMidi midi = ParseMidi(EncodeMidiFile(0, 96, {track}, 100));
    ASSERT_TRUE(midi.headerOk);
    EXPECT_EQ(midi.tracks[0].endTick, 2000u);
    EXPECT_EQ(midi.tracks[0].unbalanced, 0);
}

TEST(MakeAssetsSongs, LongGeneralMidiSongsThatLoopCleanly)
{
    for (const SongFile& song : songFiles) {
        SCOPED_TRACE(song.path);
        Bytes file = BuildSong(song.song);
        ASSERT_FALSE(file.empty()) << "a note table does not add up";
        ParsedMidi midi = ParseMidi(file);
        ASSERT_TRUE(midi.headerOk);
        EXPECT_EQ(midi.format, 1);
        ASSERT_GE(midi.tracks.size(), 4u);
        ASSERT_FALSE(midi.tracks[0].tempos.empty());
        const uint32_t end = midi.tracks[0].endTick;
        const uint32_t bar = 4u * static_cast<uint32_t>(midi.division);
        EXPECT_EQ(end % bar, 0u) << "the loop point is not on a bar line";
        EXPECT_GE(SecondsAt(midi, end), 60.0);
        std::set<int> playing;
        std::set<int> programmed;
        for (const ParsedTrack& track : midi.tracks) {
            EXPECT_TRUE(track.lengthMatches);
            EXPECT_EQ(track.endTick, end) << "every track ends on the same beat";
            EXPECT_EQ(track.unbalanced, 0);
            EXPECT_EQ(track.retriggered, 0);
            for (const MidiNoteOn& note : track.notes) {
                playing.insert(note.channel);
                EXPECT_LT(note.tick, end);
            }
            programmed.insert(track.programmedChannels.begin(), track.programmedChannels.end());
        }
        EXPECT_TRUE(playing.count(drumChannel)) << "drums on channel 10";
        EXPECT_GE(playing.size(), 3u);  // melody, bass and drums at least
        for (int channel : playing)
            EXPECT_TRUE(programmed.count(channel)) << "channel " << channel << " has no program";
    }
}

// ---- The whole set of files ----

class MakeAssetsOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        directory = new fs::path(fs::temp_directory_path() / ("voltern-make-assets-" + std::to_string(::getpid())));
        fs::remove_all(*directory);
        report = WriteAllAssets(directory->string());
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(*directory);
        delete directory;
        directory = nullptr;
    }
    static Bytes Read(const std::string& relative)
    {
        std::ifstream in(*directory / relative, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static fs::path* directory;
    static WriteReport report;
};

fs::path* MakeAssetsOutput::directory = nullptr;
WriteReport MakeAssetsOutput::report{0, 0};

TEST_F(MakeAssetsOutput, EveryFileTheGameOpensExistsWithItsExactName)
{
    std::set<std::string> expected;
    for (const AssetEntry& entry : assetList)
        expected.insert(entry.path);
    for (const SongFile& song : songFiles)
        expected.insert(song.path);
    EXPECT_EQ(expected.size(), 241u);

    std::set<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(*directory))
        if (item.is_regular_file())
            found.insert(fs::relative(item.path(), *directory).generic_string());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(report.written, 241);
    EXPECT_EQ(report.failed, 0);
    for (const char* folder : assetFolders)
        EXPECT_TRUE(fs::is_directory(*directory / folder)) << folder;
}

TEST_F(MakeAssetsOutput, DrawnPicturesAreLargeEnoughAndNotEmpty)
{
    for (const ArtEntry& art : drawnArt) {
        const char* path = assetList[art.asset].path;
        SCOPED_TRACE(path);
        Bytes bytes = Read(path);
        Bitmap bitmap = ReadBitmap(bytes);
        ASSERT_TRUE(bitmap.valid);
        EXPECT_GE(bitmap.width, art.width);
        EXPECT_GE(bitmap.height, art.height);
        bool painted = false;
        for (int y = 0; y < bitmap.height && !painted; ++y)
            for (int x = 0; x < bitmap.width && !painted; ++x)
                painted = !IsKey(bitmap.At(x, y));
        EXPECT_TRUE(painted);
    }
}

TEST_F(MakeAssetsOutput, NeverDrawnFilesAreValidBoxesOfTheirSuggestedSize)
{
    for (int i = 0; i < assetCount; ++i) {
        const AssetEntry& entry = assetList[i];
        if (entry.isSound || FindArt(entry.path) != nullptr)
            continue;
        SCOPED_TRACE(entry.path);
        Bytes bytes = Read(entry.path);
        Bitmap bitmap = ReadBitmap(bytes);
        ASSERT_TRUE(bitmap.valid);
        int width = 0;
        int height = 0;
        SuggestedLabelSize(static_cast<AssetId>(i), width, height);
        EXPECT_GE(bitmap.width, width);
        EXPECT_GE(bitmap.height, height);
    }
}

TEST_F(MakeAssetsOutput, SoundsAndSongsAreTheBuiltOnes)
{
    for (const EffectFile& effect : effectFiles)
        EXPECT_EQ(Read(assetList[effect.asset].path), BuildEffect(effect.effect));
    for (const SongFile& song : songFiles)
        EXPECT_EQ(Read(song.path), BuildSong(song.song));
}

TEST(MakeAssetsArtTable, EachEntryIsADistinctBitmapOfTheLoadList)
{
    std::set<std::string> seen;
    for (const ArtEntry& art : drawnArt) {
        const AssetEntry& entry = assetList[art.asset];
        SCOPED_TRACE(entry.path);
        EXPECT_EQ(entry.isSound, 0);
        EXPECT_TRUE(seen.insert(entry.path).second) << "drawn twice";
        EXPECT_EQ(FindArt(entry.path), &art);
        EXPECT_GT(art.width, 0);
        EXPECT_GT(art.height, 0);
    }
}

TEST(MakeAssetsArtTable, OutputIsTheSameOnEveryRun)
{
    for (const std::string& path : OutputPaths()) {
        SCOPED_TRACE(path);
        EXPECT_EQ(BuildFile(path), BuildFile(path));
    }
}

// Pictures that fill the playfield are drawn keyed too: a pure black pixel in
// them would show whatever lies beneath.
TEST(MakeAssetsArtTable, FullPicturesHaveNoKeyPixels)
{
    for (AssetId asset : {AS_BACK_BBACK1S, AS_BACK_BBACK2S, AS_BACK_BBACK3S, AS_TITLEC, AS_QNCG1, AS_QNCG2}) {
        SCOPED_TRACE(assetList[asset].path);
        Canvas canvas = DrawArt(*FindArt(assetList[asset].path));
        EXPECT_EQ(std::count_if(canvas.pixels.begin(), canvas.pixels.end(), IsKey), 0);
    }
}

// The strips are stacked panel on panel: the step from a panel's last row to
// the next panel's first row must be no harsher than steps found inside it.
TEST(MakeAssetsArtTable, BackgroundPanelsTileTopToBottom)
{
    auto rowStep = [](const Canvas& canvas, int a, int b) {
        long total = 0;
        for (int x = 0; x < canvas.width; ++x) {
            Rgb p = GetPixel(canvas, x, a);
            Rgb q = GetPixel(canvas, x, b);
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
        return static_cast<double>(total) / canvas.width;
    };
    for (AssetId asset : {AS_BACK_BBACK1S, AS_BACK_BBACK2S, AS_BACK_BBACK3S}) {
        SCOPED_TRACE(assetList[asset].path);
        Canvas canvas = DrawArt(*FindArt(assetList[asset].path));
        double harshest = 0.0;
        for (int y = 0; y + 1 < canvas.height; ++y)
            harshest = std::max(harshest, rowStep(canvas, y, y + 1));
        EXPECT_LE(rowStep(canvas, canvas.height - 1, 0), harshest);
    }
}

}  // namespace
