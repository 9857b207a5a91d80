// ATTEDIT and DYNPROP: the attributes and the dynamic properties of a block reference. Each lists what the reference
// has, then takes a name and a value, again and again until Enter.
#include <algorithm>

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace commands {
namespace {

// Lets EditValues work on attributes and dynamic properties alike. The value is read through a
// function each time, because setting one may change what another returns.
struct NamedValue {
    std::wstring name;
    std::function<std::wstring()> get;
    std::function<void(const std::wstring&)> set;
};

// The pre-selected reference, or the one that the user picks; null when none is.
GcDbObjectId PickReference() {
    // A pre-selection counts only when it holds exactly one object. Both commands are registered
    // with kCmdUsePickSet, so that it is still there at this point.
    const SelectionSet preselected = gcedSSGetFirst();
    GcDbObjectId id = preselected.size() == 1 ? preselected.front() : GcDbObjectId();
    while (!Peek<GcDbBlockReference>(id)) {
        const auto picked = gcedEntSel(L"\nВыберите блок: ");
        if (!picked && picked.status != RTERROR) return {};
        id = picked->id;
        if (!Peek<GcDbBlockReference>(id)) gcutPrint(L"\nЭто не блок.");
    }
    // Applies to a pre-selected reference as well as to a picked one. The result is then null, and
    // the callers stop.
    if (!Peek<GcDbBlockReference>(id)->isOnLockedLayer()) return id;
    gcutPrint(L"\nБлок лежит на заблокированном слое.");
    return {};
}

void EditValues(const std::vector<NamedValue>& values, std::wstring_view nameQuestion) {
    for (const NamedValue& value : values) gcutPrint(Format(L"\n  %s = %s", value.name, value.get()));
    for (;;) {
        const auto name = AskText(nameQuestion, L"");
        if (!name || name->empty()) return;
        // Where two entries share a name, such as two attributes with the same tag, the first one
        // listed is edited.
        const auto value = std::ranges::find_if(values, [&](const auto& v) { return EqualsNoCase(v.name, *name); });
        if (value == values.end()) {
            gcutPrint(L"\nУ блока нет такого имени: " + *name);
            continue;
        }
        // The current value is offered as the default, so Enter alone means no change. An empty
        // value therefore needs a sign of its own, the single point.
        const auto text = AskText(L"\nНовое значение (точка - пустое)", value->get());
        if (!text) return;
        // An unchanged value is not written, so nothing is opened for writing without need.
        if (*text != value->get()) value->set(*text == L"." ? L"" : *text);
    }
}

// The functions keep the id and look the attribute up at each use, instead of holding a pointer
// between prompts. An attribute that can no longer be found reads as empty text, and setting it
// does nothing.
NamedValue AttributeValue(GcDbObjectId id) {
    const auto get = [id] {
        const auto* attribute = Peek<GcDbAttribute>(id);
        return attribute ? attribute->textString() : std::wstring();
    };
    const auto set = [id](const std::wstring& text) {
        // The attribute may lie on another layer than its reference, and PickReference has checked
        // only the layer of the reference.
        if (const auto attribute = Open<GcDbAttribute>(id, kForWrite, kEvenIfLocked)) attribute->setTextString(text);
    };
    return {Peek<GcDbAttribute>(id)->tag(), get, set};
}

// A property that is not text takes a number, and other input is refused before the property is
// touched. If the property itself refuses the value, its allowed values are listed, when it has
// such a list.
void SetProperty(GcDbDynBlockReferenceProperty property, const std::wstring& text) {
    GcDbEvalVariant value(text);
    if (property.propertyType() != GcDbEvalVariant::kText) {
        const auto number = ParseDoubleWithComma(text);
        if (!number) return gcutPrint(L"\nТребуется число.");
        value = *number;
    }
    if (property.setValue(value) == eOk) return;

    std::vector<std::wstring> allowed;
    for (const GcDbEvalVariant& choice : property.allowedValues()) allowed.push_back(choice.asText());
    gcutPrint(allowed.empty() ? L"\nЗначение не принято." : L"\nДопустимые значения: " + Join(allowed, L", "));
}

void EditAttributes() {
    const auto* reference = Peek<GcDbBlockReference>(PickReference());
    if (!reference) return;
    std::vector<NamedValue> values;
    for (const GcDbObjectId id : reference->attributeIds()) values.push_back(AttributeValue(id));
    if (values.empty()) return gcutPrint(L"\nУ блока нет атрибутов.");
    EditValues(values, L"\nИмя атрибута или <выход>");
}

void EditProperties() {
    const GcDbObjectId referenceId = PickReference();
    if (!referenceId) return;
    std::vector<NamedValue> values;
    for (const GcDbDynBlockReferenceProperty& property : GcDbDynBlockReference(referenceId).getBlockProperties()) {
        // Left out of the list altogether, so such a property is neither shown nor found by name.
        if (property.readOnly()) continue;
        // Each function holds its own copy of the property, because the loop variable is gone by
        // the time EditValues calls them.
        values.push_back({property.propertyName(), [property] { return property.value().asText(); },
                          [property](const std::wstring& text) { SetProperty(property, text); }});
    }
    if (values.empty()) return gcutPrint(L"\nУ блока нет динамических свойств.");
    EditValues(values, L"\nИмя свойства или <выход>");
}

}  // namespace

CommandTable BlockEditCommands() {
    return {{L"ATTEDIT", EditAttributes, kCmdUsePickSet}, {L"DYNPROP", EditProperties, kCmdUsePickSet}};
}

}  // namespace commands
