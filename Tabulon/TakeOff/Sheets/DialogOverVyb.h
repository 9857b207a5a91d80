// The overrides of the steel-consumption sheet (dialog 238 "Переопределения для выборки"): per class and profile
// the standard and the prefix that the sheet uses instead of the base's. The list is kept in section "Overrides" of
// the user's settings file.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Tabulon/Databases/DialogDBMain.h"

namespace tabulon {

struct VybOverride {
    std::wstring Class;
    std::wstring Profil;
    std::wstring GOST;
    std::wstring Pref;
    int inUse = 1;
};
using VybOverrideArray = std::vector<VybOverride>;

// How many overrides section "Overrides" of the user's file holds. The list is typed by hand, so a count far past
// any such list is a damaged file, and only the first entries are read.
int StoredOverrideCount();

class CDialogOverVyb : public CDialog {
public:
    enum Control { kUseOverrides = 248, kList = 270 };
    enum ListColumn { kUseColumn = 0, kClassColumn = 1, kProfileColumn = 2, kGostColumn = 3, kPrefixColumn = 4 };

    explicit CDialogOverVyb(CWnd* parent = nullptr);

    // Section "Overrides" of the user's file; without it, no overrides, in use.
    void LoadOverrides();
    void SaveOverrides() const;

    VybOverrideArray overrides;
    int m_bUseOverrides = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;
    bool OnCommand(int id, int code, CWnd* control) override;

private:
    POSITION AddRow(POSITION where, const VybOverride& entry);
    int OnCellButton(XFList_Notify& notify);
    int OnCheckClick(XFList_Notify& notify);

    CFListCtrl list_;
    CDialogDBMain database_;
    int profileEdit_ = -1;
    int profileButton_ = -1;
    int profileCheck_ = -1;
};

}  // namespace tabulon
