// The lowest level of writing: tags appended to the text of a file. No value gets a raw line break, and each stays
// whole on its line, however long: other readers take a long line as it stands, while a value cut into several tags
// of one code reaches them as its last piece only, and further items in XData would shift those after them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Database/Dxf/TextCodec.h"

namespace dxf {

// Values longer than the format's description allows on a line, which programs that hold to the letter may cut.
struct LongValues {
    struct Kind {
        size_t count = 0;
        size_t longest = 0;  // characters
    };
    Kind texts;        // over 2049 characters
    Kind xDataTexts;   // strings of XData over 255
    Kind xDataChunks;  // binary chunks of XData over 127 bytes

    LongValues& operator+=(const LongValues& other);
};

class TagWriter {
public:
    // A value that is already in the form of the file, such as a type or a subclass name.
    void word(int code, std::string_view value);
    void text(int code, std::wstring_view value, TextUse use = TextUse::kShown);
    // The format's own form of a long text: pieces under `pieceCode`, the last one under `lastCode`.
    void pieces(int pieceCode, int lastCode, std::wstring_view value);
    void real(int code, double value);
    void integer(int code, std::int64_t value);
    void handle(int code, std::uint64_t value);
    // Bytes in hexadecimal digits, on one line however many there are.
    void bytes(int code, std::span<const std::uint8_t> value);

    // Texts that are to come back as a read file spelt them.
    void keepSpellings(const Spellings* spellings) { spellings_ = spellings; }
    void reserve(size_t bytes) { contents_.reserve(bytes); }
    const std::string& contents() const { return contents_; }
    const LongValues& longValues() const { return longValues_; }
    std::string release() { return std::move(contents_); }

private:
    void encode(std::wstring_view value, TextUse use);

    std::string contents_;
    const Spellings* spellings_ = nullptr;
    LongValues longValues_;
    std::string encoded_;  // kept between calls for its capacity
};

}  // namespace dxf
