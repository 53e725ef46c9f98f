// Writes every file the game opens: the whole load list (each path once; one
// file is loaded twice) and the two songs, into the asset folders under a
// directory.
#pragma once

#include <string>
#include <vector>

#include "ByteBuffer.h"

inline constexpr const char* assetFolders[] = {"IMAGE", "IMAGE/BACK", "IMAGE/BOSS", "IMAGE/ZAKU", "SOUND", "MIDI"};

struct WriteReport {
    int written;
    int failed;
};

// Every relative path written, in writing order, each once.
std::vector<std::string> OutputPaths();
// The contents of one of those files; empty for a path the tool does not know.
Bytes BuildFile(const std::string& path);
WriteReport WriteAllAssets(const std::string& directory);
