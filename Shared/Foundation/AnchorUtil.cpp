/*
 * Keeps anchors as xrecords in a named dictionary and calculation properties as XData on source
 * objects, and turns a source value into the text that an anchor shows. One order of fields serves
 * both reading and writing of each stored form, so stored data depends on those orders. A property
 * points to its anchor by the anchor's key. For a value, GetObjectKind picks what to measure,
 * GetObjectValue measures it as text, and EvaluateAnchorValue applies coefficient, formula and
 * precision. An empty text stands for no value along this path.
 */
#include "Shared/Foundation/AnchorUtil.h"

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

// The position in this array is the position in the stored chain. Anchors already saved in
// drawings would be read into the wrong fields if entries were moved or inserted; a new field can
// only go at the end.
constexpr std::wstring CAnchorData::*kStoredOrder[] = {
    &CAnchorData::name,      &CAnchorData::objectLabel, &CAnchorData::coefficient, &CAnchorData::formula,
    &CAnchorData::precision, &CAnchorData::reserved,    &CAnchorData::key};

// Besides being what is written, the chain of an empty property is the pattern of codes and
// defaults for ReadCalcPropXData, which picks its items by number. Both must change together.
ValueList CalcPropChain(const CalcPropData& property) {
    return {{kDxfRegAppName, kCalcPropApp},
            {kDxfXdAsciiString, property.coefficient},
            {kDxfXdAsciiString, property.formula},
            {kDxfXdAsciiString, property.objectLabel},
            {kDxfXdInteger16, property.objectKind},
            {kDxfXdInteger16, ToInt(property.precision)},
            {kDxfXdInteger16, property.precisionMode},
            {kDxfXdAsciiString, property.reservedText},
            {kDxfXdAsciiString, property.key}};
}

// An object without the attribute counts as one piece, but an attribute whose text cannot be
// evaluated counts as 0.
double Quantity(GcDbObjectId id) {
    const auto attribute = BlockUtil::GetAttributeData(id, L"КОЛИЧЕСТВО");
    return attribute ? SystemUtil::EvaluateExpression(attribute->value).value_or(0) : 1;
}

// The kind decides what is measured, whatever the object is: an area asked of something other than
// a hatch is 0. kNoValue would end up as a quantity here, so GetObjectValue sorts it out first.
double ValueOf(GcDbObjectId id, ObjectKind kind) {
    if (kind == kLengthValue) return CDrawEntity::GetObjectLength(id);
    if (kind == kAreaValue) {
        const auto* hatch = Peek<GcDbHatch>(id);
        return hatch ? CDrawEntity::GetHatchArea(*hatch) : 0;
    }
    if (kind == kTextValue) {
        const auto* text = Peek<GcDbText>(id);
        return text ? CDrawEntity::TextToNumberSum(text->textString()) : 0;
    }
    return Quantity(id);
}

}  // namespace

std::vector<CAnchorData> CAnchorUtil::ReadAnchors(GcDbDatabase* database, std::wstring_view key) {
    std::vector<CAnchorData> anchors;
    const auto dictionary = CDrawEntity::OpenNamedDictionary(kAnchorDict, kForRead, database);
    if (!dictionary) return anchors;
    for (const DictionaryEntry& entry : dictionary->entries()) {
        const auto* record = Peek<GcDbXrecord>(entry.id);
        // The first stored value is the anchor's name, a text; a record that begins with anything
        // else is not taken for an anchor.
        if (!record || record->values().empty() || record->values().front().code != kDxfText) continue;
        if (!key.empty() && !EqualsNoCase(key, entry.key)) continue;
        anchors.push_back(ParseAnchorChain(record->values()));
        // A record without a stored key takes the name of its dictionary entry, so that callers
        // such as FindAnchorByName still get a number from it.
        if (anchors.back().key.empty()) anchors.back().key = entry.key;
    }
    // The sort is stable, so anchors of the same name stay in the order of the dictionary.
    std::ranges::stable_sort(anchors, {}, &CAnchorData::name);
    return anchors;
}

CAnchorData CAnchorUtil::ParseAnchorChain(std::span<const TypedValue> chain) {
    // With the application name gone, the first item is the anchor's name in either form, and the
    // items line up with kStoredOrder.
    if (!chain.empty() && chain.front().code == kDxfRegAppName) chain = chain.subspan(1);
    CAnchorData anchor;
    for (size_t i = 0; i < std::min(chain.size(), std::size(kStoredOrder)); ++i) {
        // A short chain, or one with a foreign code in it, leaves the remaining fields empty. Five
        // texts, for example, fill the fields from the name to the precision and leave the
        // reserved text and the key empty.
        if (chain[i].code != kDxfText && chain[i].code != kDxfXdAsciiString) break;
        anchor.*kStoredOrder[i] = chain[i].asText();
    }
    return anchor;
}

ValueList CAnchorUtil::BuildAnchorChain(const CAnchorData& anchor, bool asXData) {
    ValueList chain;
    if (asXData) chain.emplace_back(kDxfRegAppName, kAnchorApp);
    for (const auto field : kStoredOrder) chain.emplace_back(asXData ? kDxfXdAsciiString : kDxfText, anchor.*field);
    return chain;
}

int CAnchorUtil::FindAnchorByName(std::wstring_view name) {
    for (const CAnchorData& anchor : ReadAnchors()) {
        if (EqualsNoCase(anchor.name, name)) return ToInt(anchor.key);
    }
    return 0;
}

// The key is set before writing because it is stored inside the record as well as being the name
// of the entry. The anchor keeps the new key even when the write fails and 0 is returned.
int CAnchorUtil::AddAnchor(CAnchorData& anchor) {
    anchor.key = MakeAnchorKey();
    return WriteAnchor(anchor.key, anchor);
}

// The entry is named by the parameter, while the record holds the anchor's own key, which
// ReadAnchors prefers when it is not empty. Callers should pass the same key in both.
int CAnchorUtil::WriteAnchor(std::wstring_view key, const CAnchorData& anchor) {
    auto record = CDrawEntity::OpenDictXrecord(key, kAnchorDict, kForWrite);
    if (!record) return 0;
    record->setValues(BuildAnchorChain(anchor, false));
    return ToInt(key);
}

std::wstring CAnchorUtil::MakeAnchorKey() {
    return CDrawEntity::MakeFreeKey(kAnchorDict);
}

bool CAnchorUtil::WriteCalcPropXData(GcDbObjectId id, const CalcPropData& property) {
    return CDrawEntity::SetXData(id, CalcPropChain(property));
}

std::optional<CalcPropData> CAnchorUtil::ReadCalcPropXData(GcDbObjectId id) {
    const ValueList stored = CDrawEntity::GetXData(id, kCalcPropApp);
    if (stored.empty()) return std::nullopt;

    // From the first item of a wrong group on, the values are those of a new property.
    ValueList chain = CalcPropChain({});
    // The count outlives the loop, since it tells below how many items really came from the
    // object. Item 0 is the application name.
    size_t count = 0;
    for (; count < std::min(stored.size(), chain.size()) && stored[count].code == chain[count].code; ++count) {
        chain[count] = stored[count];
    }
    CalcPropData property;
    property.coefficient = chain[1].asText();
    property.formula = chain[2].asText();
    property.objectLabel = chain[3].asText();
    property.objectKind = static_cast<ObjectKind>(chain[4].asInt());
    // Precision is item 5, so it was stored only if at least six items were accepted. With the
    // name, three texts and the kind the count is 5, and the precision stays empty instead of
    // taking the pattern's number.
    if (count > 5) property.precision = std::to_wstring(chain[5].asInt());
    property.precisionMode = chain[6].asInt();
    property.reservedText = chain[7].asText();
    property.key = chain[8].asText();
    return property;
}

bool CAnchorUtil::HasCalcProp(GcDbObjectId id) {
    const GcDbObject* object = Peek(id);
    return object && object->hasXData(kCalcPropApp);
}

bool CAnchorUtil::RemoveCalcProp(GcDbObjectId id) {
    return CDrawEntity::RemoveXDataById(id, kCalcPropApp);
}

// An existing property keeps its coefficient, formula, kind and precision, and only its key is
// changed. False therefore means a failed lock, a removed property or a failed write.
bool CAnchorUtil::UpdateCalcPropXData(GcDbObjectId id, std::wstring_view anchorKey) {
    const QnAxDocLock lock;
    if (!lock) return false;
    if (anchorKey.empty()) {
        RemoveCalcProp(id);
        return false;
    }
    std::optional<CalcPropData> property = ReadCalcPropXData(id);
    // The inner braces are the CAnchorData base, left empty; the kind follows from the type of the
    // object, or is a quantity when the object cannot be opened.
    if (!property) property = CalcPropData{{}, GetObjectKind(id).value_or(kQuantityValue)};
    property->key = anchorKey;
    return WriteCalcPropXData(id, *property);
}

// A closed curve also counts by its length; only a hatch gives an area. Whatever is not a curve,
// multiline, hatch or text is counted by quantity.
std::optional<ObjectKind> CAnchorUtil::GetObjectKind(GcDbObjectId id) {
    const GcDbObject* object = Peek(id);
    if (!object) return std::nullopt;
    if (object->isKindOf<GcDbCurve>() || object->isKindOf<GcDbMline>()) return kLengthValue;
    if (object->isKindOf<GcDbHatch>()) return kAreaValue;
    return object->isKindOf<GcDbText>() ? kTextValue : kQuantityValue;
}

// The empty text for kNoValue makes EvaluateAnchorValue return nothing, where "0" would be
// computed as a real value.
std::wstring CAnchorUtil::GetObjectValue(GcDbObjectId id, ObjectKind kind) {
    return kind == kNoValue ? L"" : SystemUtil::DoubleToText(ValueOf(id, kind));
}

// Value "10", coefficient "1.5" and formula "=X*2" give x = 15 and the result 30. The formula sees
// the value already multiplied by the coefficient.
std::optional<AnchorValue> CAnchorUtil::EvaluateAnchorValue(std::wstring_view value, std::wstring_view coefficient,
                                                            std::wstring_view formula, int precision) {
    if (value.empty()) return std::nullopt;
    const double x =
        SystemUtil::TextToDouble(value) * (coefficient.empty() ? 1 : SystemUtil::TextToDouble(coefficient));

    std::wstring expression = TrimLeft(formula, L"=");
    if (!SystemUtil::SubstitutePlaceholder(expression, x)) {
        // "*2" becomes "X*2" before the value is put in. An empty formula becomes "X" alone, so
        // the result is then x itself.
        expression.insert(0, L"X");
        SystemUtil::SubstitutePlaceholder(expression, x);
    }
    const std::optional<double> result = SystemUtil::EvaluateExpression(expression);
    if (!result) return std::nullopt;
    const std::wstring resultText = SystemUtil::DoubleToText(*result);
    return AnchorValue{SystemUtil::DoubleToText(x), resultText, FormatAnchorValue(resultText, precision)};
}

// The factor is applied before formatting. A negative precision passes no number of decimals and
// leaves that to the mass rules, while 0 is a real request for none. The decimal separator follows
// the mass settings in both cases.
std::wstring CAnchorUtil::FormatAnchorValue(std::wstring_view number, int precision, double factor) {
    const MassPrecision rules = SystemUtil::LoadMassPrecision();
    std::wstring text = SystemUtil::FormatMass(SystemUtil::TextToDouble(number) * factor, kComputedMass, rules,
                                               precision >= 0 ? std::optional(precision) : std::nullopt);
    ApplyDecimalSeparator(text, rules.comma);
    return text;
}
