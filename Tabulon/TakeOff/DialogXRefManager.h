// The list of data files linked to a take-off: other take-off files and drawings whose rows it shows beside its own.
// Entries are kept as typed, absolute or relative to the take-off file; "Обновить" hands the list back.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/ListBox/CoolListBox.h"

struct NMUPDOWN;

namespace tabulon {

class CDialogXRefManager : public CDialog {
public:
    enum Control { kAdd = 229, kDelete = 230, kFiles = 270, kSpin = 243 };

    explicit CDialogXRefManager(CWnd* parent = nullptr);

    // The take-off file, the base of relative entries.
    std::wstring m_strFile;
    std::vector<std::wstring> m_arrFiles;

    void ToggleRelativePath();
    void MoveSelectedFile(bool down);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;
    bool OnCommand(int id, int code, CWnd* control) override;

private:
    void OnAdd();
    void OnDelete();
    void OnRefresh();
    LRESULT OnSpinMove(NMUPDOWN& spin);

    CCoolListBox m_List;
    ShownPaths shownFiles_;
};

}  // namespace tabulon
