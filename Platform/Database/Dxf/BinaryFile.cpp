#include "Platform/Database/Dxf/BinaryFile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <type_traits>

#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"

namespace dxf {
namespace {

constexpr int kWideCodeEscape = 255;  // before a group code of two bytes, in a file of one-byte codes
constexpr char kLineEnd = '\n';

// How each group code stores its value. A few kinds are written with either width by different programs.
enum class Storage { kText, kChunk, kReal, kInt16, kInt32, kInt64, kByte, kInt16OrByte, kByteOrInt16, kNone };

bool IsIn(int code, int first, int last) {
    return code >= first && code <= last;
}

Storage StorageOf(int code) {
    if (IsIn(code, 0, 9) || IsIn(code, 100, 109) || IsIn(code, 300, 309) || IsIn(code, 320, 369) ||
        IsIn(code, 390, 399) || IsIn(code, 410, 419) || IsIn(code, 430, 439) || IsIn(code, 470, 481) ||
        code == kCommentCode || IsIn(code, 1000, 1003) || IsIn(code, 1005, 1009)) {
        return Storage::kText;
    }
    if (IsIn(code, 310, 319) || code == 1004) return Storage::kChunk;
    if (IsIn(code, 10, 59) || IsIn(code, 110, 149) || IsIn(code, 210, 239) || IsIn(code, 460, 469) ||
        IsIn(code, 1010, 1059)) {
        return Storage::kReal;
    }
    if (IsIn(code, 280, 289)) return Storage::kInt16OrByte;
    if (IsIn(code, 290, 299)) return Storage::kByteOrInt16;
    if (IsIn(code, 60, 79) || IsIn(code, 170, 179) || IsIn(code, 270, 279) || IsIn(code, 370, 389) ||
        IsIn(code, 400, 409) || IsIn(code, 1060, 1070)) {
        return Storage::kInt16;
    }
    if (IsIn(code, 90, 99) || IsIn(code, 420, 429) || IsIn(code, 440, 459) || code == 1071) return Storage::kInt32;
    if (IsIn(code, 160, 169)) return Storage::kInt64;
    return Storage::kNone;
}

// Little-endian, whatever the machine.
template <class Number>
Number Read(std::string_view bytes, size_t at) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < sizeof(Number); ++i)
        value |= std::uint64_t(static_cast<unsigned char>(bytes[at + i])) << 8 * i;
    return static_cast<Number>(static_cast<std::make_unsigned_t<Number>>(value));
}

class Converter {
public:
    explicit Converter(std::string_view bytes)
        : bytes_(bytes), at_(kTitleSize), hasWideCodes_(bytes.size() > at_ + 1 && bytes[at_ + 1] == 0) {}

    BinaryAsText convert() {
        while (at_ < bytes_.size()) {
            const size_t start = at_;
            const size_t textBefore = file_.text.size();
            const std::optional<int> code = readCode(at_);
            if (!code || !appendValue(*code)) {
                at_ = start;
                if (takeUpAgain(start)) continue;
                // As in a text file cut there, which still ends the record before.
                if (code == kTypeCode) {
                    file_.text.append("0\n");
                    file_.offsets.push_back(start);
                }
                break;
            }
            if (*code == kTypeCode) record_ = {start, textBefore, file_.offsets.size(), recordType_};
            file_.offsets.push_back(start);
            if (*code == kTypeCode && file_.text.ends_with("\nEOF\n")) break;
        }
        file_.end = at_;
        return std::move(file_);
    }

private:
    // Where the record that is being read began, in the file and in the text.
    struct RecordStart {
        size_t at = kTitleSize;
        size_t text = 0;
        size_t tags = 0;
        std::string type;
    };

    // A byte gone wrong makes the rest of its record, and maybe more, no tags. The record is dropped from the text, and
    // reading goes on at the next group code 0 after its start that is followed by the type of a record that the
    // reader knows and by some group code: a start that the bytes of a value hardly ever make by chance.
    bool takeUpAgain(size_t failedAt) {
        int records = 1;
        for (size_t at = record_.at + 1; at < bytes_.size(); ++at) {
            const std::optional<std::string_view> type = recordTypeAt(at);
            if (!type) continue;
            if (!IsKnownRecordType(*type)) {
                ++records;  // of a type that cannot be told from chance
                continue;
            }
            if (size_t next = at + (hasWideCodes_ ? 2 : 1) + type->size() + 1;
                next < bytes_.size() && !readCode(next)) {
                continue;
            }
            const std::wstring record = record_.type.empty() ? L"запись" : L"запись " + FromUtf8(record_.type);
            file_.warnings.push_back(
                Format(L"Байт %d: %s с байта %d не читается; пропущено записей: %d, чтение продолжено с байта %d.",
                       failedAt, record, record_.at, records, at));
            file_.text.resize(record_.text);
            file_.offsets.resize(record_.tags);
            at_ = at;
            return true;
        }
        return false;
    }

    // The type after a group code 0 that begins there, when it is made as a type is.
    std::optional<std::string_view> recordTypeAt(size_t at) const {
        const std::optional<int> code = readCode(at);
        if (code != kTypeCode) return std::nullopt;
        const size_t end = bytes_.find('\0', at);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view type = bytes_.substr(at, end - at);
        if (!IsRecordType(type)) return std::nullopt;
        return type;
    }

    // Moves `at` past the code.
    std::optional<int> readCode(size_t& at) const {
        const size_t size = hasWideCodes_ ? 2 : 1;
        if (at + size > bytes_.size()) return std::nullopt;
        int code = hasWideCodes_ ? Read<std::uint16_t>(bytes_, at) : static_cast<unsigned char>(bytes_[at]);
        at += size;
        if (!hasWideCodes_ && code == kWideCodeEscape) {
            if (at + 2 > bytes_.size()) return std::nullopt;
            code = Read<std::uint16_t>(bytes_, at);
            at += 2;
        }
        if (code > kLastCode || StorageOf(code) == Storage::kNone) return std::nullopt;
        return code;
    }

    // Whether a tag, or the end of the file, may follow a value of this size: a record type after a group code 0, and
    // some other group code after any other value.
    bool fits(size_t size) const {
        size_t at = at_ + size;
        if (at == bytes_.size()) return true;
        const std::optional<int> code = readCode(at);
        if (!code) return false;
        const std::optional<size_t> valueSize = sizeAt(*code, at);
        if (!valueSize) return false;
        if (*code == kTypeCode) return IsRecordType(bytes_.substr(at, *valueSize - 1));
        at += *valueSize;
        return at == bytes_.size() || readCode(at);
    }

    static bool IsRecordType(std::string_view type) {
        const auto isTypeCharacter = [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        };
        return !type.empty() && std::ranges::all_of(type, isTypeCharacter);
    }

    // The size of a value that is not of a width in doubt.
    std::optional<size_t> sizeAt(int code, size_t at) const {
        size_t size = 0;
        switch (StorageOf(code)) {
            case Storage::kText: {
                const size_t end = bytes_.find('\0', at);
                if (end == std::string_view::npos) return std::nullopt;
                size = end + 1 - at;
                break;
            }
            case Storage::kChunk:
                if (at >= bytes_.size()) return std::nullopt;
                size = 1 + static_cast<unsigned char>(bytes_[at]);
                break;
            case Storage::kReal:
            case Storage::kInt64: size = 8; break;
            case Storage::kInt32: size = 4; break;
            case Storage::kInt16:
            case Storage::kInt16OrByte: size = 2; break;
            default: size = 1;
        }
        if (at + size > bytes_.size()) return std::nullopt;
        return size;
    }

    bool appendValue(int code) {
        Storage storage = StorageOf(code);
        if (storage == Storage::kInt16OrByte) storage = fits(2) ? Storage::kInt16 : Storage::kByte;
        if (storage == Storage::kByteOrInt16) storage = fits(1) ? Storage::kByte : Storage::kInt16;
        constexpr auto kIntegerSize = [](Storage kind) {
            return kind == Storage::kByte ? 1 : kind == Storage::kInt16 ? 2 : kind == Storage::kInt32 ? 4 : 8;
        };
        std::string value;
        switch (storage) {
            case Storage::kText: {
                const size_t end = bytes_.find('\0', at_);
                if (end == std::string_view::npos) return false;
                value = escapeBreaks(bytes_.substr(at_, end - at_), isParagraphText(code));
                if (code == kTypeCode) recordType_ = value;
                at_ = end + 1;
                break;
            }
            case Storage::kChunk: {
                if (at_ >= bytes_.size()) return false;
                const size_t size = static_cast<unsigned char>(bytes_[at_]);
                if (at_ + 1 + size > bytes_.size()) return false;
                constexpr std::string_view kDigits = "0123456789ABCDEF";
                for (const char byte : bytes_.substr(at_ + 1, size)) {
                    value += kDigits[static_cast<unsigned char>(byte) >> 4];
                    value += kDigits[byte & 0xF];
                }
                at_ += 1 + size;
                break;
            }
            case Storage::kReal: {
                if (at_ + 8 > bytes_.size()) return false;
                const auto bits = Read<std::uint64_t>(bytes_, at_);
                char digits[32];
                value.assign(digits, std::to_chars(digits, digits + sizeof digits, std::bit_cast<double>(bits)).ptr);
                at_ += 8;
                break;
            }
            default: {
                const size_t size = kIntegerSize(storage);
                if (at_ + size > bytes_.size()) return false;
                std::int64_t number = size == 1   ? static_cast<unsigned char>(bytes_[at_])
                                      : size == 2 ? Read<std::int16_t>(bytes_, at_)
                                      : size == 4 ? Read<std::int32_t>(bytes_, at_)
                                                  : Read<std::int64_t>(bytes_, at_);
                value = std::to_string(number);
                at_ += size;
            }
        }
        file_.text.append(std::to_string(code)).append(1, kLineEnd).append(value).append(1, kLineEnd);
        return true;
    }

    // The contents of a multi-line text, in one piece or several.
    bool isParagraphText(int code) const {
        constexpr int kLastPieceCode = 1;
        constexpr int kPieceCode = 3;
        return recordType_ == "MTEXT" && (code == kLastPieceCode || code == kPieceCode);
    }

    // A text file has no raw line breaks in its values. In a multi-line text other readers take a line feed for the
    // end of a paragraph, and so does this one, where a text file would have "\P".
    static std::string escapeBreaks(std::string_view text, bool isParagraphText) {
        std::string escaped;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool endsParagraph = isParagraphText && (c == '\n' || (c == '\r' && text.substr(i + 1, 1) == "\n"));
            if (endsParagraph) {
                escaped += "\\P";
                if (c == '\r') ++i;
            } else if (c == '\n' || c == '\r') {
                escaped += '^';
                escaped += c == '\n' ? 'J' : 'M';
            } else {
                escaped += c;
            }
        }
        return escaped;
    }

    std::string_view bytes_;
    size_t at_;
    bool hasWideCodes_;
    std::string recordType_;
    RecordStart record_;
    BinaryAsText file_;
};

}  // namespace

bool IsBinary(std::string_view bytes) {
    return bytes.size() >= kTitleSize && bytes.substr(kTitleSize - kTitleEnd.size(), kTitleEnd.size()) == kTitleEnd;
}

BinaryAsText BinaryToText(std::string_view bytes) {
    return Converter(bytes).convert();
}

std::wstring WithBytePositions(std::wstring_view message, const BinaryAsText& file) {
    static const std::wregex kLine(L"(Строка|со строки|до строки) (\\d+)");
    static const std::map<std::wstring, std::wstring> kInBytes{
        {L"Строка", L"Байт"}, {L"со строки", L"с байта"}, {L"до строки", L"до байта"}};
    std::wstring result;
    auto rest = message.begin();
    for (std::wcregex_iterator found(message.data(), message.data() + message.size(), kLine), end; found != end;
         ++found) {
        const std::wcmatch& match = *found;
        result.append(rest, message.begin() + match.position(0));
        const size_t tag = (std::stoul(match.str(2)) - 1) / 2;
        result += kInBytes.at(match.str(1));
        result += L" ";
        result += std::to_wstring(tag < file.offsets.size() ? file.offsets[tag] : file.end);
        rest = message.begin() + match.position(0) + match.length(0);
    }
    result.append(rest, message.end());
    return result;
}

}  // namespace dxf
