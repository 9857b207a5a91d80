/*
 * Fills a database from the text of a DXF file, one record at a time, and goes on past damage
 * where it can. read() settles the version and the text decoding from the first record, then
 * readRecords() hands each record to the method for the current section, which section_ holds. A
 * FormatError thrown there costs one record and becomes a warning. Entities enter the database at
 * once, other objects wait in objects_ until finish() adopts them, and what is to be written back
 * unread collects in kept_. A reader serves for one read, since its results are moved out of it.
 */
#include "Platform/Database/Dxf/DrawingReader.h"

#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/Header.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Memory.h"

namespace dxf {
namespace {

// Later warnings are counted and summed up in one closing line. That line and the one on a
// truncated file bypass warn(), so the list can reach 32.
constexpr size_t kMostWarnings = 30;
constexpr std::uint64_t kSmallHandleLimit = 1 << 22;
constexpr size_t kMostRepeatedHandlesNamed = 3;  // the others are counted
constexpr std::wstring_view kMisplaced = L"запись стоит не на своем месте";

bool IsAnyOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// A message repeats what stands where a type or a name should only when it could be one: an empty line or garbage
// would name nothing the user can find.
bool IsPlainWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return c > ' ' && c < '\x7F'; });
}

std::wstring RecordName(std::string_view type) {
    if (type.empty()) return L"запись без типа";
    return IsPlainWord(type) ? L"запись " + FromUtf8(type) : L"запись неизвестного типа";
}

std::wstring UnknownSectionName(std::string_view name) {
    if (name.empty()) return L"раздел без имени";
    return IsPlainWord(name) ? L"неизвестный раздел " + FromUtf8(name) : L"раздел с неизвестным именем";
}

bool CanBeForeignType(std::string_view type) {
    // The listed types are structure and not objects. Kept as a foreign object, a stray TABLE
    // among the entities would be written back in the wrong place; refused here, it makes create()
    // reject the record.
    return IsPlainWord(type) && type.find('^') == std::string_view::npos &&
           !IsAnyOf(type, {"CLASS", "TABLE", "ENDTAB", "BLOCK", "ENDBLK", "SEQEND"});
}

// Since R2013 the geometry of these lies in a section of its own, so an older drawing with one cannot become R2013.
bool HasModelerGeometry(const Record& record) {
    return std::ranges::any_of(
        record.tags, [](const Tag& tag) { return tag.code == kSubclassCode && tag.word() == "AcDbModelerGeometry"; });
}

}  // namespace

DrawingReader::DrawingReader(std::string_view text, GcDbDatabase& database)
    : text_(text), database_(database), tags_(text), symbols_(database), records_(symbols_), version_(kR12) {
    // The version that a save will use. Two things change it: a file of R2010 or R2018 keeps its
    // own, and modeler geometry in a file older than R2013 sets R2010.
    kept_.version = kR2013;
    tags_.recogniseTypes(IsKnownRecordType);
}

std::vector<std::wstring> DrawingReader::read() {
    const auto& lostStart = tags_.lostStart();
    if (!tags_.read(record_) || (record_.type != "SECTION" && !lostStart)) {
        throw FormatError{std::max(tags_.line(), 1), L"это не чертеж DXF, или он оборван в самом начале"};
    }
    if (lostStart) {
        warn(Format(L"Строка %d: %s; начало файла до строки %d пропущено.", lostStart->line, lostStart->reason,
                    record_.line - 1));
        // The file begins in the middle of a section, so the first record has to show which one it
        // is; see guessSection().
        if (record_.type != "SECTION") section_ = Section::kLost;
    }
    const FileFormat format = ReadFileFormat(record_);
    version_ = format.version;
    if (version_ == kR2010 || version_ == kR2018) kept_.version = version_;
    // Some programs write UTF-8 under an old version, and others a code page under a new one.
    const bool isUtf8 = IsMostlyUtf8(text_, version_ >= kR2007);
    // Must be set before readRecords(), which decodes names and texts with it. The scans of the
    // whole text also belong here, because readRecords() may give parts of the text back. A code
    // page of 0 means that the file names none, and it is guessed.
    symbols_.decoder = {format.codePage != 0 ? format.codePage : GuessCodePage(text_), version_ >= kR2007 || isUtf8,
                        &kept_.spellings, version_ < kR2007};
    if (isUtf8) symbols_.decoder.onBrokenUtf8 = [this](int line) { noteBrokenText(line != 0 ? line : record_.line); };
    symbols_.onNameClash = [this](TableKind table, const std::wstring& name, const std::wstring& ownName) {
        noteNameClash(table, name, ownName);
    };
    symbols_.onNameTaken = [this](TableKind, const std::wstring& name, const std::wstring& ownName) {
        warn(Format(L"Строка %d: имя «%s» записано в файле и без испорченных букв; запись, которая звалась так до сих "
                    L"пор, теперь называется «%s».",
                    record_.line, name, ownName));
    };

    // False means that the text ended without EOF. Before the entities there is nothing worth
    // showing, so the file is refused; after that point the user gets what was read.
    if (!readRecords()) {
        if (!reachedEntities_) throw FormatError{tags_.line(), L"файл оборван"};
        warnings_.push_back(Format(L"Строка %d: файл оборван; все, что шло дальше, потеряно.", tags_.line()));
    }
    finish();
    if (repeatedHandles_ > kMostRepeatedHandlesNamed) {
        warn(Format(L"Других записей, повторяющих чужую метку: %d; они тоже получили новые метки.",
                    repeatedHandles_ - kMostRepeatedHandlesNamed));
    }
    if (unlistedWarnings_ != 0) warnings_.push_back(Format(L"Других замечаний: %d.", unlistedWarnings_));
    return std::move(warnings_);
}

bool DrawingReader::readRecords() {
    do {
        if (record_.type == "EOF") return true;
        for (const Damage& damage : record_.damage) {
            if (damage.loss == Damage::kNothing) {
                warn(Format(L"Строка %d: %s; %s прочитана.", damage.error.line, damage.error.reason,
                            RecordName(record_.type)));
            }
        }
        // A lost record goes on to readRecord() only if its sound part could be kept. Otherwise
        // `continue` leads to the loop condition, which reads the next record.
        if (record_.isLost() && !keepSoundPart()) {
            skipLostRecord();
            continue;
        }
        try {
            readRecord();
        } catch (const FormatError& error) {
            warn(Format(L"Строка %d: %s; %s пропущена.", error.line, error.reason, RecordName(record_.type)));
        }
        discardRead();
    } while (tags_.read(record_));
    return false;
}

void DrawingReader::discardWhatIsRead(std::string& text) {
    // Accepts just the string that this reader is parsing. With another one discardedUpTo_ stays
    // null, and discardRead() does nothing.
    if (text.data() == text_.data()) discardedUpTo_ = text.data();
}

// Objects keep copies of what they read, and so do the symbols of their names: only the tags still to come, and the
// place the tag reader may go back to, need the text.
void DrawingReader::discardRead() {
    constexpr std::ptrdiff_t kStep = 1 << 20;
    if (!discardedUpTo_) return;
    // The sum gives a writable pointer to the place that oldestNeeded() names. Pages go back in
    // steps of at least 1 MiB (1 << 20 bytes), so that the system is not called for each record.
    char* const needed = discardedUpTo_ + (tags_.oldestNeeded() - discardedUpTo_);
    if (needed - discardedUpTo_ < kStep) return;
    os::DiscardPages(discardedUpTo_, needed);
    discardedUpTo_ = needed;
}

// A dictionary owns what it lists, and the named-object one all other objects: what its record has before the lines
// went astray is kept. Only the last tags before the fault may have taken part in that.
bool DrawingReader::keepSoundPart() {
    if (section_ != Section::kObjects || record_.type != "DICTIONARY") return false;
    const FormatError& error = record_.damage.front().error;
    constexpr int kLinesAstray = 2;
    std::erase_if(record_.tags, [&](const Tag& tag) { return tag.line + kLinesAstray >= error.line; });
    warn(Format(L"Строка %d: %s; запись %s со строки %d прочитана только до этого места.", error.line, error.reason,
                record_.type, record_.line));
    return true;
}

void DrawingReader::skipLostRecord() {
    const FormatError& error = record_.damage.front().error;
    warn(Format(L"Строка %d: %s; %s со строки %d пропущена.", error.line, error.reason, RecordName(record_.type),
                record_.line));
    // Losing an ordinary record changes nothing about where the reader stands. Losing the start or
    // end of a section does, so the current one is closed and the next record decides.
    // endSection() resets section_, so kLost must be set after it.
    if (record_.type != "SECTION" && record_.type != "ENDSEC") return;
    endSection();
    section_ = Section::kLost;
}

void DrawingReader::readRecord() {
    if (record_.type == "SECTION") return beginSection();
    if (record_.type == "ENDSEC") return endSection();
    switch (section_) {
        case Section::kLost: {
            // guessSection() picks a real section and never kLost, so the second call of
            // readRecord() does not come back here.
            guessSection();
            return readRecord();
        }
        case Section::kClasses: return readClass();
        case Section::kTables: return readTablePart();
        case Section::kBlocks: return readBlockPart();
        case Section::kObjects: return readObject();
        case Section::kUnknown: return keepRecord();
        case Section::kEntities: {
            const Tag* space = record_.find(kPaperSpaceCode);
            return readEntity(blockNamed(space && space->word() == "1" ? "*Paper_Space" : "*Model_Space"));
        }
        case Section::kNone: return readBetweenSections();
        // The variables of the header belong to the SECTION record itself and were read in
        // beginSection(), so any further record before ENDSEC is out of place.
        case Section::kHeader: reject(kMisplaced);
    }
}

// Only the start of a section stands between two sections. A record there of a type that no record has, whose name
// is that of a section as a start's name is, is that start with a byte of its type gone wrong: read as it, it keeps
// the whole section, which would otherwise go record by record.
void DrawingReader::readBetweenSections() {
    const bool namesSection = !record_.tags.empty() && record_.tags.front().code == kNameCode &&
                              KnownSection(record_.tags.front().word());
    if (IsKnownRecordType(record_.type) || !namesSection) reject(kMisplaced);
    warn(Format(L"Строка %d: %s прочитана как начало раздела %s.", record_.line, RecordName(record_.type),
                FromUtf8(record_.tags.front().word())));
    beginSection();
}

// The first record of a section shows which one it is.
void DrawingReader::guessSection() {
    static const std::unordered_map<std::string_view, Section> kFirstRecords{{"CLASS", Section::kClasses},
                                                                             {"TABLE", Section::kTables},
                                                                             {"BLOCK", Section::kBlocks},
                                                                             {"DICTIONARY", Section::kObjects}};
    const auto known = kFirstRecords.find(record_.type);
    // Entities have too many types to list, so whatever is not a known first record counts as one.
    // A LINE thus leads to kEntities, and a file truncated after it is no longer refused.
    section_ = known != kFirstRecords.end() ? known->second : Section::kEntities;
    if (section_ == Section::kEntities) reachedEntities_ = true;
}

std::optional<DrawingReader::Section> DrawingReader::KnownSection(std::string_view name) {
    static const std::unordered_map<std::string_view, Section> kSections{
        {"HEADER", Section::kHeader}, {"CLASSES", Section::kClasses},   {"TABLES", Section::kTables},
        {"BLOCKS", Section::kBlocks}, {"ENTITIES", Section::kEntities}, {"OBJECTS", Section::kObjects}};
    const auto known = kSections.find(name);
    return known != kSections.end() ? std::optional(known->second) : std::nullopt;
}

void DrawingReader::beginSection() {
    // Closes a section that had no ENDSEC. It also leaves section_ at kNone if the name is then
    // rejected, so the records that follow go to readBetweenSections() and not into the previous
    // section.
    endSection();
    if (record_.tags.empty() || record_.tags.front().code != kNameCode) reject(L"у раздела нет имени");
    const std::string_view name = record_.tags.front().word();
    section_ = KnownSection(name).value_or(Section::kUnknown);
    if (section_ == Section::kHeader) readHeader();
    if (section_ == Section::kEntities) reachedEntities_ = true;
    if (section_ != Section::kUnknown) return;
    if (!IsAnyOf(name, {"ACDSDATA", "THUMBNAILIMAGE"})) {
        warn(Format(L"Строка %d: %s; его содержимое не будет показано.", record_.line, UnknownSectionName(name)));
    }
    // Puts the SECTION record itself first in unknownSection_, where endSection() looks for it.
    keepRecord();
}

void DrawingReader::endSection() {
    if (!unknownSection_.empty() && unknownSection_.front().asText() == L"SECTION") {
        kept_.sections.insert(kept_.sections.end(), unknownSection_.begin(), unknownSection_.end());
        // ENDSEC does not pass through keepRecord(), so the closing tag is added here. A section
        // that the start of the next one cuts short is closed the same way.
        kept_.sections.emplace_back(kTypeCode, L"ENDSEC");
    }
    unknownSection_.clear();
    section_ = Section::kNone;
    block_ = nullptr;
    parent_ = nullptr;
}

void DrawingReader::readHeader() {
    for (const Damage& damage : record_.damage) {
        if (damage.loss != Damage::kVariable) continue;
        const std::wstring name = FromUtf8(damage.variable);
        warn(Format(L"Строка %d: %s; переменная%s пропущена.", damage.error.line, damage.error.reason,
                    name.empty() ? name : L" " + name));
    }
    ReadHeader(record_, symbols_, database_, kept_, [this](std::wstring message) { warn(std::move(message)); });
}

void DrawingReader::keepRecord() {
    const ValueList values = symbols_.values(record_.tags, Points::kSeparate);
    unknownSection_.emplace_back(kTypeCode, FromUtf8(record_.type));
    unknownSection_.insert(unknownSection_.end(), values.begin(), values.end());
}

void DrawingReader::readClass() {
    const Tag* type = record_.find(kDxfText);
    if (record_.type != "CLASS" || !type) reject(kMisplaced);
    if (!record_.find(kDxfInt32)) return;  // the form of R13, which later versions do not take
    // One copy is for the next save, the other is shared by the foreign objects of that type, to
    // which create() attaches it. Of two classes with the same type, both are saved and the later
    // one is attached.
    kept_.classes.push_back(symbols_.values(record_.tags, Points::kSeparate));
    classesByType_[FromUtf8(type->word())] = std::make_shared<const ValueList>(kept_.classes.back());
}

void DrawingReader::readTablePart() {
    if (record_.type == "ENDTAB") return;
    if (record_.type == "TABLE") return readTableHead();
    auto entry = Downcast<GcDbSymbolTableRecord>(CreateObject(record_));
    if (!entry) reject(kMisplaced);
    const Identity identity = records_.read(record_, *entry);
    const GcDbHandle handle = ownHandle(identity.handle);
    const Tag* name = record_.find(kNameCode);
    if (symbols_.define(std::move(entry), handle, name ? name->value : std::string_view())) return;
    // The refused record had claimed its handle, and 0 makes it free again, so a later record with
    // the same handle can keep it. A null handle means that an earlier record holds it, and that
    // claim must stay.
    if (!handle.isNull()) lineOfHandle(handle.value()) = 0;
    reject(L"имя пусто или повторяется");
}

void DrawingReader::readTableHead() {
    const Tag* name = record_.find(kNameCode);
    const auto known = std::ranges::find(kTableNames, name ? name->word() : "");
    if (known == kTableNames.end()) reject(L"неизвестная таблица");
    // The position of a name in kTableNames is taken as its TableKind, so the two must stay in the
    // same order.
    GcDbSymbolTable& table = database_.table(static_cast<TableKind>(known - kTableNames.begin()));
    // The rest of a head counts and lists the records.
    const Identity identity = records_.read(record_, table, [](Filer& f) {
        for (const int code : {2, 70, 71, 340}) f.ignore(code);
    });
    database_.assignHandle(table.objectId(), ownHandle(identity.handle));
}

void DrawingReader::readBlockPart() {
    if (record_.type != "BLOCK" && record_.type != "ENDBLK") return readEntity(block_);
    if (record_.type == "ENDBLK" && block_) keepMarkerHandle(block_->objectId(), GcDbDatabase::Marker::kBlockEnd);
    // Cleared before beginBlock(), which may throw. The entities of a refused block then find no
    // block and are rejected, instead of landing in the block before it.
    block_ = nullptr;
    parent_ = nullptr;
    if (record_.type == "BLOCK") beginBlock();
}

void DrawingReader::beginBlock() {
    const Tag* name = record_.find(kNameCode);
    if (!name || name->word().empty()) reject(L"у блока нет имени");
    GcDbBlockTableRecord* block = blockNamed(name->value);
    // The blocks of layouts may be defined again, and their contents add up. For others a second
    // definition is refused, which keeps its entities out of the first.
    if (!definedBlocks_.insert(block->objectId()).second && !block->isLayout()) reject(L"блок определен повторно");
    block_ = block;

    // BLOCK is no object of its own here. Its XData goes to the record, where all versions after R12 keep it.
    GcDbBlockTableRecord begin;
    const Identity identity = records_.read(record_, begin, [&](Filer& f) { DeclareBlockBegin(f, *block); });
    database_.keepMarkerHandle(block->objectId(), GcDbDatabase::Marker::kBlockBegin, ownHandle(identity.handle));
    // XData that the block record already has wins over that of BLOCK.
    if (block->xData().empty() && !begin.xData().empty()) block->setXData(begin.xData());
}

void DrawingReader::readEntity(GcDbBlockTableRecord* block) {
    const bool isVertex = record_.type == "VERTEX";
    const bool isPart = isVertex || record_.type == "ATTRIB";
    if (record_.type == "SEQEND" && parent_) keepMarkerHandle(parent_->objectId(), GcDbDatabase::Marker::kSequenceEnd);
    // Any record that is not a part ends the sequence, SEQEND included, which is why its handle is
    // kept before this line.
    if (!isPart) parent_ = nullptr;
    if (record_.type == "SEQEND") return;
    // A VERTEX needs a parent that is not a block reference, an ATTRIB one that is. For a VERTEX
    // the comparison is `isKindOf != true`, for an ATTRIB `isKindOf != false`.
    const bool hasPlace = isPart ? parent_ && parent_->isKindOf<GcDbBlockReference>() != isVertex : block != nullptr;
    auto created = hasPlace ? Downcast<GcDbEntity>(create(true, parent_)) : nullptr;
    if (!created) reject(kMisplaced);

    GcDbEntity& entity = *created;
    // ownHandle() runs after the record is read, so one that fails with an exception claims no
    // handle. `entity` is taken before the move into adopt(), as `created` is empty after it.
    const GcDbObjectId reservedId = symbols_.idOf(ownHandle(records_.read(record_, entity).handle));
    const GcDbObjectId id =
        database_.adopt(std::move(created), reservedId, isPart ? parent_->objectId() : block->objectId());
    if (isPart) return parent_->subEntityList()->attach(id);
    block->attach(id);
    if (entity.subEntityList()) parent_ = &entity;
}

// A marker that is no object here keeps its handle for the next save.
void DrawingReader::keepMarkerHandle(GcDbObjectId ownerId, GcDbDatabase::Marker marker) {
    if (const Tag* handle = record_.find(kHandleCode))
        database_.keepMarkerHandle(ownerId, marker, ownHandle(GcDbHandle(handle->handle())));
}

// A handle names one record. When another record has it already, the first keeps it, since what refers to the handle
// was most likely written for that one, and this record gets a new handle at the next save.
GcDbHandle DrawingReader::ownHandle(GcDbHandle handle) {
    if (handle.isNull()) return handle;
    int& holderLine = lineOfHandle(handle.value());
    if (holderLine == 0) {
        // The first record with this handle claims it by its line; 0 stands for a free handle. A
        // repeat gets a null handle, and the first three repeats are named: of 5, read() reports 2
        // as a number.
        holderLine = record_.line;
        return handle;
    }
    if (++repeatedHandles_ <= kMostRepeatedHandlesNamed) {
        warn(Format(L"Строка %d: запись %s повторяет метку %s записи со строки %d; она получила новую метку.",
                    record_.line, record_.type, handle.text(), holderLine));
    }
    return {};
}

int& DrawingReader::lineOfHandle(std::uint64_t handle) {
    if (handle >= kSmallHandleLimit) return largeHandleLines_[handle];
    // Grows by half beyond the handle: 1000 in an empty vector makes 1501 entries, and the limit
    // caps the size. Handles from 4194304 (1 << 22) on go to the map, so one huge handle does not
    // cost a huge vector. Growing invalidates references returned earlier.
    if (handle >= smallHandleLines_.size()) smallHandleLines_.resize(std::min(handle + handle / 2 + 1, kSmallHandleLimit));
    return smallHandleLines_[handle];
}

// The first object is the named-object dictionary, which the database already has.
void DrawingReader::readObject() {
    // The flag is set by the first object of whatever type, so a DICTIONARY that comes later is an
    // ordinary object even if the first was none.
    if (!std::exchange(hasRootDictionary_, true) && record_.type == "DICTIONARY") {
        const GcDbObjectId rootId = database_.namedObjectsDictionaryId();
        database_.assignHandle(rootId, ownHandle(records_.read(record_, *ObjectAt(rootId)).handle));
        return;
    }
    auto object = create(false, nullptr);
    if (object->isKindOf<GcDbEntity>() || object->isKindOf<GcDbSymbolTableRecord>()) reject(kMisplaced);
    const Identity identity = records_.read(record_, *object);
    // Held back until finish(), because the owner may stand further on in the file. Until then it
    // is known by the id made from its handle.
    objects_.push_back({std::move(object), symbols_.idOf(ownHandle(identity.handle)), symbols_.idOf(identity.owner)});
}

GcDbBlockTableRecord* DrawingReader::blockNamed(std::string_view name) {
    // beginBlock() also asks for names whose definition starts just now, and uses the result
    // unchecked.
    return static_cast<GcDbBlockTableRecord*>(ObjectAt(symbols_.symbolNamed(TableKind::kBlock, name)));
}

std::unique_ptr<GcDbObject> DrawingReader::create(bool isEntity, const GcDbEntity* parent) {
    // Known classes come first, then foreign types, and the rest is rejected by an exception, so
    // callers get an object and need no null check. `parent` decides between classes that share a
    // type, such as the two for VERTEX.
    if (auto object = CreateObject(record_, parent)) return object;
    if (!CanBeForeignType(record_.type)) reject(kMisplaced);
    if (version_ < kR2013 && HasModelerGeometry(record_)) kept_.version = kR2010;

    auto object = CreateForeign(record_, isEntity);
    ForeignData& data = isEntity ? object->as<GcDbForeignEntity>()->edit() : object->as<GcDbForeignObject>()->edit();
    if (const auto found = classesByType_.find(data.type); found != classesByType_.end())
        data.classRecord = found->second;
    return object;
}

void DrawingReader::reject(std::wstring_view reason) const {
    throw FormatError{record_.line, std::wstring(reason)};
}

void DrawingReader::warn(std::wstring message) {
    if (warnings_.size() < kMostWarnings) {
        warnings_.push_back(std::move(message));
    } else {
        ++unlistedWarnings_;
    }
}

// A text may be decoded more than once, and its line is named once.
void DrawingReader::noteBrokenText(int line) {
    // A second insert of the same line fails, which ends the call.
    if (!brokenTextLines_.insert(line).second) return;
    warn(Format(L"Строка %d: в тексте есть испорченные буквы; они заменены знаком «\uFFFD», остальное прочитано.",
                line));
}

// The record of this line, or the one that it names, is the one that took a name of its own.
void DrawingReader::noteNameClash(TableKind table, const std::wstring& name, const std::wstring& ownName) {
    struct Words {
        std::wstring_view two, thisOneIsNamed;
    };
    // In the order of TableKind.
    static constexpr std::array<Words, kTableKindCount> kWords = {{
        {L"два видовых экрана", L"видовой экран этой строки назван"},
        {L"два типа линий", L"тип линий этой строки назван"},
        {L"два слоя", L"слой этой строки назван"},
        {L"два текстовых стиля", L"стиль этой строки назван"},
        {L"два вида", L"вид этой строки назван"},
        {L"две ПСК", L"ПСК этой строки названа"},
        {L"два приложения", L"приложение этой строки названо"},
        {L"два размерных стиля", L"размерный стиль этой строки назван"},
        {L"два блока", L"блок этой строки назван"},
    }};
    const Words& words = kWords[static_cast<size_t>(table)];
    warn(Format(L"Строка %d: %s, чьи имена испорчены по-разному, читаются одинаково: «%s»; %s «%s».", record_.line,
                words.two, name, words.thisOneIsNamed, ownName));
}

void DrawingReader::finish() {
    const Warn warning = [this](std::wstring message) { warn(std::move(message)); };
    // The objects go in first, so that the repairs after them work on the whole database. Warnings
    // from here still fall under the limit, since read() adds its closing counts after finish().
    AdoptObjects(database_, std::move(objects_), warning);
    RelinkLayouts(database_);
    database_.addMissingDefaults();
    RepairBlocks(database_, definedBlocks_, warning);
    ResolveOldArrowNames(database_);
    FindLeaderTextSides(database_);
    // Comes last because it empties kept_, into whose spellings the text decoder was given a
    // pointer; anything added to kept_ later would miss the database.
    database_.setKeptSections(std::make_shared<const KeptSections>(std::move(kept_)));
}

}  // namespace dxf
