#include "Folio/FolderTree.h"

#include "Folio/Library.h"
#include "Platform/Os/Text.h"

namespace folio {

void FolderTree::FillTree(const std::wstring& root) {
    InsertFColumn(0, L"", GetViewRect().Width());
    SetTreeColumn(0);
    folders_[kRootRow] = root;
    AddChildren(kRootRow);
    AddGrandchildren(kRootRow);
}

std::wstring FolderTree::GetItemPath() const {
    const auto found = folders_.find(GetFocusFRow());
    return found == folders_.end() ? L"" : found->second;
}

std::wstring FolderTree::GetTreePath() const {
    std::wstring path;
    for (POSITION row = GetFocusFRow(); row && row != kRootRow; row = GetNextFRow(row, FLNR_PARENT))
        path.insert(0, GetFItemText(row, 0) + L'\\');
    return path;
}

void FolderTree::SelectTreePath(std::wstring_view treePath) {
    POSITION row = kRootRow;
    for (const std::wstring& name : Tokenize(treePath, L"\\")) {
        AddGrandchildren(row);
        row = FindFRow(row, {}, 0, name);
        if (!row) return;
    }
    if (row == kRootRow) return;
    for (POSITION above = GetNextFRow(row, FLNR_PARENT); above != kRootRow; above = GetNextFRow(above, FLNR_PARENT))
        Collapse(above, false);
    Select(row);
}

std::optional<LRESULT> FolderTree::OnReflectedNotify(NMHDR& record) {
    if (record.code == FLN_COLLAPSED) AddGrandchildren(static_cast<XFList_Notify&>(record).row);
    return CFListCtrl::OnReflectedNotify(record);
}

void FolderTree::AddChildren(POSITION row) {
    if (!listed_.insert(row).second || RepeatsAncestor(row)) return;
    for (const LibraryFolder& folder : ListSubfolders(folders_.at(row)))
        folders_[InsertFRow(row, FLIP_LAST, folder.name)] = folder.path;
}

// So that each child knows whether to show a button.
void FolderTree::AddGrandchildren(POSITION row) {
    for (const POSITION child : GetFChildren(row)) AddChildren(child);
}

// A link may lead back to where it lies.
bool FolderTree::RepeatsAncestor(POSITION row) const {
    for (POSITION above = row; above != kRootRow;) {
        above = GetNextFRow(above, FLNR_PARENT);
        if (EqualsNoCase(folders_.at(above), folders_.at(row))) return true;
    }
    return false;
}

}  // namespace folio
