/*
 * Byte-level helpers: fixed-width integers appended low byte first or high byte first,
 * four-character tags, and writing a whole buffer to a file.
 */
#include "ByteBuffer.h"

#include <cstdio>

void AppendLe16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void AppendLe32(Bytes& out, uint32_t value)
{
    // Low half first, so 0x12345678 becomes 78 56 34 12.
    AppendLe16(out, value & 0xFFFF);
    AppendLe16(out, value >> 16);
}

void AppendBe16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

void AppendBe32(Bytes& out, uint32_t value)
{
    // High half first, so 0x12345678 becomes 12 34 56 78.
    AppendBe16(out, value >> 16);
    AppendBe16(out, value & 0xFFFF);
}

void AppendTag(Bytes& out, const char* fourChars)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(fourChars[i]));
}

bool WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    // An empty buffer skips fwrite and leaves an empty file. A failed close also makes the result
    // false.
    size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    bool closed = std::fclose(file) == 0;
    return closed && written == bytes.size();
}
