// Filling the specification list from another drawing: its constructions with the item records kept for them, which
// accept writes into the current drawing.
#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {

void CDialogSpecList::GetDataFromFile() {
    std::unique_ptr<GcDbDatabase> opened;
    GcDbDatabase* database = m_pDatabase;
    if (!database) {
        opened = SystemUtil::OpenSideDatabase(m_strFile, true);
        database = opened.get();
    }
    if (!database) {
        MessageBox(L"Ошибка открытия файла");
        return;
    }
    GetDataFromDatabase(*database);
}

void CDialogSpecList::GetDataFromDatabase(GcDbDatabase& database) {
    const auto isWanted = [this](std::wstring_view number) {
        return !m_pKonstrNumbers || SystemUtil::FindStringNoCase(number, *m_pKonstrNumbers) >= 0;
    };
    KonstrList konstrs = KonstrList::ReadAll(kKonstrDict, &database);
    if (isWanted(L"0")) konstrs.insert(konstrs.begin(), KonstrRecord{GetKonstrNotSetText(), kNoKonstr});
    for (const KonstrRecord& konstr : konstrs) {
        const int number = konstr.number;
        if (m_pKonstrNumbers && !isWanted(std::to_wstring(number))) continue;
        AddParentRow(number, konstr);
        for (CSpecItem& item : CSpecItem::ReadAll(CSpecItem::GetNumberedDictName(number), &database)) {
            // The records hold no construction: each row keeps the number of the dictionary it came from.
            item.KonstrNumber = number;
            item.Key = CSpecItem::NumberOfKey(item.Key);
            POSITION parent;
            for (const POSITION top : m_List.GetFChildren(kRootRow)) {
                if (EqualsNoCase(m_List.GetFItemText(top, kPosColumn), TrimLeft(konstr.name, L"$"))) {
                    parent = top;
                    break;
                }
            }
            if (!parent) continue;
            if (const POSITION row = AddRowFromItem(item.Key, item, L"0", parent, 0, number)) {
                m_MapEdited.insert(row);
                m_List.Collapse(parent, false);
            }
        }
    }
}

// Every checked construction is written anew under its number: name, and with "Их кол-во" its quantity, and nothing
// of the record it replaces. "Переопределять существующие" protects only the item records (ApplyChanges).
void CDialogSpecList::AddKonstrFromListToFile() {
    const bool withQuantities = IsDlgButtonChecked(kKolKon) == 1;
    for (const POSITION top : m_List.GetFChildren(kRootRow)) {
        const int number = m_List.GetFItemData(top, kPosColumn);
        if (m_List.GetFItemCheck(top, kPosColumn) != 1 || number <= 0) continue;
        KonstrRecord record{.name = m_List.GetFItemText(top, kPosColumn), .number = number};
        if (withQuantities) record.quantity = m_List.GetFItemText(top, kKolColumn);
        WriteKonstrRecord(record);
    }
}

}  // namespace tabulon
