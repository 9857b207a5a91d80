/*
 * Turns one pick in the drawing into a text that can receive a value: texts pass through, and a
 * block with attributes leads to a list from which the user takes one.
 */
#include "Calculator/Properties/TargetPicking.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogList.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

constexpr int kTags = 251;

using namespace ui;
const DialogTemplate kTemplate{10011, L"Выбор атрибута",
                               Column{ListBox(kTags).Chars(32).Lines(12), Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

GcDbObjectId ChooseAttribute(const GcDbBlockReference& reference) {
    // The choice is remembered per block name: a block named ROOM uses the key CALC_SELATT_ROOM,
    // so blocks with different attributes do not overwrite each other's tag.
    const std::wstring key = L"CALC_SELATT_" + BlockUtil::GetBlockName(reference);
    CDialogList dialog(kTemplate, kTags);
    for (const GcDbObjectId id : reference.attributeIds())
        dialog.entries.push_back({Peek<GcDbAttribute>(id)->tag(), id});
    dialog.chosen.name = CDrawEntity::GetSettingString(kGeneralSection, key);
    if (dialog.DoModal() != IDOK) return {};
    CDrawEntity::SetSettingString(kGeneralSection, key, dialog.chosen.name, true);
    return dialog.chosen.id;
}

}  // namespace

GcDbObjectId PickText(std::wstring_view prompt, MTextUse mtext) {
    const GcDbObjectId id = CDrawEntity::PickEntity(prompt);
    // A cancelled pick leaves here as null, before the message below. A refused multiline text and
    // a block without attributes do reach that message.
    if (!id || Peek<GcDbText>(id) || (mtext == MTextUse::kAccepted && Peek<GcDbMText>(id))) return id;
    if (const auto* reference = Peek<GcDbBlockReference>(id); reference && !reference->attributeIds().empty())
        return ChooseAttribute(*reference);
    MessageBox(L"Укажите блок с атрибутом или текст.");
    return {};
}

}  // namespace calculator
