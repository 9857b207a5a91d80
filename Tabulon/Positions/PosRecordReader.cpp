/*
 * Turns the attributes of a block reference into one AttRec. Reader first copies the properties of
 * the reference and prepares the numbered quantity columns, then passes each attribute through the
 * table of direct tags and, if none fits, through the tags that need composing. Only after that
 * loop does it finish items and meshes and add the multiplier, since these steps combine fields
 * that may arrive in any order. The extended data comes last, because it fills in what the
 * attributes left open. A Reader serves for a single Read, which moves the record out.
 */
#include "Tabulon/Positions/PosRecordReader.h"

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/BracketNames.h"

namespace tabulon {
namespace {

// Used both as a direct tag for the plain quantity and as the prefix of the numbered columns.
constexpr std::wstring_view kQuantityTag = L"КОЛИЧЕСТВО";

// kPlain allows one character before the name; kIndexed also wants the suffix of the position that is read.
enum class Match { kExact, kPlain, kIndexed };

// A tag whose value goes into a field as it is.
struct DirectTag {
    std::wstring_view name;
    Match match;
    std::wstring AttRec::*field;
    bool AttRec::*visible = nullptr;
};

// The first row that fits takes the attribute. Several tags may share a field, such as ВЫПУСКИ1,
// АНКЕР1 and ОТГИБ1; if a block has more than one of them, the attribute read last stays.
constexpr DirectTag kDirectTags[] = {
    {L"FILE", Match::kIndexed, &AttRec::DbFile},
    {L"CLASS", Match::kIndexed, &AttRec::Class},
    {L"GOST", Match::kPlain, &AttRec::Gost},
    {L"ФОРМАТ", Match::kExact, &AttRec::Format, &AttRec::FormatVisible},
    {L"ЗОНА", Match::kExact, &AttRec::Zone, &AttRec::ZoneVisible},
    {L"ПОЗИЦИЯ", Match::kIndexed, &AttRec::PosRaw, &AttRec::PosVisible},
    {L"НТЕКСТ", Match::kIndexed, &AttRec::LowerText},
    {L"ШАГ", Match::kExact, &AttRec::Step},
    {L"ШИРИНА", Match::kExact, &AttRec::Width},
    {L"НАИМЕНОВАНИЕ", Match::kIndexed, &AttRec::Name},
    {L"НАИМЕНОВАНИЕ1", Match::kExact, &AttRec::Name1},
    {L"НАИМЕНОВАНИЕ2", Match::kExact, &AttRec::Name2},
    {L"ВЫПУСКИ1", Match::kExact, &AttRec::Outlet1},
    {L"АНКЕР1", Match::kExact, &AttRec::Outlet1},
    {L"ОТГИБ1", Match::kExact, &AttRec::Outlet1},
    {L"ВЫПУСКИ2", Match::kExact, &AttRec::Outlet2},
    {L"АНКЕР2", Match::kExact, &AttRec::Outlet2},
    {L"ОТГИБ2", Match::kExact, &AttRec::Outlet2},
    {L"РАЗМЕРЫ", Match::kExact, &AttRec::Dimensions},
    {L"СМЕЩЕНИЕ", Match::kExact, &AttRec::Dimensions},
    {L"СЕТКА", Match::kExact, &AttRec::Mesh},
    {L"ФОРМУЛА", Match::kExact, &AttRec::Mesh},
    {L"МАССАВ", Match::kIndexed, &AttRec::MassTotal},
    {L"ФОРМУЛАДЛ", Match::kExact, &AttRec::MassTotal},
    {kQuantityTag, Match::kIndexed, &AttRec::Kol},
    {L"МНОЖИТЕЛЬ", Match::kIndexed, &AttRec::Multiplier},
    {L"МАСШТАБ", Match::kExact, &AttRec::Scale},
    {L"ПРИМЕЧАНИЕ", Match::kIndexed, &AttRec::Note, &AttRec::NoteVisible},
    {L"СТАЛЬ", Match::kIndexed, &AttRec::Steel},
    {L"ГРУППА", Match::kIndexed, &AttRec::SectionName},
    {L"РАЗДЕЛ", Match::kIndexed, &AttRec::SectionName},
    {L"ВСЕГО", Match::kExact, &AttRec::Total, &AttRec::TotalVisible},
};

// Prepend and Append make the result independent of the order of the attributes: a first part "A"
// and a second part "B" give "A|B" whichever is read first.
void Prepend(std::wstring& field, const std::wstring& value) {
    field = field.empty() ? value : value + L'|' + field;
}

void Append(std::wstring& field, const std::wstring& value) {
    field = field.empty() ? value : field + L'|' + value;
}

void CopyAttributeAsText(const GcDbAttribute& attribute, const GcDbBlockReference& reference) {
    // An empty attribute would leave a text entity with nothing to see in the drawing.
    if (attribute.textString().empty()) return;
    auto text = std::make_unique<GcDbText>(attribute.data());
    text->setPropertiesFrom(reference);
    CDrawEntity().AddEntity(std::move(text), false);
}

// The name of an item without the key, or the key's bracket name, that it ends in.
std::wstring NameWithoutKey(std::wstring_view fullName, const std::wstring& key) {
    // Trailing spaces go first, since they would hide the ending. With the key "Б-1", "Балка Б-1"
    // gives "Балка". The full key is tried before its bracket name, and a name that ends in
    // neither gives an empty result.
    const std::wstring name = TrimRight(fullName, L" ");
    for (const std::wstring& ending : {key, GetBracketName(key)}) {
        if (!ending.empty() && name.ends_with(ending))
            return TrimRight(name.substr(0, name.size() - ending.size()), L" ");
    }
    return {};
}

class Reader {
public:
    Reader(const GcDbBlockReference& reference, const ReadOptions& options)
        : reference_(reference), options_(options), suffix_(CDrawEntity::FormatIndexSuffix(options.tagIndex)) {}

    AttRec Read() {
        TakeReference();
        // Has to follow TakeReference, whose block name may give the count, and precede the loop,
        // which only fills columns that exist.
        PrepareQuantityColumns();
        for (const GcDbObjectId id : reference_.attributeIds()) {
            const auto* attribute = Peek<GcDbAttribute>(id);
            if (!attribute || attribute->isConstant()) continue;
            TakeAttribute(*attribute);
            if (options_.copyAsTexts && attribute->isVisible() && !attribute->isInvisible())
                CopyAttributeAsText(*attribute, reference_);
        }
        record_.Pos = TrimLeft(record_.PosRaw);
        if (IsDrawingFile(record_.DbFile)) FinishItem();
        if (EqualsNoCase(record_.DbFile, gMeshFileMarker)) FinishMesh();
        // A quantity "4" with the multiplier "2" becomes "4*2". The product stays a text and is
        // not worked out here.
        if (!record_.Multiplier.empty()) record_.Kol += L'*' + record_.Multiplier;
        // Only ever sets the flag, so running metres found by TakeLength are kept.
        if (record_.Kol == kRunningMetres || markedAsMetres_) record_.RunningMetres = true;
        TakeXData();
        return std::move(record_);
    }

private:
    void TakeReference() {
        record_.BlockName = BlockUtil::GetBlockName(reference_);
        record_.IsDynamic = GcDbDynBlockReference(reference_.objectId()).isDynamicBlock();
        record_.Handle = reference_.handle();
        record_.OwnerId = reference_.ownerId();
        record_.RefId = reference_.objectId();
        record_.InsertPoint = reference_.position();
        record_.ScaleX = reference_.scaleFactors().sx;
        record_.LayerId = reference_.layerId();
        record_.LinetypeId = reference_.linetypeId();
        record_.Color = reference_.color();
        record_.LineWeight = reference_.lineWeight();
    }

    void PrepareQuantityColumns() {
        int count = options_.columnCount;
        if (const int hyphen = ReverseFind(record_.BlockName, L'-'); count == kColumnsFromBlockName && hyphen >= 0) {
            // The number after the last hyphen is one more than the count of columns: a name that
            // ends in "-5" gives 4. Without a hyphen the count stays negative and no columns are
            // made.
            count = ToInt(Mid(record_.BlockName, hyphen + 1)) - 1;
        }
        // Each column starts with the text for "no quantity", so one without an attribute still
        // shows it. The cap keeps a huge number in a block name from claiming memory.
        if (count > 0) record_.Quantities.assign(std::min(count, kMostQuantityColumns), GetEmptyKolText());
    }

    bool Is(std::wstring_view tag, std::wstring_view name, Match match = Match::kIndexed) const {
        if (match == Match::kExact) return tag == name;
        // kPlain passes an empty suffix, so such a tag is matched without regard to the position
        // being read.
        return MatchAttributeTag(tag, name, match == Match::kIndexed ? suffix_ : std::wstring_view());
    }

    void TakeAttribute(const GcDbAttribute& attribute) {
        const std::wstring& tag = attribute.tag();
        std::wstring value = BlockUtil::GetTextValue(attribute, options_.form);
        for (const DirectTag& direct : kDirectTags) {
            if (!Is(tag, direct.name, direct.match)) continue;
            // The value is moved out, which is fine only because the function returns right after
            // this match.
            record_.*direct.field = std::move(value);
            if (direct.visible) record_.*direct.visible = !attribute.isInvisible();
            return;
        }
        TakeComposedAttribute(attribute, value);
    }

    void TakeComposedAttribute(const GcDbAttribute& attribute, const std::wstring& value) {
        const std::wstring& tag = attribute.tag();
        const bool isShown = !attribute.isInvisible();
        if (Is(tag, L"IDD")) {
            TakeKey(attribute, value);
        } else if (Is(tag, L"ОБОЗНАЧЕНИЕ")) {
            Prepend(record_.Designation, value);
            record_.DesignationVisible = isShown;
        } else if (Is(tag, L"ОБОЗНАЧЕНИЕ2")) {
            Append(record_.Designation, value);
            record_.Designation2Visible = isShown;
        } else if (Is(tag, L"КОЛИЧЕСТВОН", Match::kPlain)) {
            if (!value.empty()) record_.Kol += L'|' + value;
        } else if (Is(tag, L"МАССА")) {
            record_.Mass = value;
            record_.MassVisible = isShown;
            // The unit mass is not part of the shown text: it comes from the extended data of the
            // attribute itself and is empty when there is none.
            record_.UnitMass = CDrawEntity::GetXDataString(attribute.objectId()).value_or(L"");
        } else if (Is(tag, L"НАЧАЛО")) {
            Prepend(record_.Steel, value);
        } else if (Is(tag, L"КОНЕЦ")) {
            Append(record_.Steel, value);
        } else if (Is(tag, L"КОНСТРУКЦИЯ")) {
            konstrName_ = value;
        } else if (Is(tag, L"ДЛИНА")) {
            TakeLength(Trim(value));
        } else if (tag == L"ПРОФИЛЬ") {
            record_.Profile = CDrawEntity::GetFirstWord(value);
        } else if (tag == L"МП") {
            // Any text at all marks running metres. The flag is kept apart from the record because
            // TakeLength assigns RunningMetres and could otherwise undo it.
            markedAsMetres_ |= !value.empty();
        } else if (tag == L"СОСТАВ") {
            // Reads the attribute's own text rather than the value in the form that the options
            // ask for.
            TakeComposition(attribute.textString());
        } else if (StartsWithNoCase(tag, kQuantityTag)) {
            const int column = ToInt(tag.substr(kQuantityTag.size()));
            // Tag numbers start at 1 and indexes at 0, so КОЛИЧЕСТВО3 fills Quantities[2]. A
            // number outside the prepared columns is ignored, which keeps the index in range.
            if (column >= 1 && column <= std::ssize(record_.Quantities)) record_.Quantities[column - 1] = value;
        }
    }

    void TakeKey(const GcDbAttribute& attribute, const std::wstring& value) {
        // A leading "$" says that the key belongs to an item: "$15" sets ItemIdd to "15" and
        // leaves Idd alone. The look of the text is taken from this attribute in both cases.
        if (value.starts_with(L'$')) {
            record_.ItemIdd = value.substr(1);
        } else {
            record_.Idd = value;
        }
        record_.TextHeight = attribute.height();
        record_.TextWidthFactor = attribute.widthFactor();
        record_.TextOblique = attribute.oblique();
        record_.TextRotation = attribute.rotation();
        record_.TextStyleId = attribute.textStyle();
    }

    void TakeLength(const std::wstring& value) {
        record_.RunningMetres = value.starts_with(L'м');
        // Skips two characters after a leading "L", so "L=1200" gives "1200". A value that starts
        // with "м" means running metres and leaves the length empty, so TakeXData may still fill
        // it.
        record_.Length = record_.RunningMetres ? L"" : Mid(value, value.starts_with(L'L') ? 2 : 0);
    }

    void TakeComposition(std::wstring_view value) {
        for (const std::wstring& part : SystemUtil::SplitText(value, L';')) {
            record_.Composition.push_back(Before(part, L"="));
            // "A=3" adds the part A with quantity "3"; a part without "=" counts as "1". Both
            // lists grow together, so without prepared columns the same index names a part and its
            // quantity.
            record_.Quantities.push_back(Contains(part, L"=") ? After(part, L"=") : L"1");
        }
    }

    void FinishItem() {
        // An item key given with "$" wins; the plain key serves only when there was none.
        if (record_.ItemIdd.empty()) record_.ItemIdd = record_.Idd;
        // Moves the file name over, so DbFile is left empty and the record refers to its source
        // through ItemFile alone.
        record_.ItemFile = std::exchange(record_.DbFile, {});
        record_.ItemName = NameWithoutKey(record_.Name, record_.ItemIdd);
    }

    void FinishMesh() {
        // Without a first outlet both get the default, even if the second had a value.
        if (record_.Outlet1.empty()) record_.Outlet1 = record_.Outlet2 = L"25+25";
        for (std::wstring* outlet : {&record_.Outlet1, &record_.Outlet2}) {
            // A single number stands for both ends: "25" becomes "25+25", while "25+50" stays as
            // it is.
            if (!Contains(*outlet, L"+")) *outlet += L'+' + *outlet;
        }
        record_.Name = Join({record_.Mesh, record_.Name1 + L'/' + record_.Name2, record_.Dimensions,
                             record_.Outlet1 + L'/' + record_.Outlet2},
                            L"|");
        record_.ItemName = record_.Name;
        // Unlike FinishItem, this also empties Idd, so a mesh is known by its item key only.
        record_.ItemIdd = std::exchange(record_.Idd, {});
        record_.ItemFile = std::exchange(record_.DbFile, {});
        record_.Length.clear();
    }

    // A construction or a group that an attribute names wins over the stored number.
    void TakeXData() {
        const PosXData data = PosXData::Read(record_.RefId);
        record_.XDataCode = data.code;
        record_.AutoNumber = data.autoNumber;
        // Remembers where the length came from. The test must run before the next line fills the
        // field; a length from an attribute is never replaced.
        record_.LengthFromXData = record_.Length.empty() && !data.length.empty();
        if (record_.LengthFromXData) record_.Length = data.length;
        record_.Updatable = CDrawEntity::GetXDataTypeCode(reference_, kFieldApp).value_or(TypedXData{}).typeCode;

        // FindKonstrNumber gives 0 for an empty or unknown name, and then the number from the
        // extended data is used. A mistyped name therefore falls back without notice.
        const int namedKonstr = FindKonstrNumber(konstrName_);
        const int namedGroup = FindKonstrNumber(record_.SectionName, kGroupDict);
        record_.KonstrNumber = namedKonstr ? namedKonstr : data.konstrNumber;
        record_.GroupNumber = namedGroup ? namedGroup : data.groupNumber;
    }

    // The block reference and the options are held by reference, so a Reader must not outlive the
    // call that supplies them.
    const GcDbBlockReference& reference_;
    const ReadOptions& options_;
    const std::wstring suffix_;
    AttRec record_;
    std::wstring konstrName_;
    bool markedAsMetres_ = false;
};

}  // namespace

std::optional<AttRec> ReadPosRecord(GcDbObjectId id, const ReadOptions& options) {
    const auto* reference = Peek<GcDbBlockReference>(id);
    if (!reference) return std::nullopt;
    if (options.highlight) CDrawEntity::HighlightEntity(id);
    return Reader(*reference, options).Read();
}

bool MatchAttributeTag(std::wstring_view tag, std::wstring_view name, std::wstring_view suffix) {
    if (tag.size() == name.size() + suffix.size() + 1) tag.remove_prefix(1);
    // The sizes must agree exactly, or a longer tag with other characters between name and suffix
    // would pass. For ПОЗИЦИЯ with "_2", ten characters lose the first and the remaining nine are
    // compared, with regard to case.
    return tag.size() == name.size() + suffix.size() && tag.starts_with(name) && tag.ends_with(suffix);
}

std::wstring GetEmptyKolText() {
    return CDrawEntity::GetSettingInt(L"Settings", L"EmtyKol", 1) ? L"-" : L"";
}

}  // namespace tabulon
