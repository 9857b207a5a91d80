/*
 * Builds the palette rows as PaletteProperty values, each joining a reading function, a writing
 * function, an optional list of choices and the texts of the row. A reading function asks IsShown
 * first and gives no value when the row does not belong to the object; otherwise it reads block
 * attributes, extended data or anchors. A writing function checks the typed text, refuses what it
 * cannot use, and leaves the change to the editing functions of the marks, positions and anchors.
 * PropertyAdmin::initialize gathers the rows into gProperties, which owns them until uninitialize.
 */
#include "Tabulon/Core/PropertyAdmin.h"

#include <memory>

#include "Platform/Database/Database.h"
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/SymbolTable.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/EntityProperties.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Marks/PosBlockEditing.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"

namespace tabulon {
namespace {

using Text = std::optional<std::wstring>;

constexpr const wchar_t* kCategory = L"Quorin";

// The kinds, numbered as the palette of earlier versions knew them.
enum Kind {
    // These numbers are passed as they are to SetPosBlockProperty, so a change here needs the same
    // change there. The value 7 has no row here.
    kScale = 0,
    kTextHeight = 1,
    kTextOblique = 2,
    kTextWidth = 3,
    kTextStyle = 4,
    kUpperOffset = 5,
    kLowerOffset = 6,
    kKonstr = 8,
    kUpdatable = 9,
    kGroup = 10,
    kAnchor = 11,
    kFormula = 12,
    kResult = 13,
};

// Whether a row of that kind is shown for the object.
bool IsShown(Kind kind, GcDbObjectId id) {
    // The anchor rows are decided before the block name is looked at, so objects that are not
    // blocks get them too: one anchor in the drawing is enough.
    if (kind == kAnchor || kind == kFormula || kind == kResult) return !CAnchorUtil::ReadAnchors(id.database()).empty();
    if (id.isNull()) return false;
    const std::wstring name = BlockUtil::GetBlockName(id);
    const bool isOffset = kind == kUpperOffset || kind == kLowerOffset;
    // Offsets are withheld from dynamic position blocks only. A plain block shows all the kinds
    // that get this far, and for a kind such as kScale the dynamic block is not even examined.
    if (CDrawEntity::IsPosBlockName(name)) return !isOffset || !GcDbDynBlockReference(id).isDynamicBlock();
    // Row blocks share the text, construction and update rows with position blocks, but have
    // neither offsets nor a group.
    if (StartsWithNoCase(name, kRowBlockPrefix)) return !isOffset && kind != kGroup;
    return false;
}

// Gives null when the block has fewer attributes than asked for or the attribute cannot be read,
// so callers test the result before using it.
const GcDbAttribute* AttributeOf(const GcDbBlockReference& reference, size_t index) {
    const GcDbObjectIdArray ids = reference.attributeIds();
    return index < ids.size() ? Peek<GcDbAttribute>(ids[index]) : nullptr;
}

// The text properties of a block are those of its first attribute, on paper.
Text BlockValue(Kind kind, GcDbObjectId id) {
    const auto* reference = Peek<GcDbBlockReference>(id);
    const GcDbAttribute* first = reference ? AttributeOf(*reference, 0) : nullptr;
    if (!first) return std::nullopt;
    // A mirrored block has a negative factor, and the sign must not reach the sizes: -50 counts as
    // 50. Dividing by it turns drawing units into paper units, so a text 125 high in a block of
    // scale 50 reads as 2.5.
    const double scale = std::abs(reference->scaleFactors().sx);
    // The vector is turned into the user's coordinate system before its Y is taken, so the offset
    // is measured along the Y axis the user works with. A difference of 150 at scale 50 gives 3.
    const auto offset = [&](const GcGePoint3d& from, const GcGePoint3d& to) {
        return SystemUtil::DoubleToText(gcedTrans(to - from, kWcs, kUcs).y / scale);
    };
    switch (kind) {
        case kScale: return SystemUtil::DoubleToText(scale);
        case kTextHeight: return SystemUtil::DoubleToText(first->height() / scale);
        case kTextOblique: return SystemUtil::DoubleToText(CDrawEntity::RadToDeg(first->oblique()));
        case kTextWidth: return SystemUtil::DoubleToText(first->widthFactor());
        case kUpperOffset: return offset(reference->position(), first->alignmentPoint());
        // The points are swapped compared with the upper offset, so an attribute below the
        // insertion point gives a positive number. A block with a single attribute keeps the row,
        // but blank.
        case kLowerOffset: {
            const GcDbAttribute* second = AttributeOf(*reference, 1);
            return second ? offset(second->alignmentPoint(), reference->position()) : L"";
        }
        // The remaining kinds have reading functions of their own and do not come through here.
        default: return std::nullopt;
    }
}

bool SetBlockValue(Kind kind, GcDbObjectId id, const std::wstring& value) {
    // Both "2,5" and "2.5" are meant to be typed here; text that is no number is refused before
    // the block is touched. The number is handed on in the units the row shows, paper units and
    // degrees, without being converted back.
    const std::optional<double> number = ParseDoubleWithComma(value);
    if (!number) return false;
    SetPosBlockProperty(kind, id, *number);
    return true;
}

// The kind is captured by value because the functions live on in gProperties long after this call
// has returned. With no list of choices the value is typed in.
PaletteProperty BlockNumber(Kind kind, const wchar_t* name, const wchar_t* description) {
    return {kCategory,
            name,
            [kind](GcDbObjectId id) { return IsShown(kind, id) ? BlockValue(kind, id) : std::nullopt; },
            [kind](GcDbObjectId id, const std::wstring& value) { return SetBlockValue(kind, id, value); },
            {},
            description};
}

std::vector<std::wstring> StyleNames() {
    std::vector<std::wstring> names;
    // The palette may ask for the choices while no drawing is open; the list is then empty.
    if (!curDoc()) return names;
    for (const GcDbObjectId style : curDoc()->database()->textStyleTable().ids()) {
        if (const auto* record = Peek<GcDbSymbolTableRecord>(style)) names.push_back(record->name());
    }
    return names;
}

PaletteProperty TextStyle() {
    return {kCategory,
            L"Стиль текста",
            [](GcDbObjectId id) -> Text {
                if (!IsShown(kTextStyle, id)) return std::nullopt;
                const auto* reference = Peek<GcDbBlockReference>(id);
                const GcDbAttribute* first = reference ? AttributeOf(*reference, 0) : nullptr;
                const auto* style = first ? Peek<GcDbSymbolTableRecord>(first->textStyle()) : nullptr;
                // A block without attributes, or with a style that cannot be read, still has the
                // row, but blank. Only IsShown hides it.
                return style ? style->name() : L"";
            },
            [](GcDbObjectId id, const std::wstring& name) {
                // The name is turned into the id of the style in the object's own drawing, and an
                // unknown name is refused before anything is written.
                const GcDbObjectId style = id.database()->textStyleTable().getAt(name);
                if (style.isNull()) return false;
                SetPosBlockProperty(kTextStyle, id, style);
                return true;
            },
            StyleNames,
            L"Стиль текста аттрибутов блока"};
}

// Constructions and groups are chosen by name; "not set" is 0.
PaletteProperty KonstrChoice(Kind kind, std::wstring_view dictionary) {
    // The functions below copy the view, not the characters, so the dictionary name passed in must
    // outlive the palette rows; a temporary string would not do.
    const bool isGroup = kind == kGroup;
    return {kCategory,
            isGroup ? L"Группа" : L"Конструкция",
            [=](GcDbObjectId id) -> Text {
                if (!IsShown(kind, id)) return std::nullopt;
                // The block holds only a number, and the name is looked up at each reading, so a
                // record renamed in the dictionary shows under its new name without a change to
                // the block.
                return ReadKonstrRecord(isGroup ? GetPosGroup(id) : GetPosKonstr(id), dictionary, false).name;
            },
            [=](GcDbObjectId id, const std::wstring& name) {
                int number = kNoKonstr;
                // The "not set" text is compared before the dictionary is read and leaves the
                // number at kNoKonstr. Any other name must be in the dictionary, and of two
                // records with the same name the first one counts.
                if (name != GetKonstrNotSetText(dictionary)) {
                    const KonstrList list = KonstrList::ReadAll(dictionary);
                    const auto found = std::ranges::find(list, name, &KonstrRecord::name);
                    if (found == list.end()) return false;
                    number = found->number;
                }
                isGroup ? SetPosGroup(id, number) : SetPosKonstr(id, number);
                return true;
            },
            [=] {
                // The first choice has to be the same text that the writing function compares
                // with, or "not set" would be searched for as a name and refused.
                std::vector<std::wstring> names{GetKonstrNotSetText(dictionary)};
                for (const KonstrRecord& record : KonstrList::ReadAll(dictionary)) names.push_back(record.name);
                return names;
            },
            isGroup ? L"Наименование группы" : L"Наименование конструкции"};
}

PaletteProperty Updatable() {
    return {kCategory,
            L"Обновляемая",
            [](GcDbObjectId id) -> Text {
                if (!IsShown(kUpdatable, id)) return std::nullopt;
                const auto code = CDrawEntity::GetXDataTypeCode(id, kFieldApp);
                // Missing data and a type code of 0 both read as "Нет"; any other code reads as
                // "Да".
                return code && code->typeCode != 0 ? L"Да" : L"Нет";
            },
            [](GcDbObjectId id, const std::wstring& value) {
                // The text is checked before the lock is taken, so a wrong word does not lock the
                // document.
                if (value != L"Да" && value != L"Нет") return false;
                const QnAxDocLock lock;
                if (!lock) return false;
                SetUpdatableMark(value == L"Да" ? 1 : 0, id);
                return true;
            },
            [] {
                return std::vector<std::wstring>{L"Нет", L"Да"};
            },
            L"Позиция автоматически обновляется в спецификации"};
}

constexpr std::wstring_view kNoAnchor = L"<Анкер не задан>";

// Finds the anchor an object refers to by its key. There is none when the key is empty or no
// longer matches an anchor of the drawing; if several match, the first is taken.
std::optional<CAnchorData> AnchorOf(const CalcPropData& property, GcDbObjectId id) {
    if (property.key.empty()) return std::nullopt;
    std::vector<CAnchorData> anchors = CAnchorUtil::ReadAnchors(id.database(), property.key);
    if (anchors.empty()) return std::nullopt;
    return std::move(anchors.front());
}

PaletteProperty Anchor() {
    return {kCategory,
            L"Анкер",
            [](GcDbObjectId id) -> Text {
                if (!IsShown(kAnchor, id)) return std::nullopt;
                const auto property = CAnchorUtil::ReadCalcPropXData(id);
                const auto anchor = property ? AnchorOf(*property, id) : std::nullopt;
                // An object without calculation data, one with an empty key and one whose anchor
                // is gone all read the same.
                return anchor ? anchor->name : std::wstring(kNoAnchor);
            },
            [](GcDbObjectId id, const std::wstring& name) {
                // An empty key is how "no anchor" is stored; AnchorOf relies on it.
                if (name == kNoAnchor) {
                    CAnchorUtil::UpdateCalcPropXData(id, L"");
                    return true;
                }
                // The key is the anchor's number as text, so anchor 3 is stored as "3". Number 0
                // means that the name was not found, and nothing is written.
                const int number = CAnchorUtil::FindAnchorByName(name);
                return number != 0 && CAnchorUtil::UpdateCalcPropXData(id, std::to_wstring(number));
            },
            [] {
                std::vector<std::wstring> names{std::wstring(kNoAnchor)};
                for (const CAnchorData& anchor : CAnchorUtil::ReadAnchors()) names.push_back(anchor.name);
                return names;
            },
            L"Целевой анкер"};
}

// An object that names an anchor and has no formula of its own follows the anchor's.
PaletteProperty Formula() {
    return {kCategory,
            L"Формула",
            [](GcDbObjectId id) -> Text {
                if (!IsShown(kFormula, id)) return std::nullopt;
                const auto property = CAnchorUtil::ReadCalcPropXData(id);
                if (!property) return L"";
                // The anchor is looked up only when the object's own formula is empty, so a
                // formula of its own takes precedence.
                const auto anchor = property->formula.empty() ? AnchorOf(*property, id) : std::nullopt;
                return anchor ? anchor->formula : property->formula;
            },
            [](GcDbObjectId id, const std::wstring& formula) {
                // The lock covers both the reading and the writing of the data. An object without
                // calculation data is refused, since there is nothing to put the formula into.
                const QnAxDocLock lock;
                auto property = CAnchorUtil::ReadCalcPropXData(id);
                if (!lock || !property) return false;
                const auto anchor = AnchorOf(*property, id);
                // A formula equal to the anchor's is stored as empty, so the object goes on
                // following the anchor when that changes later. If the anchor has F, typing F
                // stores nothing and typing G stores G.
                property->formula = anchor && anchor->formula == formula ? L"" : formula;
                return CAnchorUtil::WriteCalcPropXData(id, *property);
            },
            {},
            L"Формула"};
}

PaletteProperty Result() {
    return {kCategory,
            L"Результат",
            [](GcDbObjectId id) -> Text {
                if (!IsShown(kResult, id)) return std::nullopt;
                // This is a local copy: what is taken from the anchor below serves the calculation
                // and is not written to the object.
                auto property = CAnchorUtil::ReadCalcPropXData(id);
                if (!property) return L"";
                if (const auto anchor = AnchorOf(*property, id)) {
                    // The object's own formula is kept, but coefficient and precision come from
                    // the anchor whenever there is one.
                    if (property->formula.empty()) property->formula = anchor->formula;
                    property->coefficient = anchor->coefficient;
                    property->precision = anchor->precision;
                }
                const auto value = CAnchorUtil::EvaluateAnchorValue(
                    CAnchorUtil::GetObjectValue(id, property->objectKind), property->coefficient, property->formula,
                    ToInt(property->precision));
                return SystemUtil::DoubleToText(SystemUtil::TextToDouble(value ? value->formatted : L""));
            },
            {},
            {},
            L"Результат расчета"};
}

std::unique_ptr<PropertyExtension> gProperties;

}  // namespace

void PropertyAdmin::initialize() {
    LogInfo("PropertyAdmin::initialize");
    // A second call keeps the existing rows. After uninitialize they are built anew and the
    // setting is read again.
    if (gProperties) return;
    std::vector<PaletteProperty> properties{
        KonstrChoice(kKonstr, kKonstrDict),
        TextStyle(),
        BlockNumber(kScale, L"Масштаб", L"Масштаб блока"),
        BlockNumber(kTextHeight, L"Высота текста", L"Высота текста аттрибутов блока"),
        BlockNumber(kTextOblique, L"Наклон текста", L"Наклон текста аттрибутов блока"),
        BlockNumber(kTextWidth, L"Сжатие текста", L"Степень сжатия текста аттрибутов блока"),
        BlockNumber(kUpperOffset, L"Верхний отступ", L"Верхний отступ атрибута от точки вставки блока"),
        BlockNumber(kLowerOffset, L"Нижний отступ", L"Нижний отступ атрибута от точки вставки блока"),
        Updatable(),
        KonstrChoice(kGroup, kGroupDict),
    };
    // The default of 0 leaves the anchor rows out when the setting is missing.
    if (CDrawEntity::GetSettingInt(L"Settings", L"CPShow", 0) != 0) {
        properties.push_back(Anchor());
        properties.push_back(Formula());
        properties.push_back(Result());
    }
    gProperties = std::make_unique<PropertyExtension>(std::move(properties));
}

// The rows hold functions of this module, so they must go before its code is unloaded. Calling
// this without rows does no harm.
void PropertyAdmin::uninitialize() {
    gProperties.reset();
}

}  // namespace tabulon
