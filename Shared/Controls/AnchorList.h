// Shows the anchors of the working drawing in a tree-list, and knows which anchor each row stands for.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Database/ObjectId.h"
#include "Shared/Controls/TreeList/FListTypes.h"

class CFListCtrl;

class CAnchorList {
public:
    enum Column { kName, kCoefficient, kFormula, kPrecision, kObjectLabel };

    explicit CAnchorList(CFListCtrl& list) : list_(list) {}

    void InitAnchorList();
    // In the order of the names. Selects the anchor with that key or, failing that, the one the object shows.
    // An anchor whose object is gone gets a red row.
    void FillAnchorList(std::wstring_view keyToSelect = {}, GcDbObjectId object = {});

    // Empty for no row.
    std::wstring GetKey(POSITION row) const;

private:
    CFListCtrl& list_;
    std::map<POSITION, std::wstring> keys_;
};
