#include "platform/Files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {
namespace {

bool Exists(const char* path) {
    struct stat info;
    return stat(path, &info) == 0;
}

// Appends the entry of `directory` that matches `name` ignoring case.
bool AppendMatching(char* out, size_t outSize, size_t length, const char* name, size_t nameLength) {
    char wanted[256];
    if (nameLength >= sizeof wanted) return false;
    std::memcpy(wanted, name, nameLength);
    wanted[nameLength] = '\0';

    if (length + nameLength + 1 >= outSize) return false;
    std::memcpy(out + length, wanted, nameLength + 1);
    if (Exists(out)) return true;

    out[length] = '\0';
    DIR* directory = opendir(length == 0 ? "." : out);
    if (directory == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(directory)) {
        if (strcasecmp(entry->d_name, wanted) == 0) {
            std::memcpy(out + length, entry->d_name, nameLength + 1);
            found = true;
            break;
        }
    }
    closedir(directory);
    return found;
}

}  // namespace

bool ResolvePath(const char* path, char* out, size_t outSize) {
    if (outSize == 0) return false;
    out[0] = '\0';
    const size_t pathLength = std::strlen(path);
    if (pathLength >= outSize) return false;
    std::memcpy(out, path, pathLength + 1);
    if (Exists(out)) return true;

    size_t length = 0;
    const char* rest = path;
    if (*rest == '/') {
        out[0] = '/';
        length = 1;
        ++rest;
    }
    out[length] = '\0';
    while (*rest != '\0') {
        const char* slash = std::strchr(rest, '/');
        const size_t nameLength = slash != nullptr ? static_cast<size_t>(slash - rest) : std::strlen(rest);
        if (nameLength > 0) {
            if (!AppendMatching(out, outSize, length, rest, nameLength)) {
                out[0] = '\0';
                return false;
            }
            length += nameLength;
            if (slash != nullptr) {
                if (length + 1 >= outSize) return false;
                out[length++] = '/';
                out[length] = '\0';
            }
        }
        if (slash == nullptr) break;
        rest = slash + 1;
    }
    return Exists(out);
}

uint8_t* ReadWholeFile(const char* path, size_t maximumBytes, size_t* size) {
    *size = 0;
    char resolved[1024];
    if (!ResolvePath(path, resolved, sizeof resolved)) return nullptr;
    FILE* file = std::fopen(resolved, "rb");
    if (file == nullptr) return nullptr;
    uint8_t* bytes = nullptr;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length > 0 && static_cast<unsigned long>(length) <= maximumBytes && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
        if (bytes != nullptr && std::fread(bytes, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
            std::free(bytes);
            bytes = nullptr;
        }
    }
    std::fclose(file);
    if (bytes != nullptr) *size = static_cast<size_t>(length);
    return bytes;
}

}  // namespace plat
