// Little- and big-endian integer appenders shared by the file writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

void AppendLe16(Bytes& out, uint32_t value);
void AppendLe32(Bytes& out, uint32_t value);
void AppendBe16(Bytes& out, uint32_t value);
void AppendBe32(Bytes& out, uint32_t value);
void AppendTag(Bytes& out, const char* fourChars);

// Writes the bytes to path, replacing the file; false when it cannot be written.
bool WriteBytes(const std::string& path, const Bytes& bytes);
