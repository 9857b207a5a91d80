#include "Shared/Controls/AnchorList.h"

#include "Platform/Database/Open.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/DrawEntity.h"

namespace {

constexpr COLORREF kLostObjectBackground = RGB(250, 192, 192);

}  // namespace

void CAnchorList::InitAnchorList() {
    list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list_.SetFRowLineCount(1);
    list_.InsertFColumn(kName, L"Наименование", 350);
    list_.InsertFColumn(kCoefficient, L"Коэффициент", 90);
    list_.InsertFColumn(kFormula, L"Формула", 120);
    list_.InsertFColumn(kPrecision, L"Точность", 80);
    list_.InsertFColumn(kObjectLabel, L"Метка объекта", 120);
}

void CAnchorList::FillAnchorList(std::wstring_view keyToSelect, GcDbObjectId object) {
    list_.DeleteFRow(kRootRow);
    keys_.clear();
    const std::wstring label = object.isNull() ? std::wstring() : CDrawEntity::IdToHandleText(object);
    POSITION withKey;
    POSITION withObject;
    for (const CAnchorData& anchor : CAnchorUtil::ReadAnchors()) {
        // The anchors come sorted by name and each goes in front of the others: the list reads from the last name.
        const POSITION row = list_.InsertFRow(kRootRow, FLIP_FIRST, anchor.name);
        keys_[row] = anchor.key;
        list_.SetFItemText(row, kCoefficient, anchor.coefficient);
        list_.SetFItemText(row, kFormula, anchor.formula);
        list_.SetFItemText(row, kPrecision, anchor.precision);
        list_.SetFItemText(row, kObjectLabel, anchor.objectLabel);
        if (!Open<GcDbObject>(CDrawEntity::HandleTextToId(anchor.objectLabel), kForRead))
            list_.SetColor(FLCF_ROW, row, -1, FLCOLOR_NOCHANGE, kLostObjectBackground);
        if (anchor.key == keyToSelect) withKey = row;
        if (!label.empty() && anchor.objectLabel == label) withObject = row;
    }
    if (withKey || withObject) list_.Select(withKey ? withKey : withObject);
}

std::wstring CAnchorList::GetKey(POSITION row) const {
    const auto found = keys_.find(row);
    return found == keys_.end() ? std::wstring() : found->second;
}
