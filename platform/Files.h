// Asset paths use '/'. Data may have been written on a case-insensitive file
// system, so a path that does not exist with its exact case is matched
// case-insensitively, one component at a time.
#pragma once
#include <cstddef>

namespace plat {

// Writes the path of an existing file into `out`; false when none matches.
bool ResolvePath(const char* path, char* out, size_t outSize);

}  // namespace plat
