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
// What is handed on to a sink at a time.
constexpr size_t kBufferSize = 512 << 10;
// Characters encoded at a time in a long text; a shorter one is encoded whole.
constexpr size_t kEncodedPart = 64 << 10;
// More bytes than 250 characters can take up encoded, escapes and all: a piece cut from an encoded part at least this
// long is the piece that the whole text gives, and not the last.
constexpr size_t kPieceReach = 4096;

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

void TagWriter::keepSpellings(const Spellings* spellings) {
    spellings_ = spellings;
    longestSpelled_ = 0;
    if (spellings) {
        for (const auto& [text, spelling] : *spellings) longestSpelled_ = std::max(longestSpelled_, text.size());
    }
}

void TagWriter::put(std::string_view bytes) {
    if (!failed_ && !bytes.empty() && !sink_(bytes)) failed_ = true;
}

void TagWriter::drainWhenFull() {
    if (!sink_ || contents_.size() < kBufferSize) return;
    put(contents_);
    contents_.clear();
}

bool TagWriter::finish() {
    if (sink_) {
        put(contents_);
        contents_.clear();
    }
    return !failed_;
}

void TagWriter::word(int code, std::string_view value) {
    if (sink_ && value.size() >= kBufferSize) {  // goes on as it is, without a copy
        contents_.append(CodeLine(code));
        put(contents_);
        contents_.clear();
        put(value);
        contents_.append(kLineEnd);
        return;
    }
    contents_.append(CodeLine(code)).append(value).append(kLineEnd);
    drainWhenFull();
}

const std::string* TagWriter::spelling(std::wstring_view value) const {
    if (!spellings_ || value.size() > longestSpelled_) return nullptr;
    const auto found = spellings_->find(std::wstring(value));
    return found == spellings_->end() ? nullptr : &found->second;
}

void TagWriter::encode(std::wstring_view value, TextUse use) {
    encoded_.clear();
    if (const std::string* spelt = use == TextUse::kName ? nullptr : spelling(value)) {
        encoded_ = *spelt;
        return;
    }
    EncodeText(value, use, encoded_);
}

void TagWriter::text(int code, std::wstring_view value, TextUse use) {
    const bool isXData = code >= kXDataTextCode;
    const size_t limit = isXData ? kLongestXDataText : kLongestText;
    if (value.size() <= kEncodedPart || (use != TextUse::kName && spelling(value))) {
        encode(value, use);
        // A line is never shorter in bytes than in characters.
        if (encoded_.size() > limit) {
            if (const size_t length = CharacterCount(encoded_); length > limit) {
                Note(isXData ? longValues_.xDataTexts : longValues_.texts, 1, length);
            }
        }
        word(code, encoded_);
        return;
    }
    contents_.append(CodeLine(code));
    size_t length = 0;
    for (size_t next = 0; next < value.size();) {
        encoded_.clear();
        next = EncodeText(value, next, std::min(value.size(), next + kEncodedPart), use, encoded_);
        length += CharacterCount(encoded_);
        contents_.append(encoded_);
        drainWhenFull();
    }
    contents_.append(kLineEnd);
    if (length > limit) Note(isXData ? longValues_.xDataTexts : longValues_.texts, 1, length);
    drainWhenFull();
}

void TagWriter::pieces(int pieceCode, int lastCode, std::wstring_view value) {
    // Encoded a part at a time: the pieces are cut where the whole text encoded at once would be cut. A spelling of
    // the file's comes whole.
    encoded_.clear();
    size_t next = 0;  // of the characters
    if (const std::string* spelt = spelling(value)) {
        encoded_ = *spelt;
        next = value.size();
    }
    size_t used = 0;  // bytes of `encoded_` written already
    for (;;) {
        if (next < value.size() && encoded_.size() - used < kPieceReach) {
            encoded_.erase(0, used);
            used = 0;
            next = EncodeText(value, next, std::min(value.size(), next + kEncodedPart), TextUse::kShown, encoded_);
            continue;
        }
        const std::string_view rest = std::string_view(encoded_).substr(used);
        const size_t size = EncodedPrefixSize(rest, kPieceLength);
        if (size >= rest.size()) break;
        word(pieceCode, rest.substr(0, size));
        used += size;
    }
    word(lastCode, std::string_view(encoded_).substr(used));
}

void TagWriter::real(int code, double value) {
    // Below this a whole number's shortest form is its digits; most coordinates and factors are such numbers, and
    // an integer prints in a fraction of the time.
    constexpr double kWholeDigits = 100'000;
    Digits digits;
    if (!std::isfinite(value)) value = 0;  // no reader takes "nan" or "inf"
    if (std::abs(value) < kWholeDigits && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
        return word(code, Print(digits, static_cast<std::int64_t>(value)));
    word(code, Print(digits, value));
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
