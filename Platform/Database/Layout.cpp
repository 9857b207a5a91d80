/*
 * Lists, finds, creates and switches the tabs of a drawing. The layouts are entries of the
 * database's layout dictionary, and LayoutIds turns them into a list sorted by tab, on which
 * lookup by name and the numbering of new tabs rest. A layout and its block record hold each
 * other's ids, and AddLayoutFor sets both. Switching to a sheet exchanges block names before
 * TILEMODE is set.
 */
#include "Platform/Database/Layout.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Text.h"

namespace {

// The id must be that of a live layout, since the result of Peek is used unchecked; LayoutIds
// filters its list before it sorts with this.
int TabOrderOf(GcDbObjectId layoutId) {
    return Peek<GcDbLayout>(layoutId)->tabOrder();
}

// The file format knows the current sheet by the name of its block.
void MakeActiveSheet(GcDbDatabase& database, GcDbObjectId blockId) {
    auto wanted = Open<GcDbBlockTableRecord>(blockId, kForWrite);
    auto active = Open<GcDbBlockTableRecord>(database.paperSpaceId(), kForWrite);
    if (!active || active.id() == blockId) return;
    // The old sheet takes the wanted block's name while that block still has it; the other order
    // would lose the name. Each record keeps its own flags.
    active->setSymbol({wanted->name(), active->symbol().flags});
    wanted->setSymbol({std::wstring(kPaperSpaceName), wanted->symbol().flags});
}

}  // namespace

std::wstring_view GcDbLayout::dxfName() const {
    return L"LAYOUT";
}

GcDbObjectIdArray LayoutIds(const GcDbDatabase& database) {
    const auto* layouts = Peek<GcDbDictionary>(database.layoutDictionaryId());
    if (!layouts) return {};
    GcDbObjectIdArray ids;
    for (const DictionaryEntry& entry : layouts->entries()) {
        // Entries that do not yield a layout are left out, so callers may dereference
        // Peek<GcDbLayout> for the ids they get.
        if (Peek<GcDbLayout>(entry.id)) ids.push_back(entry.id);
    }
    // Layouts with equal tab numbers keep their order in the dictionary.
    std::ranges::stable_sort(ids, {}, TabOrderOf);
    return ids;
}

std::wstring ShownLayoutName(std::wstring_view name) {
    return EqualsNoCase(name, kModelLayoutName) ? L"Модель" : std::wstring(name);
}

GcDbObjectId FindLayout(const GcDbDatabase& database, std::wstring_view name) {
    for (const GcDbObjectId id : LayoutIds(database)) {
        if (EqualsNoCase(Peek<GcDbLayout>(id)->layoutName(), name)) return id;
    }
    return {};
}

GcDbObjectId CreateLayout(GcDbDatabase& database, std::wstring_view name) {
    if (!IsValidSymbolName(name) || FindLayout(database, name)) return {};
    auto block = std::make_unique<GcDbBlockTableRecord>();
    // The block's name is derived from the paper space name and is independent of the layout's
    // name.
    block->setSymbol({database.table(TableKind::kBlock).unusedName(kPaperSpaceName)});
    return AddLayoutFor(*database.blockTable().add(std::move(block)), name);
}

GcDbObjectId AddLayoutFor(GcDbBlockTableRecord& space, std::wstring_view name) {
    const GcDbDatabase& database = *space.database();
    auto layouts = Open<GcDbDictionary>(database.layoutDictionaryId(), kForWrite);
    if (!layouts) return {};
    const GcDbObjectIdArray others = LayoutIds(database);
    const int lastTab = others.empty() ? 0 : TabOrderOf(others.back());
    // The list is sorted, so its last entry has the highest tab: after tabs 0, 1 and 2 a sheet
    // gets 3. With no layouts yet a sheet gets 1, which leaves 0 to the model.
    const int tab = space.objectId() == database.modelSpaceId() ? 0 : lastTab + 1;

    auto layout = layouts->setAt(name, std::make_unique<GcDbLayout>());
    if (!layout) return {};
    layout->edit() = {std::wstring(name), tab, space.objectId()};
    space.edit().layoutId = layout.id();
    return layout.id();
}

GcDbObjectId CurrentLayoutId(const GcDbDatabase& database) {
    const auto* space = Peek<GcDbBlockTableRecord>(database.currentSpaceId());
    return space ? space->layoutId() : GcDbObjectId();
}

ErrorStatus SetCurrentLayout(GcDbObjectId layoutId) {
    const auto layout = Open<GcDbLayout>(layoutId);
    if (!layout) return layout.status();
    const GcDbObjectId blockId = layout->blockTableRecordId();
    if (!Peek<GcDbBlockTableRecord>(blockId)) return eInvalidInput;

    GcDbDatabase& database = *layout->database();
    const bool isModel = blockId == database.modelSpaceId();
    // Going to the model renames no block, so the sheet that was active last keeps the paper space
    // name.
    if (!isModel) MakeActiveSheet(database, blockId);
    database.setVariable(L"TILEMODE", {kDxfInt16, isModel});
    return eOk;
}
