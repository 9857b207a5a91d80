// The group codes of the objects that are not drawn: dictionaries and what they hold.
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Fields/Field.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Xrecord.h"

namespace dxf {
namespace {

void Dictionary(Filer& f, GcDbDictionary& object) {
    DictionaryData& dictionary = Unlocked(object.data());
    f.subclass("AcDbDictionary");
    f.optional(280, dictionary.hardOwner);
    f.field(281, dictionary.mergeStyle);
    std::vector<DictionaryEntry> entries = object.entries();
    // Only this copy loses the entries that lead to nothing in the file; the dictionary keeps
    // them. In reading isSaved is true for all, so nothing goes.
    std::erase_if(entries, [&](const DictionaryEntry& entry) { return !f.isSaved(entry.id); });
    f.list(3, entries, [&](DictionaryEntry& entry) {
        f.field(3, entry.key, TextUse::kName);
        // Reading accepts either code whatever the flag says, while writing uses one: 360 for a
        // hard owner, otherwise 350.
        if (f.isReading() || !dictionary.hardOwner) f.field(350, entry.id);
        if (f.isReading() || dictionary.hardOwner) f.field(360, entry.id);
        // The list above is a copy, so each entry read has to be attached to the dictionary
        // itself. One without a name is dropped.
        if (f.isReading() && !entry.key.empty()) object.attach(entry.key, entry.id);
    });
}

// Its values may have any codes, so they are told from the head of the record only by their place.
void Xrecord(Filer& f, XrecordData& xrecord) {
    f.subclass("AcDbXrecord");
    // Not read by its code: without a merge style at the head, the lookup would take a 280 from
    // among the values.
    if (!f.isReading()) f.field(280, xrecord.mergeStyle);
    f.rest(xrecord.values, Points::kJoined);
    if (!f.isReading()) return;

    ValueList& values = xrecord.values;
    if (!values.empty() && values.front().code == kSubclassCode) values.erase(values.begin());
    // Only the first place counts, once the marker is gone: 280 = 1, 280 = 7, 40 = 2.5 gives merge
    // style 1 and leaves 280 = 7 and 40 = 2.5 as values.
    if (!values.empty() && values.front().code == 280) {
        xrecord.mergeStyle = values.front().asInt();
        values.erase(values.begin());
    }
}

void Group(Filer& f, GroupData& group) {
    f.subclass("AcDbGroup");
    f.field(300, group.description);
    f.field(70, group.anonymous);
    f.field(71, group.selectable);
    f.references(340, group.memberIds);
}

void Layout(Filer& f, LayoutData& layout) {
    constexpr int kModelPlotFlags = 1712;
    constexpr int kSheetPlotFlags = 688;
    // A landscape A3 sheet without a plotter, for the layouts that are made here.
    static const ValueList kPaper{{1, L""},    {2, L"none_device"}, {4, L"ISO_A3_(420.00_x_297.00_MM)"},
                                  {6, L""},    {40, 0.0},           {41, 0.0},
                                  {42, 0.0},   {43, 0.0},           {44, 420.0},
                                  {45, 297.0}, {46, 0.0},           {47, 0.0},
                                  {48, 0.0},   {49, 0.0},           {140, 0.0},
                                  {141, 0.0},  {142, 1.0},          {143, 1.0}};
    static const ValueList kPlotting{{72, 1}, {73, 0}, {74, 5},   {7, L""},   {75, 16},  {147, 1.0},
                                     {76, 0}, {77, 2}, {78, 300}, {148, 0.0}, {149, 0.0}};
    static const ValueList kLimitsAndAxes{{10, 0.0},   {20, 0.0},  {11, 420.0}, {21, 297.0}, {12, 0.0},   {22, 0.0},
                                          {32, 0.0},   {14, 1e20}, {24, 1e20},  {34, 1e20},  {15, -1e20}, {25, -1e20},
                                          {35, -1e20}, {146, 0.0}, {13, 0.0},   {23, 0.0},   {33, 0.0},   {16, 1.0},
                                          {26, 0.0},   {36, 0.0},  {17, 0.0},   {27, 1.0},   {37, 0.0},   {76, 0}};
    f.subclass("AcDbPlotSettings");
    f.keptAll(kPaper);
    // Stands between the two lists because the flags depend on the layout's name, while the lists
    // are built once and shared by all layouts.
    f.kept({70, layout.name == kModelLayoutName ? kModelPlotFlags : kSheetPlotFlags});
    f.keptAll(kPlotting);
    // Codes 1, 70 and 76 occur in both subclasses. With the wide scope the layout's name could be
    // taken from the plot settings.
    f.subclass("AcDbLayout", Scope::kSubclassOnly);
    f.field(1, layout.name, TextUse::kName);
    f.kept({70, 1});
    f.field(71, layout.tabOrder);
    f.keptAll(kLimitsAndAxes);
    f.field(330, layout.blockId);
}

void DrawOrderTable(Filer& f, SortentsData& table) {
    f.subclass("AcDbSortentsTable");
    f.field(330, table.blockId);
    f.list(331, table.entries, [&](SortentsData::Entry& entry) {
        // Both tags are left out together, since a sort handle without its entity would be read as
        // belonging to the entry before it.
        if (!f.isSaved(entry.entityId)) return;
        f.field(331, entry.entityId);
        f.field(5, entry.sortHandle);
    });
}

void MlineStyle(Filer& f, MlineStyleData& style) {
    f.subclass("AcDbMlineStyle");
    f.field(2, style.name, TextUse::kName);
    f.field(70, style.flags);
    f.field(3, style.description);
    // Code 62 comes again in every element, so the fill colour is looked for only before the first
    // 49. Otherwise a style without one would take the colour of its first line.
    f.part(kEdge, 49, [&] { f.field(62, style.fillColorIndex); });
    f.angle(51, style.startAngle);
    f.angle(52, style.endAngle);
    // The count is not needed in reading, where each 49 starts an element.
    f.derived(71, style.elements.size());
    f.list(49, style.elements, [&](MlineStyleData::Element& element) {
        f.field(49, element.offset);
        f.field(62, element.colorIndex);
        f.field(6, element.linetype);
        f.ignore(420);  // once kept, it could not be put back with its own line
    });
}

// Other programs drop the field of a text whose sum is not the stored one: they take it for edited by hand.
ValueList EvaluatorDataToSave(const FieldData& field) {
    ValueList data = field.evaluatorData;
    // Field() finds this part by its first 93, so a field without data still gets one, with the
    // count 0.
    if (field.evaluatorId != L"_text" || field.value.empty()) return data.empty() ? ValueList{{93, 0}} : data;

    double sum = 0;
    // Each character counts by its place, starting from 1: "AB" gives 1 * 65 + 2 * 66 = 197.
    for (size_t i = 0; i < field.value.size(); ++i) sum += static_cast<double>(i + 1) * field.value[i];
    const TypedValue key(6, L"ACFD_FIELDTEXT_CHECKSUM");
    // The sum is the first 140 after the key. If the key is missing, the outer search starts at
    // the end and finds nothing, so both cases lead to a fresh list.
    const auto stored = std::ranges::find(std::ranges::find(data, key), data.end(), 140, &TypedValue::code);
    if (stored == data.end()) {
        return {{93, 1}, key, {93, 2}, {90, 2}, {140, sum}, {94, 0}, {300, L""}, {302, L""}, {304, L"ACVALUE_END"}};
    }
    // The rest of the evaluator's data goes back as it was read.
    stored->value = sum;
    return data;
}

// The last value comes twice: as a typed value, which we always make a text, and as the text that is shown.
void FieldValue(Filer& f, FieldData& field) {
    if (f.isReading()) {
        ValueList typedValue;
        f.longText(9, 301, field.value);
        // Taken and thrown away. Left over, these tags would become kept codes and be written
        // again beside the value that is made anew below.
        f.rest(typedValue, Points::kSeparate);
        return;
    }
    // The 7 has to come first, as it is where Field() starts this part when it reads the record
    // back.
    ValueList head{{7, L"ACFD_FIELD_VALUE"}, {93, 0}, {90, 4}};
    ValueList tail{{94, 0}, {300, L""}, {302, L""}, {304, L"ACVALUE_END"}};
    f.rest(head, Points::kSeparate);
    f.longText(2, 1, field.value);
    f.rest(tail, Points::kSeparate);
    f.field(301, field.value, TextUse::kShown);
    f.derived(98, field.value.size());
}

// Codes 90 to 94 come again and again, so the record is taken in three parts: head, evaluator's data, value.
void Field(Filer& f, FieldData& field) {
    constexpr int kCompiledAndEvaluated = 1 | 2 | 8 | 16 | 32;
    constexpr int kSuccess = 2;
    f.subclass("AcDbField");
    // The head ends before the first 93, so the 90, 91 and 94 read here are the field's own and
    // not those of the evaluator or the value.
    f.part(kEdge, 93, [&] {
        f.field(1, field.evaluatorId);
        f.longText(3, 2, field.code);
        f.derived(90, field.childIds.size());
        f.list(360, field.childIds);
        f.derived(97, field.objectIds.size());
        f.list(331, field.objectIds);
        f.field(91, field.evaluationOption);
        f.keptAll({{92, 0}, {94, kCompiledAndEvaluated}, {95, kSuccess}, {96, 0}, {300, L""}});
    });
    f.part(93, 7, [&] {
        // A copy with the right sum is what gets written, and the field itself stays unchanged. In
        // reading the tags go straight into the field, and the copy is not used.
        ValueList data = EvaluatorDataToSave(field);
        f.rest(f.isReading() ? field.evaluatorData : data, Points::kSeparate);
    });
    f.part(7, kEdge, [&] { FieldValue(f, field); });
}

}  // namespace

std::vector<Class> ObjectClasses() {
    return {
        ClassOf<GcDbDictionary, Dictionary>("DICTIONARY"),
        ClassOf<GcDbXrecord, Xrecord>("XRECORD"),
        ClassOf<GcDbGroup, Group>("GROUP"),
        ClassOf<GcDbLayout, Layout>("LAYOUT"),
        ClassOf<GcDbSortentsTable, DrawOrderTable>("SORTENTSTABLE"),
        ClassOf<GcDbMlineStyle, MlineStyle>("MLINESTYLE"),
        ClassOf<GcDbField, Field>("FIELD"),
    };
}

}  // namespace dxf
