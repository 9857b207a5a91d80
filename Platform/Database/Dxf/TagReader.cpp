#include "Platform/Database/Dxf/TagReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

TagReader::TagReader(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

bool TagReader::read(Record& record) {
    while (!nextType_ || nextType_->code != kTypeCode) {
        nextType_ = nextTag();
        if (!nextType_) return false;
    }
    record.type = nextType_->word();
    record.line = nextType_->line;
    record.tags.clear();
    nextType_.reset();
    if (record.type == "EOF") return true;  // anything may follow it

    while (const std::optional<Tag> tag = nextTag()) {
        if (tag->code == kTypeCode) {
            nextType_ = tag;
            return true;
        }
        if (tag->code != kCommentCode) append(record, *tag);
    }
    // A file cut between the group code 0 of the next record and its type still ends this record whole.
    return record.type == "ENDSEC" || cutAtTypeCode_;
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
    const auto valueLine = nextLine();
    if (!valueLine) {
        int code = -1;
        cutAtTypeCode_ = codeLine && Parse(WithoutBlanks(*codeLine), code) && code == kTypeCode;
        return std::nullopt;
    }
    Tag tag{0, line_, *valueLine};
    if (!Parse(WithoutBlanks(*codeLine), tag.code) || tag.code < 0 || tag.code > kLastCode) {
        throw FormatError{line_ - 1, L"ожидался групповой код"};
    }
    return tag;
}

}  // namespace dxf
