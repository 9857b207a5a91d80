#include "Platform/Database/Dxf/RecordReader.h"

#include <algorithm>
#include <charconv>

#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Dxf/Kept.h"

namespace dxf {
namespace {

// The y and z of the points that StartsPoint knows.
bool IsYCode(int code) {
    return (code >= 20 && code <= 28) || (code >= 120 && code <= 122) || (code >= 220 && code <= 223);
}
bool IsZCode(int code) {
    return (code >= 30 && code <= 37) || (code >= 130 && code <= 132) || (code >= 230 && code <= 233);
}

void AppendBytes(const Tag& tag, Bytes& bytes) {
    const std::string_view digits = tag.word();
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const char* pair = digits.data() + i;
        if (std::from_chars(pair, pair + 2, bytes.emplace_back(), 16).ptr != pair + 2) {
            throw FormatError{tag.line, L"ожидались шестнадцатеричные данные"};
        }
    }
}

}  // namespace

TypedValue ReadContext::value(const Tag& tag) {
    switch (KindOf(tag.code)) {
        case ValueKind::kText:
            return {tag.code,
                    decoder.decode(tag.value, tag.line, IsNameCode(tag.code) ? TextUse::kName : TextUse::kData)};
        case ValueKind::kReal: return {tag.code, tag.real()};
        case ValueKind::kInteger: return {tag.code, tag.integer()};
        case ValueKind::kReference: return {tag.code, idOf(GcDbHandle(tag.handle()))};
        case ValueKind::kBinary: break;
    }
    Bytes bytes;
    AppendBytes(tag, bytes);
    return {tag.code, std::move(bytes)};
}

ValueList ReadContext::values(std::span<const Tag> tags, Points points) {
    ValueList list;
    for (size_t i = 0; i < tags.size(); ++i) {
        const Tag& first = tags[i];
        if (points == Points::kSeparate || !StartsPoint(first.code)) {
            list.push_back(value(first));
            continue;
        }
        GcGePoint3d point(first.real(), 0);
        if (i + 1 < tags.size() && tags[i + 1].code == first.code + kYOffset) point.y = tags[++i].real();
        if (i + 1 < tags.size() && tags[i + 1].code == first.code + kZOffset) point.z = tags[++i].real();
        list.emplace_back(first.code, point);
    }
    return list;
}

Identity RecordReader::read(const Record& record, GcDbObject& object) {
    return read(record, object, [&](Filer& filer) { DeclareCodes(filer, object); });
}

Identity RecordReader::read(const Record& record, GcDbObject& object, const std::function<void(Filer&)>& declare) {
    record_ = &record;
    freeCodes_.resize(record.tags.size());
    std::ranges::transform(record.tags, freeCodes_.begin(), [](const Tag& tag) { return std::int16_t(tag.code); });
    readXData(object);
    body_ = {0, xDataStart_};
    readBracedGroups(object);
    const Identity identity = readIdentity();
    if (record.type == "MTEXT" || record.type.starts_with("ATT")) body_.end = find(kEmbeddedObjectCode, body_);
    scope_ = body_;
    declare(*this);
    keepLeftovers(object);
    return identity;
}

void RecordReader::readXData(GcDbObject& object) {
    xDataStart_ = find(kApplicationCode, {0, freeCodes_.size()});
    if (xDataStart_ == freeCodes_.size()) return;
    // An object that lies in the database already, such as a table's head, registers the applications of its XData
    // as it takes it. The loader names them first, so that the records of the table, which may come later, still
    // take those names over.
    if (object.database()) {
        for (const Tag& tag : std::span(record_->tags).subspan(xDataStart_))
            if (tag.code == kApplicationCode) context_.symbolNamed(TableKind::kRegApp, tag.value);
    }
    const std::span<const Tag> tags = std::span(record_->tags).subspan(xDataStart_);
    ValueList values = context_.values(tags, Points::kJoined);
    followNames(tags, values);
    object.setXData(std::move(values));
}

// XData names its application, and may name a layer, by the name as the file spells it; where a broken letter made
// that name another record's, the record that took a name of its own is meant. A point is one value of three tags,
// but no name is a point, so the k-th name among the tags is the k-th among the values.
void RecordReader::followNames(std::span<const Tag> tags, ValueList& values) const {
    const auto tableOf = [](int code) -> std::optional<TableKind> {
        if (code == kApplicationCode) return TableKind::kRegApp;
        if (code == kXDataLayerCode) return TableKind::kLayer;
        return std::nullopt;
    };
    auto value = values.begin();
    for (const Tag& tag : tags) {
        const auto table = tableOf(tag.code);
        if (!table) continue;
        value = std::find_if(value, values.end(), [&](const TypedValue& each) { return each.code == tag.code; });
        if (value == values.end()) return;
        if (value->asText().find(L'\uFFFD') != std::wstring::npos) {
            if (auto name = context_.recordName(*table, tag.value)) *value = TypedValue(tag.code, std::move(*name));
        }
        ++value;
    }
}

// Groups such as "{ACAD_REACTORS" ... "}" stand before the first subclass; only the list of a block's references,
// which the database finds by itself, comes later.
void RecordReader::readBracedGroups(GcDbObject& object) {
    const std::vector<Tag>& tags = record_->tags;
    const size_t end = record_->type == "BLOCK_RECORD" ? body_.end : find(kSubclassCode, body_);
    for (size_t open = find(kGroupCode, {0, end}); open < end;) {
        const size_t close = find(kGroupCode, {open + 1, end});
        const std::string_view name = tags[open].word();
        const bool isReactors = name == "{ACAD_REACTORS";
        const bool isDictionary = name == "{ACAD_XDICTIONARY";
        const bool isKnown = isReactors || isDictionary || name == "{BLKREFS";
        if (close == end) {
            freeCodes_[open] = kTaken;
            return;
        }
        for (size_t i = open; i <= close; ++i) {
            freeCodes_[i] = isKnown ? kTaken : kSetAside;
            if (KindOf(tags[i].code) != ValueKind::kReference) continue;
            const GcDbObjectId id = context_.idOf(GcDbHandle(tags[i].handle()));
            if (isReactors && id) object.addPersistentReactor(id);
            if (isDictionary) object.setExtensionDictionary(id);
        }
        open = find(kGroupCode, {close + 1, end});
    }
}

Identity RecordReader::readIdentity() {
    Identity identity;
    scope_ = body_;
    field(record_->type == "DIMSTYLE" ? kDimStyleHandleCode : kHandleCode, identity.handle);
    scope_.end = find(kSubclassCode, body_);
    field(kOwnerCode, identity.owner);
    return identity;
}

void RecordReader::keepLeftovers(GcDbObject& object) {
    const auto isLeft = [&](size_t i) { return freeCodes_[i] != kTaken && record_->tags[i].code != kHandleCode; };
    const auto leftCode = [&](size_t i) { return i < xDataStart_ && isLeft(i) ? record_->tags[i].code : -1; };
    // A point kept is written as it came. A part of one, such as a damaged code of its x leaves, would be a point
    // without its x or its y that no reader takes: it is no value, and goes.
    const auto isBrokenPoint = [&](size_t i) {
        const int code = record_->tags[i].code;
        if (StartsPoint(code)) return leftCode(i + 1) != code + kYOffset;
        if (IsYCode(code)) return i == 0 || leftCode(i - 1) != code - kYOffset;
        if (IsZCode(code)) return i < 2 || leftCode(i - 1) != code - kYOffset || leftCode(i - 2) != code - kZOffset;
        return false;
    };
    size_t leftovers = 0;
    for (size_t i = 0; i < xDataStart_; ++i) leftovers += isLeft(i) && record_->tags[i].code != kSubclassCode;
    if (leftovers == 0) return;
    KeptCodes kept;
    kept.codes.reserve(leftovers);
    std::string_view subclass = find(kSubclassCode, body_) < body_.end ? kBeforeSubclasses : "";
    for (size_t i = 0; i < xDataStart_; ++i) {
        const Tag& tag = record_->tags[i];
        if (!isLeft(i) || isBrokenPoint(i)) continue;
        if (i == body_.end) subclass = {};
        if (tag.code == kSubclassCode) {
            subclass = tag.word();
        } else {
            kept.codes.push_back({std::string(subclass), context_.value(tag)});
        }
    }
    if (!kept.codes.empty()) object.setKeptCodes(std::make_shared<const KeptCodes>(std::move(kept)));
}

size_t RecordReader::find(int code, Range range) const {
    size_t at = range.begin;
    while (at < range.end && freeCodes_[at] != code) ++at;
    return std::min(at, range.end);
}

const Tag* RecordReader::take(int code) {
    const size_t at = find(code, scope_);
    if (at == scope_.end) return nullptr;
    freeCodes_[at] = kTaken;
    return &record_->tags[at];
}

void RecordReader::require(bool condition, std::wstring_view reason) {
    if (!condition) throw FormatError{record_->line, std::wstring(reason)};
}

void RecordReader::subclass(std::string_view name, Scope scope) {
    scope_ = body_;
    if (scope == Scope::kWholeRecord) return;
    for (size_t at = find(kSubclassCode, body_); at < body_.end;) {
        const size_t next = find(kSubclassCode, {at + 1, body_.end});
        if (record_->tags[at].word() == name) {
            scope_ = {at + 1, next};
            return;
        }
        at = next;
    }
}

void RecordReader::part(int fromCode, int untilCode, const std::function<void()>& declare) {
    const Range outer = scope_;
    if (fromCode != kEdge) scope_.begin = find(fromCode, scope_);
    scope_.end = find(untilCode, scope_);
    declare();
    scope_ = outer;
}

void RecordReader::readItems(int firstCode, const std::function<void()>& readItem) {
    const Range outer = scope_;
    for (size_t at = find(firstCode, outer); at < outer.end;) {
        const size_t next = find(firstCode, {at + 1, outer.end});
        scope_ = {at, next};
        readItem();
        at = next;
    }
    scope_ = outer;
}

size_t RecordReader::itemCount(int firstCode) const {
    return static_cast<size_t>(std::count(freeCodes_.begin() + scope_.begin, freeCodes_.begin() + scope_.end, firstCode));
}

bool RecordReader::field(int code, double& value) {
    const Tag* tag = take(code);
    if (tag) value = tag->real();
    return tag != nullptr;
}

bool RecordReader::field(int code, std::int64_t& value) {
    const Tag* tag = take(code);
    if (tag) value = tag->integer();
    return tag != nullptr;
}

bool RecordReader::field(int code, std::wstring& value, TextUse use) {
    const Tag* tag = take(code);
    if (tag) value = context_.decoder.decode(tag->value, tag->line, use);
    return tag != nullptr;
}

bool RecordReader::field(int code, GcDbObjectId& id) {
    const Tag* tag = take(code);
    if (tag) id = context_.idOf(GcDbHandle(tag->handle()));
    return tag != nullptr;
}

bool RecordReader::field(int code, GcDbHandle& handle) {
    const Tag* tag = take(code);
    if (tag) handle = GcDbHandle(tag->handle());
    return tag != nullptr;
}

void RecordReader::field(int code, Bytes& bytes) {
    readItems(code, [&] { AppendBytes(*take(code), bytes); });
}

// The pieces are joined before they are decoded, because other programs cut through characters and escapes.
void RecordReader::longText(int pieceCode, int lastCode, std::wstring& value) {
    std::string joined;
    int line = 0;
    for (size_t i = scope_.begin; i < scope_.end; ++i) {
        if (freeCodes_[i] != pieceCode && freeCodes_[i] != lastCode) continue;
        freeCodes_[i] = kTaken;
        joined += record_->tags[i].value;
        if (line == 0) line = record_->tags[i].line;
    }
    value = context_.decoder.decode(joined, line);
}

void RecordReader::symbol(int code, TableKind table, GcDbObjectId& id, std::string_view standardName) {
    const Tag* tag = take(code);
    const std::string_view name = tag && !tag->word().empty() ? tag->value : standardName;
    id = name.empty() ? GcDbObjectId() : context_.symbolNamed(table, name);
}

void RecordReader::rest(ValueList& values, Points points) {
    std::vector<Tag> tags;
    for (size_t i = scope_.begin; i < scope_.end; ++i) {
        if (freeCodes_[i] < 0) continue;
        freeCodes_[i] = kTaken;
        tags.push_back(record_->tags[i]);
    }
    values = context_.values(tags, points);
}

void RecordReader::ignore(int code) {
    std::replace(freeCodes_.begin() + scope_.begin, freeCodes_.begin() + scope_.end, std::int16_t(code),
                 std::int16_t(kTaken));
}

}  // namespace dxf
