#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/kvSystem.h"

namespace {

// A program folder of its own: a copy of the headless runner beside links to
// every generated asset but one, so start-up meets a missing file.
struct ProgramFolder {
    std::string path;
};

bool EndsWith(const std::string& text, const char* tail) {
    const size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

void Link(const std::string& from, const std::string& to) { ASSERT_EQ(symlink(from.c_str(), to.c_str()), 0) << to; }

void LinkFolder(const std::string& source, const std::string& target, const char* skipped) {
    mkdir(target.c_str(), 0700);
    DIR* directory = opendir(source.c_str());
    ASSERT_NE(directory, nullptr) << source;
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string from = source + "/" + name;
        const std::string to = target + "/" + name;
        struct stat info;
        stat(from.c_str(), &info);
        if (S_ISDIR(info.st_mode)) {
            LinkFolder(from, to, skipped);
        } else if (skipped == nullptr || !EndsWith(from, skipped)) {
            Link(from, to);
        }
    }
    closedir(directory);
}

ProgramFolder MakeFolder(const char* missingAsset) {
    char pattern[] = "/tmp/voltern-start-XXXXXX";
    ProgramFolder folder{mkdtemp(pattern)};
    const std::string bin = kvSystem::ExeDirectory();
    // The runner is copied: the program directory is where the real file is.
    const std::string copy = "cp '" + bin + "voltern-sim' '" + folder.path + "/voltern-sim'";
    EXPECT_EQ(std::system(copy.c_str()), 0);
    for (const char* top : {"IMAGE", "SOUND", "MIDI"}) LinkFolder(bin + top, folder.path + "/" + top, missingAsset);
    return folder;
}

struct RunResult {
    int status;
    int boxes;
    bool startScreen;
};

RunResult RunStartUp(const ProgramFolder& folder, const char* audioDriver) {
    const std::string command = "cd '" + folder.path + "' && SDL_AUDIODRIVER=" + audioDriver +
                                " ./voltern-sim --frames 3 > out.txt 2> err.txt";
    RunResult result{std::system(command.c_str()), 0, false};
    char line[512];
    if (FILE* err = std::fopen((folder.path + "/err.txt").c_str(), "r")) {
        while (std::fgets(line, sizeof line, err)) result.boxes += std::strstr(line, "エラー発生") != nullptr;
        std::fclose(err);
    }
    if (FILE* out = std::fopen((folder.path + "/out.txt").c_str(), "r")) {
        while (std::fgets(line, sizeof line, out)) result.startScreen |= std::strstr(line, "scene 1") != nullptr;
        std::fclose(out);
    }
    std::system(("rm -rf '" + folder.path + "'").c_str());
    return result;
}

struct MissingCase {
    const char* name;
    const char* missing;  // nullptr: every file present
    const char* audioDriver;
    int boxes;
};

class StartUpFiles : public ::testing::TestWithParam<MissingCase> {};

TEST_P(StartUpFiles, OneBoxPerFailedLoadAndTheStartScreenStillComesUp) {
    const MissingCase& c = GetParam();
    const RunResult result = RunStartUp(MakeFolder(c.missing), c.audioDriver);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.boxes, c.boxes);
    EXPECT_TRUE(result.startScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFiles,
    ::testing::Values(MissingCase{"EveryFilePresent", nullptr, "dummy", 0},
                      MissingCase{"OneBitmapMissing", "/IMAGE/COIN2.BMP", "dummy", 1},
                      MissingCase{"DoubledBitmapMissing", "/IMAGE/VAL402.BMP", "dummy", 2},
                      MissingCase{"WaveMissing", "/SOUND/BOM.WAV", "dummy", 1},
                      MissingCase{"NoSoundDevice", nullptr, "no-such-driver", 0}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

}  // namespace
