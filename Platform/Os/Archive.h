// A binary archive in memory: little-endian numbers and length-prefixed strings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace os {

// Thrown on reading past the end; readers of a format throw it too for values that cannot be right.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
public:
    void WriteInt32(int32_t value);
    // FF FE FF, the length in UTF-16 units, then the units.
    void WriteString(std::wstring_view text);

    const std::string& Bytes() const { return bytes_; }

private:
    void WriteUnsigned(uint64_t value, int size);

    std::string bytes_;
};

class ArchiveReader {
public:
    // The bytes must outlive the reader.
    explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

    int32_t ReadInt32();
    // A string without the UTF-16 marker is read as Windows-1251.
    std::wstring ReadString();

private:
    std::string_view Take(uint64_t size);
    uint64_t ReadUnsigned(int size);
    uint64_t ReadLength();

    std::string_view rest_;
};

}  // namespace os
