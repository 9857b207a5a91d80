// CDrawEntity: combo boxes filled from the tables of the drawing.
#include "Platform/Database/Database.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

GcDbObjectIdArray RecordIds(TableKind kind) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return database ? database->table(kind).ids() : GcDbObjectIdArray();
}

// The records of an external reference are named "file|name".
bool IsOwnName(std::wstring_view name) {
    return !name.empty() && !Contains(name, L"|");
}

}  // namespace

void CDrawEntity::FillLayoutCombo(CComboBox& combo, bool selectCurrent) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database) return;
    for (const GcDbObjectId id : LayoutIds(*database)) {
        if (const auto* layout = Peek<GcDbLayout>(id)) combo.AddString(ShownLayoutName(layout->layoutName()), id.asInt64());
    }
    if (selectCurrent) SelectComboItemById(combo, CurrentLayoutId(*database));
}

void CDrawEntity::FillTextStyleCombo(CComboBox& combo, bool withCurrentEntry) {
    combo.ResetContent();
    if (withCurrentEntry) combo.AddString(kCurrentEntry, GcDbObjectId().asInt64());
    for (const GcDbObjectId id : RecordIds(TableKind::kTextStyle)) {
        if (const std::wstring name = SymbolName(id); IsOwnName(name)) combo.AddString(name, id.asInt64());
    }
}

void CDrawEntity::SelectComboItemById(CComboBox& combo, GcDbObjectId id) {
    if (const int index = combo.FindItemData(id.asInt64()); index >= 0) combo.SetCurSel(index);
}

GcDbObjectId CDrawEntity::SelectTextStyleFromDict(CComboBox& combo, bool withCurrentEntry, std::wstring_view key) {
    if (combo.GetCount() == 0) {
        FillTextStyleCombo(combo, withCurrentEntry);
        combo.SetCurSel(0);
    }
    const GcDbObjectId styleId = GetTextStyleIdFromDict(key);
    if (styleId) SelectComboItemById(combo, styleId);
    return styleId;
}

int CDrawEntity::FindOrAddMRUComboItem(int value, bool& found, CGcUiMRUComboBox& combo) {
    found = value != kKeepCurrent;
    if (!found) return 0;
    const int index = combo.FindItemByCargo(value);
    return index >= 0 ? index : combo.AddItemToList(Format(L"%d", value), value);
}

GcDbObjectId CDrawEntity::GetSelectedComboId(const CComboBox& combo) {
    return combo.GetCurSel() < 0 ? GcDbObjectId() : GcDbObjectId::fromInt64(combo.GetItemData(combo.GetCurSel()));
}

void CDrawEntity::FillLinetypeCombo(CComboBox& combo) {
    for (const GcDbObjectId id : RecordIds(TableKind::kLinetype))
        combo.AddString(LinetypeName(SymbolName(id)), id.asInt64());
}

void CDrawEntity::FillLayerCombo(CComboBox& combo, GcDbDatabase* database) {
    for (const std::wstring& name : GetLayerNames(database)) combo.AddString(name);
}

void CDrawEntity::FillDimStyleCombo(CComboBox& combo) {
    for (const GcDbObjectId id : RecordIds(TableKind::kDimStyle)) combo.AddString(SymbolName(id), id.asInt64());
}

void CDrawEntity::FillBlockCombo(CComboBox& combo, bool withAnonymous) {
    for (const GcDbObjectId id : RecordIds(TableKind::kBlock)) {
        const auto* block = Peek<GcDbBlockTableRecord>(id);
        if (!block || block->isLayout() || block->isFromExternalReference() || !IsOwnName(block->name())) continue;
        if (withAnonymous || !block->isAnonymous()) combo.AddString(block->name(), id.asInt64());
    }
}

void CDrawEntity::FillBlockFileCombo(std::wstring_view prefix, CComboBox& combo, BlockListMode mode) {
    for (const std::wstring& item : ListBlockFiles(prefix, mode)) {
        combo.AddString(mode == BlockListMode::kEntries ? SystemUtil::GetFileName(item) : item);
    }
}
