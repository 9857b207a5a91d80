/*
 * Edits the override list in a grid and keeps it in the user's settings as numbered keys, Class1,
 * Profil1 and so on, beside a count. LoadOverrides fills the vector from the settings,
 * OnInitDialog copies the vector into grid rows, OnOK copies the rows back, and SaveOverrides
 * writes the vector out. OK by itself stores nothing in the settings, so a caller has to load
 * before showing the dialog and save after IDOK. While the dialog is open the grid rows are the
 * working copy, and the vector changes only on OK.
 */
#include "Tabulon/TakeOff/Sheets/DialogOverVyb.h"

#include <algorithm>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Core/ContextMenus.h"

namespace tabulon {
namespace {

using C = CDialogOverVyb;
constexpr std::wstring_view kOverridesSection = L"Overrides";

using namespace ui;

const DialogTemplate kTemplate{238, L"Переопределения для выборки",
                               Column{Check(C::kUseOverrides, L"Использовать переопределения"),
                                      Control<CListCtrl>(C::kList).Size(480, 200), OkCancel()},
                               WS_THICKFRAME};

std::wstring ReadOverride(std::wstring_view key, std::wstring_view usual = {}) {
    return CDrawEntity::ReadSettingsFile(kOverridesSection, key, usual);
}

constexpr int kMostOverrides = 10'000;

}  // namespace

int StoredOverrideCount() {
    // A missing count reads as 0. The clamp turns -3 into 0 and 50000 into 10000, which bounds the
    // loop in LoadOverrides whatever number the file holds.
    return std::clamp(ToInt(ReadOverride(L"Count", L"0")), 0, kMostOverrides);
}

CDialogOverVyb::CDialogOverVyb(CWnd* parent) : CDialog(kTemplate, parent), database_(this) {
    OnNotification(kList, FLN_BUTTONCLICK, &CDialogOverVyb::OnCellButton);
    OnNotification(kList, FLN_CHECKCLICK, &CDialogOverVyb::OnCheckClick);
}

void CDialogOverVyb::LoadOverrides() {
    overrides.clear();
    const int count = StoredOverrideCount();
    m_bUseOverrides = ToInt(ReadOverride(L"UseOverrides", L"1"));
    for (int n = 1; n <= count; ++n) {
        // An entry without a class overrides nothing.
        std::wstring steelClass = ReadOverride(Format(L"Class%d", n));
        if (steelClass.empty()) continue;
        // A skipped entry leaves a gap in the numbering that the next save closes: if Class2 of
        // three is empty, the old third entry is written back as number 2.
        overrides.push_back({std::move(steelClass), ReadOverride(Format(L"Profil%d", n)),
                             ReadOverride(Format(L"GOST%d", n)), ReadOverride(Format(L"Pref%d", n)),
                             ToInt(ReadOverride(Format(L"bUse%d", n), L"1"))});
    }
}

void CDialogOverVyb::SaveOverrides() const {
    const auto write = [](std::wstring_view key, std::wstring_view value) {
        CDrawEntity::WriteUserIni(kOverridesSection, key, value);
    };
    // Entries are numbered from 1 without gaps. When the list shrinks from five to three, the keys
    // numbered 4 and 5 are not removed here, but reading stops at Count and passes them by.
    write(L"Count", std::to_wstring(overrides.size()));
    write(L"UseOverrides", std::to_wstring(m_bUseOverrides));
    for (size_t i = 0; i < overrides.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const VybOverride& entry = overrides[i];
        write(Format(L"bUse%d", n), entry.inUse ? L"1" : L"0");
        write(Format(L"Class%d", n), entry.Class);
        write(Format(L"Profil%d", n), entry.Profil);
        write(Format(L"GOST%d", n), entry.GOST);
        write(Format(L"Pref%d", n), entry.Pref);
    }
}

void CDialogOverVyb::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kList, list_);
    DDX_Check(dx, kUseOverrides, m_bUseOverrides);
}

// Returns a null position if the grid does not take the row. The profiles are listed in the order
// of ListColumn: a check box, two edits with a button for class and profile, two plain edits for
// standard and prefix.
POSITION CDialogOverVyb::AddRow(POSITION where, const VybOverride& entry) {
    const POSITION row = list_.InsertFRow(kRootRow, where);
    if (!row) return {};
    list_.SetFRowProfiles(row, {profileCheck_, profileButton_, profileButton_, profileEdit_, profileEdit_});
    list_.SetFItemCheck(row, kUseColumn, entry.inUse ? 1 : 0);
    list_.SetFItemText(row, kClassColumn, entry.Class);
    list_.SetFItemText(row, kProfileColumn, entry.Profil);
    list_.SetFItemText(row, kGostColumn, entry.GOST);
    list_.SetFItemText(row, kPrefixColumn, entry.Pref);
    return row;
}

bool CDialogOverVyb::OnInitDialog() {
    CDialog::OnInitDialog();
    list_.ModifyFStyle(FLS_ROWSELECT, 0);
    list_.SetFRowLineCount(1);
    // The profiles have to be registered before the first AddRow, which hands their ids to the new
    // row; until then the ids are -1.
    profileEdit_ = list_.AddControlProfile(FLCP_EDIT);
    profileButton_ = list_.AddControlProfile(FLCP_BUTTON | FLCP_EDIT);
    profileCheck_ = list_.AddControlProfile(FLCP_CHECKBOX);
    // Cells are addressed by column index everywhere else, so the order of these calls must match
    // ListColumn.
    list_.InsertFColumn(-1, L"Исп.", 40);
    list_.InsertFColumn(-1, L"Класс", 80);
    list_.InsertFColumn(-1, L"№ профиля", 80);
    list_.InsertFColumn(-1, L"ГОСТ", 180);
    list_.InsertFColumn(-1, L"Префикс", 80);
    // In stored order, so that OK stores them as they were.
    for (const VybOverride& entry : overrides) AddRow(FLIP_LAST, entry);
    database_.alone = true;
    database_.linked = false;
    database_.steelRequired = false;
    database_.listingFolder = GetDBPath();
    return true;
}

void CDialogOverVyb::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (&clicked != &list_) return;
    CMenu menu = LoadContextMenu(kPopupContext);
    const bool focused = list_.GetFocusFRow() != POSITION{};
    // Adding stays enabled without a focused row, otherwise an empty list could not be started.
    for (int id : {kMenuDeleteRecord, kMenuDeleteAllRecords, kMenuCopyRecord}) menu.EnableMenuItem(id, focused);
    menu.TrackPopupMenu(screenPoint, *this);
}

bool CDialogOverVyb::OnCommand(int id, int code, CWnd* control) {
    const POSITION focus = list_.GetFocusFRow();
    switch (id) {
        case kMenuAddRecord:
            // The new row has the defaults of VybOverride: empty texts, in use. OnOK drops it
            // again if no class is entered.
            if (const POSITION row = AddRow(FLIP_FIRST, {})) list_.Select(row, kClassColumn);
            return true;
        case kMenuCopyRecord:
            if (focus) {
                const VybOverride copy{list_.GetFItemText(focus, kClassColumn),
                                       list_.GetFItemText(focus, kProfileColumn),
                                       list_.GetFItemText(focus, kGostColumn), list_.GetFItemText(focus, kPrefixColumn),
                                       list_.GetFItemCheck(focus, kUseColumn)};
                AddRow(focus, copy);
            }
            return true;
        case kMenuDeleteRecord:
            if (focus) list_.DeleteFRow(focus);
            return true;
        case kMenuDeleteAllRecords:
            for (POSITION row : list_.GetFChildren(kRootRow)) list_.DeleteFRow(row);
            return true;
        default: return CDialog::OnCommand(id, code, control);
    }
}

// The handler does not set the cell itself: it proposes the opposite state in the notification, 1
// becoming 0 and anything else 1, and accepts it.
int CDialogOverVyb::OnCheckClick(XFList_Notify& notify) {
    notify.check = list_.GetFItemCheck(notify.row, notify.column) == 1 ? 0 : 1;
    return kFListAccept;
}

// One pick in the database fills class, profile and standard together, whichever of the two
// buttons was clicked; the prefix is left as typed. Other columns and a cancelled pick change
// nothing in the row.
int CDialogOverVyb::OnCellButton(XFList_Notify& notify) {
    if (notify.column != kClassColumn && notify.column != kProfileColumn) return kFListCancel;
    if (database_.DoModal() != IDOK) return kFListCancel;
    list_.Select(notify.row, kGostColumn);
    std::wstring element = database_.element;
    // The key replaces the class name only when it is set and differs from the name.
    const bool hasKey = !database_.classKey.empty() && database_.classKey != database_.className;
    if (!hasKey) {
        list_.SetFItemText(notify.row, kClassColumn, database_.className);
    } else {
        list_.SetFItemText(notify.row, kClassColumn, database_.classKey);
        if (StartsWithNoCase(database_.className, L"ЛИСТ")) {
            // A sheet with a class key keeps only the leading digits of its element: "10x1500"
            // becomes "10", and an element that does not start with a digit becomes empty.
            int digits = 0;
            while (digits < Length(element) && IsDigit(element[digits])) ++digits;
            element = Left(element, digits);
        }
    }
    list_.SetFItemText(notify.row, kProfileColumn, element);
    list_.SetFItemText(notify.row, kGostColumn, database_.designation);
    // The clicked cell was rewritten above, so its new text goes back through the notification
    // too, and the accepted edit agrees with the row.
    notify.text = list_.GetFItemText(notify.row, notify.column);
    return kFListAccept;
}

void CDialogOverVyb::OnOK() {
    if (!UpdateData(true)) return;
    overrides.clear();
    for (POSITION row : list_.GetFChildren(kRootRow)) {
        VybOverride entry{list_.GetFItemText(row, kClassColumn), list_.GetFItemText(row, kProfileColumn),
                          list_.GetFItemText(row, kGostColumn), list_.GetFItemText(row, kPrefixColumn),
                          list_.GetFItemCheck(row, kUseColumn)};
        // Rows without a class are dropped here as they are on loading, so Count does not include
        // blank entries made in the grid.
        if (!entry.Class.empty()) overrides.push_back(std::move(entry));
    }
    EndDialog(IDOK);
}

}  // namespace tabulon
