// The stored form of parameters, values and groups.
#include <algorithm>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DynamicBlocks/Parameters.h"
#include "Platform/Database/Xrecord.h"

namespace dynamic_block {
namespace {

// The first two name entries in an extension dictionary, the third an application in extended
// data. Records already stored are found only by these names, so changing one would leave them
// unread.
constexpr std::wstring_view kParametersKey = L"DYNAMIC_PARAMETERS";
constexpr std::wstring_view kValuesKey = L"DYNAMIC_VALUES";
constexpr std::wstring_view kGroupsApplication = L"DYNAMIC_GROUPS";

// The records are flat lists. A value has its type as its code (1, 40 or 90) and follows the name it belongs to.
enum Code {
    // Codes must differ from one another and from the value codes 1, 40 and 90, because
    // ReadParameters offers the same item to the parameter and to its last action, and passes over
    // values as codes it does not know.
    kParameterName = 2,  // starts a parameter; in the record of values, names one
    kParameterKind = 70,
    kReadOnly = 71,
    kDirection = 10,
    kMinimum = 41,

    kActionKind = 72,  // starts an action of the parameter
    kFirstPoint = 11,
    kSecondPoint = 12,
    kShift = 13,
    kActionGroup = 3,

    kChoiceName = 4,  // starts a choice of the parameter
    kShownGroup = 300,
    kSettingName = 301,
};

const ValueList& RecordOf(const GcDbObject& object, std::wstring_view key) {
    // Static because a reference to it is returned and has to outlive the call.
    static const ValueList kNone;
    const auto* record = Peek<GcDbXrecord>(ExtensionEntry(object, key));
    return record ? record->values() : kNone;
}

void SetRecord(GcDbObject& object, std::wstring_view key, ValueList items) {
    // No items means no record, so a definition written without parameters answers false to
    // HasParameters.
    if (items.empty()) {
        if (auto record = Open(ExtensionEntry(object, key), kForWrite)) record->erase();
    } else if (auto dictionary = Open<GcDbDictionary>(object.createExtensionDictionary(), kForWrite)) {
        dictionary->setAt(key, std::make_unique<GcDbXrecord>())->setValues(std::move(items));
    }
}

// The value must come directly after its name, where ValueAfter looks for it. A real 50 named
// "Width" becomes the name under the given code, then 50 under code 40, so its type survives
// reading.
void AppendNamedValue(ValueList& items, Code nameCode, const std::wstring& name, const GcDbEvalVariant& value) {
    items.emplace_back(nameCode, name);
    switch (value.typeCode()) {
        case GcDbEvalVariant::kText: items.emplace_back(kDxfText, value.asText()); break;
        case GcDbEvalVariant::kReal: items.emplace_back(kDxfReal, value.asReal()); break;
        case GcDbEvalVariant::kInteger: items.emplace_back(kDxfInt32, value.asInteger()); break;
    }
}

GcDbEvalVariant ValueAfter(const ValueList& items, std::size_t nameIndex) {
    // A list cut off after a name gives the integer 0 instead of reading past the end.
    if (nameIndex + 1 == items.size()) return {};
    const TypedValue& item = items[nameIndex + 1];
    if (item.isText()) return item.asText();
    if (item.isReal()) return item.asReal();
    return item.asInt();
}

void AppendAction(ValueList& items, const Action& action) {
    // The kind has to come first: reading it creates the action that the following points and
    // groups are put into.
    items.emplace_back(kActionKind, action.kind);
    items.emplace_back(kFirstPoint, action.first);
    items.emplace_back(kSecondPoint, action.second);
    // The shift is a vector, stored as the point it reaches from the origin; ReadItem turns it
    // back.
    items.emplace_back(kShift, GcGePoint3d::kOrigin + action.shift);
    for (const std::wstring& group : action.groups) items.emplace_back(kActionGroup, group);
}

void AppendChoice(ValueList& items, const Choice& choice) {
    items.emplace_back(kChoiceName, choice.name);
    for (const std::wstring& group : choice.shownGroups) items.emplace_back(kShownGroup, group);
    // Settings have a name code of their own, since kParameterName would start a new parameter
    // here.
    for (const auto& [name, value] : choice.settings) AppendNamedValue(items, kSettingName, name, value);
}

void AppendParameter(ValueList& items, const Parameter& parameter) {
    // The name goes first because it opens the parameter, and everything up to the next such name
    // belongs to it.
    AppendNamedValue(items, kParameterName, parameter.name, parameter.initial);
    items.emplace_back(kParameterKind, parameter.kind);
    items.emplace_back(kReadOnly, parameter.readOnly);
    items.emplace_back(kDirection, GcGePoint3d::kOrigin + parameter.direction);
    items.emplace_back(kMinimum, parameter.minimum);
    for (const Action& action : parameter.actions) AppendAction(items, action);
    for (const Choice& choice : parameter.choices) AppendChoice(items, choice);
}

// A damaged file may hold any number.
template <class Kind>
Kind KindOf(const TypedValue& item, Kind last) {
    // Numbers out of range go to the nearest kind: -5 becomes 0, and anything above `last` becomes
    // `last`. A new kind numbered higher must therefore be passed as `last`, or it would be read
    // as the old one.
    return static_cast<Kind>(std::clamp<int>(item.asInt(), 0, last));
}

void ReadItem(Parameter& parameter, const TypedValue& item) {
    switch (item.code) {
        case kParameterKind: parameter.kind = KindOf(item, Parameter::kLookup); break;
        case kReadOnly: parameter.readOnly = item.asInt() != 0; break;
        case kDirection: parameter.direction = item.asPoint().asVector(); break;
        case kMinimum: parameter.minimum = item.asReal(); break;
        // Only the kind is known at this point; the items that follow fill in the rest through the
        // other ReadItem.
        case kActionKind: parameter.actions.push_back({KindOf(item, Action::kMirror)}); break;
        case kChoiceName: parameter.choices.push_back({item.asText()}); break;
    }
}

void ReadItem(Action& action, const TypedValue& item) {
    switch (item.code) {
        case kFirstPoint: action.first = item.asPoint(); break;
        case kSecondPoint: action.second = item.asPoint(); break;
        case kShift: action.shift = item.asPoint().asVector(); break;
        case kActionGroup: action.groups.push_back(item.asText()); break;
    }
}

}  // namespace

bool HasParameters(const GcDbObject& definition) {
    return !RecordOf(definition, kParametersKey).empty();
}

// Rebuilds the nesting in one pass: each item goes to the parameter, action or choice started
// last. For the codes 2, 40, 70, 72, 11, 4, 300, the 2 opens a parameter and takes the 40 as its
// initial value, 70 sets its kind, 72 opens an action that gets the point of 11, and 4 opens a
// choice that gets the group of 300.
Parameters ReadParameters(const GcDbObject& definition) {
    const ValueList& items = RecordOf(definition, kParametersKey);
    Parameters parameters;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TypedValue& item = items[i];
        if (item.code == kParameterName) parameters.push_back({.name = item.asText(), .initial = ValueAfter(items, i)});
        // Items before the first name belong to no parameter, and back() needs one to exist.
        if (parameters.empty()) continue;

        // Taken anew for each item, since adding a parameter may move the earlier ones in memory.
        Parameter& parameter = parameters.back();
        ReadItem(parameter, item);
        if (!parameter.actions.empty()) ReadItem(parameter.actions.back(), item);
        if (parameter.choices.empty()) continue;
        if (item.code == kShownGroup) parameter.choices.back().shownGroups.push_back(item.asText());
        // A setting named twice in one choice keeps the later value.
        if (item.code == kSettingName) parameter.choices.back().settings[item.asText()] = ValueAfter(items, i);
    }
    return parameters;
}

void WriteParameters(GcDbObject& definition, const Parameters& parameters) {
    ValueList items;
    for (const Parameter& parameter : parameters) AppendParameter(items, parameter);
    SetRecord(definition, kParametersKey, std::move(items));
}

Values ReadValues(const GcDbObject& representation) {
    const ValueList& items = RecordOf(representation, kValuesKey);
    Values values;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Value items are passed over by their code, having been read together with their name. Of
        // two entries with the same name the later one counts.
        if (items[i].code == kParameterName) values[items[i].asText()] = ValueAfter(items, i);
    }
    return values;
}

void WriteValues(GcDbObject& representation, const Values& values) {
    ValueList items;
    for (const auto& [name, value] : values) AppendNamedValue(items, kParameterName, name, value);
    SetRecord(representation, kValuesKey, std::move(items));
}

Groups ReadGroups(const GcDbObject& entity) {
    Groups groups;
    for (const TypedValue& item : entity.xData(kGroupsApplication)) {
        // The chain also holds the application name, which has another code and must not be taken
        // for a group.
        if (item.code == kDxfXdAsciiString) groups.push_back(item.asText());
    }
    return groups;
}

void WriteGroups(GcDbObject& entity, const Groups& groups) {
    ValueList chain{{kDxfRegAppName, kGroupsApplication}};
    for (const std::wstring& group : groups) chain.emplace_back(kDxfXdAsciiString, group);
    entity.setXData(std::move(chain));
}

}  // namespace dynamic_block
