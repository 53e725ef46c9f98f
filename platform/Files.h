// Asset paths use '/'. Data may have been written on a case-insensitive file
// system, so a path that does not exist with its exact case is matched
// case-insensitively, one component at a time.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

// Writes the path of an existing file into `out`; false when none matches.
bool ResolvePath(const char* path, char* out, size_t outSize);

// The whole of a file found by ResolvePath, in a block to be given back with
// std::free; nullptr when it is missing, empty, unreadable or larger than
// maximumBytes.
uint8_t* ReadWholeFile(const char* path, size_t maximumBytes, size_t* size);

}  // namespace plat
