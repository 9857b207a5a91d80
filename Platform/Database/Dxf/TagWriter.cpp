#include "Platform/Database/Dxf/TagWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "Platform/Database/Dxf/GroupCodes.h"

namespace dxf {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kPieceLength = 250;
// The longest lines that the format's description allows, without the line end.
constexpr size_t kLongestXDataText = 255;
constexpr size_t kLongestText = 2049;
constexpr size_t kLongestXDataChunk = 127;  // bytes

using Digits = std::array<char, 32>;

template <class... Arguments>
std::string_view Print(Digits& digits, Arguments... arguments) {
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), arguments...).ptr};
}

// The line of each group code, set right in three columns as is the custom.
const std::string& CodeLine(int code) {
    static const auto kLines = [] {
        std::array<std::string, kLastCode + 1> lines;
        for (int i = 0; i <= kLastCode; ++i) {
            lines[i].append(i < 10 ? "  " : i < 100 ? " " : "").append(std::to_string(i)).append(kLineEnd);
        }
        return lines;
    }();
    return kLines.at(code);
}

size_t CharacterCount(std::string_view utf8) {
    return static_cast<size_t>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

void Note(LongValues::Kind& kind, size_t count, size_t longest) {
    kind.count += count;
    kind.longest = std::max(kind.longest, longest);
}

}  // namespace

LongValues& LongValues::operator+=(const LongValues& other) {
    Note(texts, other.texts.count, other.texts.longest);
    Note(xDataTexts, other.xDataTexts.count, other.xDataTexts.longest);
    Note(xDataChunks, other.xDataChunks.count, other.xDataChunks.longest);
    return *this;
}

void TagWriter::word(int code, std::string_view value) {
    contents_.append(CodeLine(code)).append(value).append(kLineEnd);
}

void TagWriter::encode(std::wstring_view value, TextUse use) {
    encoded_.clear();
    if (spellings_ && !spellings_->empty()) {
        if (const auto found = spellings_->find(std::wstring(value)); found != spellings_->end()) {
            encoded_ = found->second;
            return;
        }
    }
    EncodeText(value, use, encoded_);
}

void TagWriter::text(int code, std::wstring_view value, TextUse use) {
    encode(value, use);
    const bool isXData = code >= kXDataTextCode;
    // A line is never shorter in bytes than in characters.
    if (const size_t limit = isXData ? kLongestXDataText : kLongestText; encoded_.size() > limit) {
        if (const size_t length = CharacterCount(encoded_); length > limit) {
            Note(isXData ? longValues_.xDataTexts : longValues_.texts, 1, length);
        }
    }
    word(code, encoded_);
}

void TagWriter::pieces(int pieceCode, int lastCode, std::wstring_view value) {
    encode(value, TextUse::kShown);
    std::string_view rest = encoded_;
    for (size_t size; (size = EncodedPrefixSize(rest, kPieceLength)) < rest.size(); rest.remove_prefix(size)) {
        word(pieceCode, rest.substr(0, size));
    }
    word(lastCode, rest);
}

void TagWriter::real(int code, double value) {
    Digits digits;
    word(code, Print(digits, std::isfinite(value) ? value : 0.0));  // no reader takes "nan" or "inf"
}

void TagWriter::integer(int code, std::int64_t value) {
    Digits digits;
    word(code, Print(digits, value));
}

void TagWriter::handle(int code, std::uint64_t value) {
    Digits digits;
    const std::string_view printed = Print(digits, value, 16);
    std::ranges::transform(printed, digits.begin(),
                           [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    word(code, printed);
}

void TagWriter::bytes(int code, std::span<const std::uint8_t> value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    encoded_.clear();
    for (const std::uint8_t byte : value) encoded_ += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    if (code == kXDataBinaryCode && value.size() > kLongestXDataChunk) Note(longValues_.xDataChunks, 1, value.size());
    word(code, encoded_);
}

}  // namespace dxf
