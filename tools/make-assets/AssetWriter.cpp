/*
 * Turns the game's load list and song table into files under a directory. OutputPaths walks the
 * load list, keeps only the first entry for each path, and then appends the song paths. BuildFile
 * looks a path up among the songs first and then in the load list. For a list entry,
 * BuildListedFile picks a synthesised sound, a drawn picture or a labelled placeholder box.
 * WriteAllAssets creates the folders, then builds and writes each path in that order, counting
 * successes and failures.
 */
#include "AssetWriter.h"

#include <cstdio>
#include <filesystem>

#include "BmpWriter.h"
#include "DrawnArt.h"
#include "Effects.h"
#include "LabelBoxes.h"
#include "Songs.h"
#include "game/AssetList.h"

namespace {

// First load-list entry with this path, or -1.
int FirstEntry(const std::string& path)
{
    // A linear scan from the start, so when a path is listed twice the lower index wins.
    for (int i = 0; i < assetCount; ++i)
        if (path == assetList[i].path)
            return i;
    return -1;
}

Bytes BuildListedFile(int index)
{
    const AssetEntry& entry = assetList[index];
    // A sound entry with no matching effectFiles row yields empty bytes, which WriteAllAssets
    // counts as a failure.
    if (entry.isSound) {
        for (const EffectFile& effect : effectFiles)
            if (std::string(assetList[effect.asset].path) == entry.path)
                return BuildEffect(effect.effect);
        return {};
    }
    // Drawn art takes priority; only paths FindArt does not know fall through to a label box.
    if (const ArtEntry* art = FindArt(entry.path))
        return EncodeBmp(DrawArt(*art));
    int width = 0;
    int height = 0;
    // The size is looked up by the first index of the path, because FirstEntry supplied that
    // index.
    SuggestedLabelSize(static_cast<AssetId>(index), width, height);
    return EncodeBmp(DrawLabelBox(entry.path, width, height));
}

}  // namespace

std::vector<std::string> OutputPaths()
{
    std::vector<std::string> paths;
    // Entry i is kept only when it is the first with its path, so a duplicated path is written
    // once, at its first position.
    for (int i = 0; i < assetCount; ++i)
        if (FirstEntry(assetList[i].path) == i)
            paths.push_back(assetList[i].path);
    for (const SongFile& song : songFiles)
        paths.push_back(song.path);
    return paths;
}

Bytes BuildFile(const std::string& path)
{
    // Songs are matched before the load list, so a path present in both would be built as a song.
    for (const SongFile& song : songFiles)
        if (path == song.path)
            return BuildSong(song.song);
    int index = FirstEntry(path);
    return index < 0 ? Bytes{} : BuildListedFile(index);
}

WriteReport WriteAllAssets(const std::string& directory)
{
    namespace fs = std::filesystem;
    WriteReport report{0, 0};
    for (const char* folder : assetFolders) {
        // Errors are collected and ignored here; a folder that cannot be made shows up later as
        // failed writes of its files.
        std::error_code error;
        fs::create_directories(fs::path(directory) / folder, error);
    }
    for (const std::string& path : OutputPaths()) {
        Bytes bytes = BuildFile(path);
        std::string target = (fs::path(directory) / path).string();
        // Empty bytes are not written and count as a failure, so an unknown path is reported
        // rather than left as an empty file.
        if (!bytes.empty() && WriteBytes(target, bytes)) {
            ++report.written;
        } else {
            std::fprintf(stderr, "make-assets: cannot write %s\n", target.c_str());
            ++report.failed;
        }
    }
    return report;
}
