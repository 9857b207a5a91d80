/*
 * Converts the query of an updatable text to and from XData and builds the text that is shown. The
 * XData holds the template, three key lists, two points and two handle strings in a fixed order,
 * which reading and writing must share. The lists reuse letters, such as "L" for length flags in
 * the criteria and for the layer in the filter, so each must be parsed by its own function.
 * FieldText needs no drawing access; it works from the query and the counted value.
 */
#include "Calculator/Updatable/QuorinField.h"

#include "Calculator/Common/Measures.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

// Positions in the XData, where item 0 is the application name. The order must match the list in
// WriteFieldXData.
enum XDataItem { kTemplate = 1, kCriteria, kFilter, kFormat, kCorner, kOpposite, kSpace, kObjects, kItemCount };

// The three lists have the form "R=1;S=1;L=110000;".
std::wstring GetKeyValue(const std::wstring& key, const std::wstring& list) {
    // The added ";" lets the first key match like the rest, and "=" keeps "A" from matching "A1".
    // For "S" in "R=1;S=1;L=110000;" the text after ";S=" is "1;L=110000;", cut to "1". A value
    // must not contain ";", as it would end there.
    return Before(After(L";" + list, L";" + key + L"="), L";");
}

std::wstring KeyValue(const std::wstring& key, const std::wstring& value) {
    return key + L"=" + value + L";";
}

std::wstring KeyValue(const std::wstring& key, int value) {
    return KeyValue(key, std::to_wstring(value));
}

std::wstring BuildCriteriaList(const CQuorinField& field) {
    const std::wstring list = KeyValue(L"R", field.kind) + KeyValue(L"S", field.region.scope);
    // Only the keys of the query's own kind are stored; settings of the other kinds are not kept
    // in the drawing.
    switch (field.kind) {
        case kCountBlocks:
            return list + KeyValue(L"B", field.blockName) + KeyValue(L"A1", field.attribute1) +
                   KeyValue(L"A2", field.attribute2) + KeyValue(L"V1", field.value1) + KeyValue(L"V2", field.value2);
        case kCountLengths: return list + KeyValue(L"L", FlagsToText(field.lengthTypes));
        case kCountAreas:
            return list + KeyValue(L"A", field.hatchPattern) + KeyValue(L"H", FlagsToText(field.areaTypes));
        default: return list + KeyValue(L"T", field.textMode) + KeyValue(L"C", FlagsToText(field.textTypes));
    }
}

void ParseCriteriaList(const std::wstring& list, CQuorinField& field) {
    field.kind = ToInt(GetKeyValue(L"R", list));
    field.region.scope = ToInt(GetKeyValue(L"S", list));
    field.blockName = GetKeyValue(L"B", list);
    field.attribute1 = GetKeyValue(L"A1", list);
    field.attribute2 = GetKeyValue(L"A2", list);
    field.value1 = GetKeyValue(L"V1", list);
    field.value2 = GetKeyValue(L"V2", list);
    // Flags are stored by position, in the order of the enum: "110000" means lines and polylines.
    FlagsFromText(GetKeyValue(L"L", list), field.lengthTypes);
    field.hatchPattern = GetKeyValue(L"A", list);
    FlagsFromText(GetKeyValue(L"H", list), field.areaTypes);
    field.textMode = ToInt(GetKeyValue(L"T", list));
    FlagsFromText(GetKeyValue(L"C", list), field.textTypes);
}

std::wstring BuildFilterList(const PropertyFilter& filter) {
    // An unset condition is left out altogether, so color 0 is stored as "C=0;" and stays distinct
    // from no color condition.
    std::wstring list;
    if (filter.layer) list += KeyValue(L"L", *filter.layer);
    if (filter.linetype) list += KeyValue(L"T", *filter.linetype);
    if (filter.lineWeight) list += KeyValue(L"W", *filter.lineWeight);
    if (filter.color) list += KeyValue(L"C", *filter.color);
    return list;
}

PropertyFilter ParseFilterList(const std::wstring& list) {
    PropertyFilter filter;
    // An empty value means no condition, matching how the list is built.
    if (const std::wstring value = GetKeyValue(L"L", list); !value.empty()) filter.layer = value;
    if (const std::wstring value = GetKeyValue(L"T", list); !value.empty()) filter.linetype = value;
    if (const std::wstring value = GetKeyValue(L"W", list); !value.empty()) filter.lineWeight = ToInt(value);
    if (const std::wstring value = GetKeyValue(L"C", list); !value.empty()) filter.color = ToInt(value);
    return filter;
}

std::wstring BuildFormatList(const CQuorinField& field) {
    // Flags that are off and an empty step are not written. Underlined, with 2 decimals and
    // coefficient 1, the list is "U=1;M=2;K=1;".
    std::wstring list = field.underline ? KeyValue(L"U", 1) : L"";
    list += KeyValue(L"M", field.format.decimals) + KeyValue(L"K", field.format.coefficient);
    if (!field.format.step.empty()) list += KeyValue(L"R", field.format.step);
    if (field.showCount) list += KeyValue(L"C", 1);
    return list;
}

void ParseFormatList(const std::wstring& list, CQuorinField& field) {
    field.underline = GetKeyValue(L"U", list) == L"1";
    // Filled by position: decimals, coefficient, step.
    field.format = {ToInt(GetKeyValue(L"M", list)), GetKeyValue(L"K", list), GetKeyValue(L"R", list)};
    field.showCount = GetKeyValue(L"C", list) == L"1";
}

// A slot that is no formula leaves the value as it is.
std::wstring EvaluateSlot(std::wstring_view slot, const std::wstring& value, ResultFormat format,
                          const MassPrecision& rules) {
    std::wstring formula = TrimLeft(slot, L"=");
    if (formula.empty()) return value;
    // The formula works on the value as already formatted, so rounding comes before it: "2500" in
    // the slot "X/1000" gives 2.5.
    SystemUtil::SubstitutePlaceholder(formula, SystemUtil::TextToDouble(value));
    const std::optional<double> result = SystemUtil::EvaluateExpression(formula);
    // The incoming value already includes the coefficient, which must not be applied a second
    // time. The format is a copy, so the query keeps its own.
    format.coefficient = L"1";
    // A formula that cannot be evaluated also leaves the value unchanged.
    return result ? FormatResult(*result, format, rules) : value;
}

}  // namespace

std::optional<CQuorinField> ReadField(GcDbObjectId textId) {
    ValueList items = CDrawEntity::GetXData(textId, kFieldApp);
    // On block references, other modules keep a type code under the same name.
    if (items.size() <= kTemplate || !items[kTemplate].isText()) return std::nullopt;
    // Pads a shorter list with empty items, so that the fixed positions below can be read.
    items.resize(kItemCount);

    CQuorinField field;
    field.textTemplate = items[kTemplate].asText();
    field.region = {.corner = items[kCorner].asPoint(),
                    .opposite = items[kOpposite].asPoint(),
                    .objectList = items[kObjects].asText(),
                    .spaceHandle = items[kSpace].asText()};
    ParseCriteriaList(items[kCriteria].asText(), field);
    field.filter = ParseFilterList(items[kFilter].asText());
    ParseFormatList(items[kFormat].asText(), field);
    return field;
}

bool WriteFieldXData(GcDbObjectId textId, const CQuorinField& field) {
    // Items are read back by position, so a new one needs its place in XDataItem as well.
    return CDrawEntity::SetXData(textId, {{kDxfRegAppName, kFieldApp},
                                          {kDxfXdAsciiString, field.textTemplate},
                                          {kDxfXdAsciiString, BuildCriteriaList(field)},
                                          {kDxfXdAsciiString, BuildFilterList(field.filter)},
                                          {kDxfXdAsciiString, BuildFormatList(field)},
                                          {kDxfXdPoint, field.region.corner},
                                          {kDxfXdPoint, field.region.opposite},
                                          {kDxfXdAsciiString, field.region.spaceHandle},
                                          {kDxfXdAsciiString, field.region.objectList}});
}

std::wstring FieldText(const CQuorinField& field, std::optional<double> value, const MassPrecision& rules) {
    std::wstring text = value ? FormatResult(*value, field.format, rules) : L"####";
    const std::wstring rest = After(field.textTemplate, L"<");
    // Without a complete <...> slot the template is ignored and the bare value is shown.
    if (!Contains(rest, L">")) return text;
    // A missing value skips the formula but keeps the surrounding text: "L = <X/1000> м" becomes
    // "L = #### м", and with 2500 it becomes "L = 2.5 м", given a format that shows one decimal.
    if (value) text = EvaluateSlot(Before(rest, L">"), text, field.format, rules);
    return Before(field.textTemplate, L"<") + text + After(rest, L">");
}

}  // namespace calculator
