#include "Platform/Database/Dxf/TagReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Dxf/TextCodec.h"

namespace dxf {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr double kLargestInteger = 9e18;

std::string_view WithoutBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\x1A'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class Number, class... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    return result.ec == std::errc() && result.ptr == end;
}

bool IsNumber(std::string_view text) {
    double number = 0;
    return !text.empty() && Parse(text, number);
}

// Most code lines are a few digits, perhaps with blanks before them; anything else takes the long way.
bool ParseCode(std::string_view line, int& code) {
    size_t at = 0;
    while (at < line.size() && line[at] == ' ') ++at;
    const size_t digits = line.size() - at;
    if (digits == 0 || digits > 4) return Parse(WithoutBlanks(line), code);
    int number = 0;
    for (; at < line.size(); ++at) {
        const unsigned digit = static_cast<unsigned char>(line[at]) - '0';
        if (digit > 9) return Parse(WithoutBlanks(line), code);
        number = number * 10 + static_cast<int>(digit);
    }
    code = number;
    return true;
}

bool IsCode(std::string_view line) {
    int code = -1;
    return Parse(WithoutBlanks(line), code) && code >= 0 && code <= kLastCode;
}

// Record types are words in capitals, such as "LINE", "3DFACE" and "ACDBDICTIONARYWDFLT". A number such as "7E0" is
// none, as nextTag says too: taking up again there would fail at the same place for ever.
bool IsRecordStart(std::string_view code, std::string_view value) {
    const auto isTypeCharacter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    return code == "0" && !value.empty() && std::ranges::all_of(value, isTypeCharacter) &&
           std::ranges::any_of(value, [](char c) { return c >= 'A' && c <= 'Z'; }) && !IsNumber(value);
}

bool IsVariableOrRecordStart(std::string_view code, std::string_view value) {
    return (code == "9" && value.size() > 1 && value.starts_with('$')) || IsRecordStart(code, value);
}

constexpr int kLayerCode = 8;

bool IsHeader(const Record& record) {
    return record.type == "SECTION" && !record.tags.empty() && record.tags.front().code == kNameCode &&
           record.tags.front().word() == "HEADER";
}

}  // namespace

std::string_view Tag::word() const {
    return WithoutBlanks(value);
}

double Tag::real() const {
    double number = 0;
    if (!Parse(word(), number) || !std::isfinite(number)) throw FormatError{line, L"ожидалось число"};
    return number;
}

std::int64_t Tag::integer() const {
    std::int64_t number = 0;
    if (Parse(word(), number)) return number;
    // Some programs write whole numbers with a fraction.
    return static_cast<std::int64_t>(std::clamp(real(), -kLargestInteger, kLargestInteger));
}

std::uint64_t Tag::handle() const {
    std::uint64_t number = 0;
    return Parse(word(), number, 16) ? number : 0;
}

const Tag* Record::find(int code) const {
    const auto found = std::ranges::find(tags, code, &Tag::code);
    return found == tags.end() ? nullptr : &*found;
}

bool Record::isLost() const {
    return std::ranges::any_of(damage, [](const Damage& each) { return each.loss == Damage::kRecord; });
}

TagReader::TagReader(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
    lastValue_ = position();
}

bool TagReader::read(Record& record) {
    record.tags.clear();
    record.damage.clear();
    while (!nextType_ || nextType_->code != kTypeCode) {
        try {
            nextType_ = nextTag();
        } catch (const FormatError& error) {
            if (!skipToRecord()) {
                if (!hasRecords_) throw;  // no drawing at all
                return false;
            }
            if (!hasRecords_) lostStart_ = error;
            continue;
        }
        if (!nextType_) return false;
    }
    hasRecords_ = true;
    record.type = nextType_->word();
    record.line = nextType_->line;
    nextType_.reset();
    if (restored_) record.damage.push_back(*std::exchange(restored_, std::nullopt));
    if (record.type == "EOF") return true;  // anything may follow it

    for (;;) {
        std::optional<Tag> tag;
        try {
            tag = nextTag();
        } catch (const FormatError& error) {
            if (restoreTypeCode(error)) return true;
            if (!IsHeader(record)) {
                record.damage.push_back({error});
                skipToRecord();
                return true;
            }
            dropVariable(record, error);
            if (!skipToVariableOrRecord()) return true;
            continue;
        }
        if (!tag) break;
        if (tag->code == kTypeCode) {
            nextType_ = tag;
            return true;
        }
        if (tag->code != kCommentCode) append(record, *tag);
    }
    // A file cut between the group code 0 of the next record and its type still ends this record whole.
    return record.type == "ENDSEC" || cutAtTypeCode_;
}

// The variable that was being read when the lines went astray is left out with all that was read after it.
void TagReader::dropVariable(Record& record, const FormatError& error) {
    const auto last = std::ranges::find(record.tags | std::views::reverse, kVariableCode, &Tag::code);
    const bool hasVariable = last != record.tags.rend();
    const auto from = hasVariable ? std::prev(last.base()) : record.tags.begin() + 1;
    record.damage.push_back({error, Damage::kVariable, hasVariable ? from->word() : std::string_view()});
    record.tags.erase(from, record.tags.end());
}

// A record type where a group code should be tells that the group code 0 of the record was lost, and nothing else,
// when the line before is a value that no group code could be, and the type is followed by the first code of a
// record: the record before is whole, and this one begins.
bool TagReader::restoreTypeCode(const FormatError& error) {
    if (!isType_) return false;
    const Position fault = position();
    moveTo(lastValue_);
    const auto value = nextLine();
    const Position typeStart = position();
    const auto typeLine = nextLine();
    const int typeLineNumber = line_;
    const auto next = nextLine();
    moveTo(fault);
    if (!value || !typeLine || typeLineNumber != error.line || IsCode(*value)) return false;

    const std::string_view type = WithoutBlanks(*typeLine);
    int nextCode = -1;
    const bool hasNextCode = next && Parse(WithoutBlanks(*next), nextCode);
    const bool beginsRecord =
        (hasNextCode && (nextCode == kHandleCode || nextCode == kDimStyleHandleCode || nextCode == kLayerCode)) ||
        (type == "ENDSEC" && (!next || nextCode == kTypeCode)) || type == "EOF";
    if (!beginsRecord || !IsRecordStart("0", type) || !isType_(type)) return false;

    moveTo(typeStart);
    nextLine();
    lastValue_ = typeStart;
    nextType_ = Tag{kTypeCode, typeLineNumber, *typeLine};
    restored_ = Damage{{typeLineNumber, L"нет группового кода 0"}, Damage::kNothing};
    return true;
}

bool TagReader::skipToRecord() {
    return skipTo(IsRecordStart);
}

bool TagReader::skipToVariableOrRecord() {
    return skipTo(IsVariableOrRecordStart);
}

// The search begins at the value of the tag before the one at fault, which may have taken the group code 0 of a
// record for its value.
bool TagReader::skipTo(bool (*isStart)(std::string_view code, std::string_view value)) {
    moveTo(lastValue_);
    nextType_.reset();
    const auto isFollowedByCode = [this] {
        const Position here = position();
        const auto line = nextLine();
        moveTo(here);
        return !line || IsCode(*line);
    };
    for (;;) {
        const Position start = position();
        const auto code = nextLine();
        const Position value = position();
        const auto valueLine = nextLine();
        if (!valueLine) return false;
        const std::string_view word = WithoutBlanks(*valueLine);
        if (isStart(WithoutBlanks(*code), word) && (word == "EOF" || isFollowedByCode())) {
            moveTo(start);
            return true;
        }
        moveTo(value);
    }
}

void TagReader::moveTo(Position position) {
    rest_ = position.rest;
    line_ = position.line;
}

void TagReader::append(Record& record, const Tag& tag) {
    Tag* last = record.tags.empty() ? nullptr : &record.tags.back();
    if (!last || last->code != tag.code || !last->value.ends_with(kContinuationMark)) {
        record.tags.push_back(tag);
        return;
    }
    if (joinedTexts_.empty() || joinedTexts_.back().data() != last->value.data()) {
        joinedTexts_.emplace_back(last->value);
    }
    std::string& joined = joinedTexts_.back();
    joined.resize(joined.size() - kContinuationMark.size());
    last->value = joined.append(tag.value);
}

std::optional<std::string_view> TagReader::nextLine() {
    if (rest_.empty()) return std::nullopt;
    // Lines are too short for a call of memchr to pay.
    const auto end = static_cast<size_t>(std::ranges::find(rest_, '\n') - rest_.begin());
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    while (line.ends_with('\r')) line.remove_suffix(1);
    ++line_;
    return line;
}

std::optional<Tag> TagReader::nextTag() {
    const auto codeLine = nextLine();
    const Position value = position();
    const auto valueLine = nextLine();
    if (!valueLine) {
        int code = -1;
        cutAtTypeCode_ = codeLine && Parse(WithoutBlanks(*codeLine), code) && code == kTypeCode;
        return std::nullopt;
    }
    Tag tag{0, line_, *valueLine};
    if (!ParseCode(*codeLine, tag.code) || tag.code < 0 || tag.code > kLastCode) {
        throw FormatError{line_ - 1, L"ожидался групповой код"};
    }
    // The value of a group code 0 is a number only where a group code took the place of a value.
    if (tag.code == kTypeCode && IsNumber(tag.word())) throw FormatError{line_, L"ожидалось имя записи"};
    lastValue_ = value;
    return tag;
}

}  // namespace dxf
