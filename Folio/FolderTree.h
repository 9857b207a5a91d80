// The folders of the library as a tree. They are read as the user opens them, one level ahead of what is shown, since
// a library may be large and lie on a server.
#pragma once

#include <map>
#include <set>

#include "Shared/Controls/TreeList/FListCtrl.h"

namespace folio {

class FolderTree : public CFListCtrl {
public:
    void FillTree(const std::wstring& root);

    // The folder that the selected item stands for; empty when there is none.
    std::wstring GetItemPath() const;
    // The names from the top down to the selected item, each followed by a backslash.
    std::wstring GetTreePath() const;
    // Selects nothing unless every name is found.
    void SelectTreePath(std::wstring_view treePath);

protected:
    std::optional<LRESULT> OnReflectedNotify(NMHDR& record) override;

private:
    void AddChildren(POSITION row);
    void AddGrandchildren(POSITION row);
    bool RepeatsAncestor(POSITION row) const;

    std::map<POSITION, std::wstring> folders_;
    std::set<POSITION> listed_;
};

}  // namespace folio
