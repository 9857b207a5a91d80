// The lowest level of writing: tags appended to the text of a file. No value gets a raw line break, and each stays
// whole on its line, however long: other readers take a long line as it stands, while a value cut into several tags
// of one code reaches them as its last piece only, and further items in XData would shift those after them.
//
// The text is kept whole, or handed on in pieces as it grows, so that a file is written without a copy of it in
// memory; a long text is encoded piece by piece on its way, and never held encoded whole.
#pragma once

#include <cstdint>
#include <functional>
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
    void keepSpellings(const Spellings* spellings);
    void reserve(size_t bytes) { contents_.reserve(bytes); }
    const std::string& contents() const { return contents_; }
    const LongValues& longValues() const { return longValues_; }
    std::string release() { return std::move(contents_); }

    // Hands what is written on to `sink` whenever some hundreds of kilobytes have gathered, instead of keeping it.
    // A sink that fails is not called again.
    using Sink = std::function<bool(std::string_view bytes)>;
    void streamTo(Sink sink) { sink_ = std::move(sink); }
    bool streams() const { return static_cast<bool>(sink_); }
    // Hands on the rest; false when the sink failed, now or before.
    bool finish();

private:
    // The file's spelling of the text, when it has one.
    const std::string* spelling(std::wstring_view value) const;
    void encode(std::wstring_view value, TextUse use);
    void put(std::string_view bytes);
    void drainWhenFull();

    std::string contents_;
    const Spellings* spellings_ = nullptr;
    size_t longestSpelled_ = 0;  // characters: no longer text needs looking up
    LongValues longValues_;
    std::string encoded_;  // kept between calls for its capacity
    Sink sink_;
    bool failed_ = false;
};

}  // namespace dxf
