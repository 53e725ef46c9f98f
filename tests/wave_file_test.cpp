#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "tests/SoundFixtures.h"

namespace {

struct WaveRead {
    int result;
    uint8_t* format;
    uint32_t formatSize;
    uint8_t* data;
    uint32_t dataSize;
};

WaveRead Read(const std::string& path) {
    WaveRead read{};
    read.result = kvSound::ReadWaveFile(path.c_str(), &read.format, &read.formatSize, &read.data, &read.dataSize);
    return read;
}

void Free(WaveRead& read) {
    std::free(read.format);
    std::free(read.data);
}

WaveRead ReadBytes(const FileBytes& file) {
    WriteTestFile("W.WAV", file);
    WaveRead read = Read(TestFilePath("W.WAV"));
    RemoveTestFile("W.WAV");
    return read;
}

FileBytes Samples(int count) {
    FileBytes samples;
    for (int i = 0; i < count; ++i) samples.Fill(1, static_cast<uint8_t>(i * 7));
    return samples;
}

TEST(ReadWaveFile, ReadsTheGeneratedEffect) {
    const std::string path = std::string(kvSystem::ExeDirectory()) + "SOUND/SHOT.WAV";
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fseek(file, 0, SEEK_END);
    const long fileSize = std::ftell(file);
    std::fclose(file);

    WaveRead read = Read(path);
    ASSERT_EQ(read.result, 0);
    ASSERT_EQ(read.formatSize, 18u);
    EXPECT_EQ(read.format[0] | read.format[1] << 8, 1);                 // PCM
    EXPECT_EQ(read.format[2] | read.format[3] << 8, 1);                 // mono
    EXPECT_EQ(read.format[4] | read.format[5] << 8, 22050);             // rate
    EXPECT_EQ(read.format[14] | read.format[15] << 8, 16);              // bits
    EXPECT_EQ(read.format[16] | read.format[17] << 8, 0);               // no extra bytes
    EXPECT_EQ(read.dataSize, static_cast<uint32_t>(fileSize - 44));
    Free(read);
}

TEST(ReadWaveFile, FindsChunksInAnyOrderPastPaddedOnes) {
    // A chunk of odd size is followed by a pad byte; "data" may come first.
    FileBytes odd;
    odd.Fill(3, 'x');
    FileBytes chunks;
    chunks.Chunk("LIST", odd).Chunk("data", Samples(5)).Chunk("fmt ", FormatFields(1, 1, 8000, 8));
    WaveRead read = ReadBytes(WaveForm(chunks));
    ASSERT_EQ(read.result, 0);
    EXPECT_EQ(read.formatSize, 18u);
    ASSERT_EQ(read.dataSize, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read.data), 5), Samples(5).bytes);
    Free(read);
}

struct FormatBlockCase {
    const char* name;
    int tag;
    const char* extraBytes;  // after the extra-size field in the "fmt " chunk
    uint32_t blockSize;      // 18 + the extra bytes kept
};

class FormatBlockTest : public ::testing::TestWithParam<FormatBlockCase> {};

// A non-PCM format keeps the extra bytes its extra-size field counts; PCM
// keeps none, whatever follows its 16 bytes.
TEST_P(FormatBlockTest, KeepsTheExtraBytesOfNonPcmFormatsOnly) {
    const FormatBlockCase& c = GetParam();
    const uint32_t extraSize = static_cast<uint32_t>(std::strlen(c.extraBytes));
    FileBytes fmt = FormatFields(c.tag, 1, 22050, c.tag == 1 ? 16 : 4);
    fmt.U16(extraSize).Text(c.extraBytes);
    FileBytes chunks;
    chunks.Chunk("fmt ", fmt).Chunk("data", Samples(8));
    WaveRead read = ReadBytes(WaveForm(chunks));
    ASSERT_EQ(read.result, 0);
    ASSERT_EQ(read.formatSize, c.blockSize);
    EXPECT_EQ(read.format[0], c.tag);
    EXPECT_EQ(read.format[16] | read.format[17] << 8, static_cast<int>(c.blockSize - 18));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read.format + 18), c.blockSize - 18),
              std::string(c.extraBytes, c.blockSize - 18));
    Free(read);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatBlockTest,
                         ::testing::Values(FormatBlockCase{"AdpcmKeepsItsExtraBytes", 2, "abcd", 22},
                                           FormatBlockCase{"PcmKeepsNone", 1, "zz", 18}),
                         [](const ::testing::TestParamInfo<FormatBlockCase>& info) { return std::string(info.param.name); });

struct DamagedWave {
    const char* name;
    FileBytes (*build)();
};

FileBytes GoodFmt() {
    FileBytes chunks;
    chunks.Chunk("fmt ", FormatFields(1, 1, 22050, 16));
    return chunks;
}

const DamagedWave damagedWaves[] = {
    {"Empty", [] { return FileBytes{}; }},
    {"ShorterThanARiffHeader", [] { return FileBytes{}.Text("RIFF").U16(4); }},
    {"NotRiff", [] { return FileBytes{}.Text("RIFX").U32(4).Text("WAVE"); }},
    {"RiffButNotWave",
     [] {
         FileBytes file = WaveForm(GoodFmt());
         file.bytes.replace(8, 4, "AVI ");
         return file;
     }},
    {"NoFmtChunk",
     [] {
         FileBytes chunks;
         chunks.Chunk("data", Samples(16));
         return WaveForm(chunks);
     }},
    {"FmtUnder16Bytes",
     [] {
         FileBytes fmt = FormatFields(1, 1, 22050, 16);
         fmt.bytes.resize(14);
         FileBytes chunks;
         chunks.Chunk("fmt ", fmt).Chunk("data", Samples(16));
         return WaveForm(chunks);
     }},
    {"FmtSizePastTheEnd",
     [] {
         FileBytes chunks;
         chunks.Text("fmt ").U32(4096).Raw(FormatFields(1, 1, 22050, 16));
         return WaveForm(chunks);
     }},
    {"RiffSizePastTheEnd",
     [] {
         FileBytes chunks = GoodFmt();
         chunks.Chunk("data", Samples(16));
         FileBytes file = WaveForm(chunks);
         file.bytes[5] = 0x40;  // 16 KB more than there is
         return file;
     }},
    {"DataLargerThanTheFile",
     [] {
         FileBytes chunks = GoodFmt();
         chunks.Text("data").U32(100000).Raw(Samples(16));
         return WaveForm(chunks);
     }},
    {"ExtraSizeFieldPastTheEnd",
     [] {
         FileBytes chunks;
         chunks.Chunk("fmt ", FormatFields(2, 1, 22050, 4)).Chunk("data", Samples(16));
         return WaveForm(chunks);
     }},
    {"ExtraBytesPastTheEnd",
     [] {
         FileBytes fmt = FormatFields(2, 1, 22050, 4);
         fmt.U16(32).Text("ab");
         FileBytes chunks;
         chunks.Chunk("fmt ", fmt).Chunk("data", Samples(16));
         return WaveForm(chunks);
     }},
    {"ExtraSizeFieldIsTheFilesLastBytes",
     [] {
         // The 2-byte field would sit past the end of the whole file.
         FileBytes file;
         file.Text("RIFF").U32(4 + 8 + 16).Text("WAVE").Text("fmt ").U32(16).Raw(FormatFields(2, 1, 22050, 4));
         return file;
     }},
    {"ZeroLengthData",
     [] {
         FileBytes chunks = GoodFmt();
         chunks.Chunk("data", FileBytes{});
         return WaveForm(chunks);
     }},
    {"NoDataChunk", [] { return WaveForm(GoodFmt()); }},
    {"ChunkHeaderCutShort",
     [] {
         FileBytes chunks = GoodFmt();
         chunks.Text("dat");
         return WaveForm(chunks);
     }},
};

class DamagedWaveTest : public ::testing::TestWithParam<DamagedWave> {};

// Each read runs over a block exactly the file's size, so a read outside the
// file is caught by the address sanitizer, and a leak by its leak check.
TEST_P(DamagedWaveTest, FailsCleanly) {
    WaveRead read = ReadBytes(GetParam().build());
    EXPECT_NE(read.result, 0);
    EXPECT_EQ(read.format, nullptr);
    EXPECT_EQ(read.data, nullptr);
    Free(read);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedWaveTest, ::testing::ValuesIn(damagedWaves),
                         [](const ::testing::TestParamInfo<DamagedWave>& info) { return std::string(info.param.name); });

TEST(ReadWaveFile, FailsForAMissingFile) {
    WaveRead read = Read(TestFilePath("NOSUCH.WAV"));
    EXPECT_NE(read.result, 0);
    EXPECT_EQ(read.format, nullptr);
}

}  // namespace
