/*
 * Lets the user point at an object in the drawing while a dialog is open, and keeps a combo of
 * blocks together with two combos of the chosen block's attributes and dynamic properties. Whether
 * the block comes from Fill, from Pick or from the user's own choice in the list, FillAttributes
 * rebuilds both dependent lists.
 */
#include "Calculator/Common/Picking.h"

#include "Calculator/Common/Measures.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {

GcDbObjectId PickFromDialog(CGcUiDialog& dialog, std::wstring_view prompt,
                            const std::function<bool(GcDbObjectId)>& suits) {
    // Must live for the whole loop, so that the dialog does not come back between one attempt and
    // the next.
    const EditorCommandScope hidden(dialog);
    for (;;) {
        const GcDbObjectId id = CDrawEntity::PickEntity(prompt);
        // An empty id ends the loop before suits is called, so the test sees only real picks. An
        // unsuitable object makes the prompt appear again.
        if (!id || !suits || suits(id)) return id;
    }
}

BlockCombos::BlockCombos(CGcUiDialog& dialog, int blockId, std::array<int, 2> attributeIds)
    : dialog_(dialog), blockId_(blockId), attributeIds_(attributeIds) {
    // The handler keeps a pointer to this object, which must therefore stay in place for as long
    // as the dialog can call it.
    dialog.OnSelChange(blockId, [this] { FillAttributes(); });
}

CComboBox& BlockCombos::Blocks() const {
    return dialog_.Item<CComboBox>(blockId_);
}

void BlockCombos::Fill(std::wstring_view blockName) {
    CDrawEntity::FillBlockCombo(Blocks(), false);
    // A name not found gives -1, which becomes 0, the first block.
    Blocks().SetCurSel(std::max(Blocks().FindStringExact(-1, blockName), 0));
    // In Windows, selecting from code sends no change notice, so the attributes are filled by
    // hand.
    FillAttributes();
}

bool BlockCombos::Pick() {
    const GcDbObjectId id = PickFromDialog(dialog_, L"Укажите блок:", [](GcDbObjectId picked) {
        const std::wstring name = BlockUtil::GetBlockName(picked);
        // Names that start with an asterisk belong to anonymous blocks; these are refused, and the
        // user is asked again.
        return !name.empty() && !name.starts_with(L'*');
    });
    if (!id) return false;
    Blocks().SetCurSel(Blocks().FindStringExact(-1, BlockUtil::GetBlockName(id)));
    FillAttributes(id);
    return true;
}

void BlockCombos::FillAttributes(GcDbObjectId referenceId) {
    const std::wstring block = Blocks().GetCurText();
    std::vector<std::wstring> names = BlockUtil::GetAttributeTags(block);
    // Dynamic properties follow the attribute tags in the same list, and the prefix lets
    // BlockValue tell them apart later.
    for (const std::wstring& property : BlockUtil::GetDynBlockPropertyNames(block, referenceId))
        names.push_back(std::wstring(kDynamicPrefix) + property);
    for (const int id : attributeIds_) {
        auto& combo = dialog_.Item<CComboBox>(id);
        combo.ResetContent();
        for (const std::wstring& name : names) combo.AddString(name);
    }
}

}  // namespace calculator
