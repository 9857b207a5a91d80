#include "Platform/Os/Archive.h"

#include <bit>

#include "Platform/Os/Encoding.h"

namespace os {
namespace {

// A length takes one byte; all ones in a field say that a field of twice the size follows.
constexpr uint64_t kLongerThanByte = 0xFF;
constexpr uint64_t kLongerThanWord = 0xFFFF;
// This length in the two-byte field says that the string is UTF-16 and its true length follows.
constexpr std::string_view kUtf16Marker = "\xFF\xFE\xFF";
constexpr uint64_t kUtf16Length = 0xFFFE;

}  // namespace

void ArchiveWriter::WriteInt32(int32_t value) {
    WriteUnsigned(static_cast<uint32_t>(value), 4);
}

void ArchiveWriter::WriteString(std::wstring_view text) {
    const std::string units = ToUtf16(text);
    const uint64_t length = units.size() / 2;
    bytes_ += kUtf16Marker;
    if (length < kLongerThanByte) {
        WriteUnsigned(length, 1);
    } else if (length < kUtf16Length) {
        WriteUnsigned(kLongerThanByte, 1);
        WriteUnsigned(length, 2);
    } else {
        WriteUnsigned(kLongerThanByte, 1);
        WriteUnsigned(kLongerThanWord, 2);
        WriteUnsigned(length, 4);
    }
    bytes_ += units;
}

void ArchiveWriter::WriteUnsigned(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_ += static_cast<char>(value >> 8 * i);
}

int32_t ArchiveReader::ReadInt32() {
    return static_cast<int32_t>(ReadUnsigned(4));
}

std::wstring ArchiveReader::ReadString() {
    if (!rest_.starts_with(kUtf16Marker)) return FromAnsi(Take(ReadLength()));
    Take(kUtf16Marker.size());
    return FromUtf16(Take(2 * ReadLength()));
}

std::string_view ArchiveReader::Take(uint64_t size) {
    if (size > rest_.size()) throw ArchiveError("Неожиданный конец файла");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

uint64_t ArchiveReader::ReadUnsigned(int size) {
    const std::string_view bytes = Take(size);
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    return value;
}

uint64_t ArchiveReader::ReadLength() {
    if (const uint64_t length = ReadUnsigned(1); length != kLongerThanByte) return length;
    if (const uint64_t length = ReadUnsigned(2); length != kLongerThanWord) return length;
    return ReadUnsigned(4);
}

}  // namespace os
