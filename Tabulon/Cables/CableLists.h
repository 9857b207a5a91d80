// The windows that list cable log rows and cables in a tree under their groups ("РАЗДЕЛ"): the modeless cable list of
// ELCABLE_QN, from which cables are drawn, renamed, highlighted and selected, and the modeless summary by sections of
// ELCHECK_QN, which shows every section piece with its fill and its cables and marks what is wrong. The section
// dialog shows its cables the same way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Shared/Controls/DialogListSelect.h"
#include "Shared/Foundation/AttRec.h"
#include "Tabulon/Cables/CableElements.h"

namespace tabulon {

// A row of a list: a cable log row, a cable without one, or a section.
struct ListedRecord {
    AttRec row;
    GcDbObjectId objectId;  // the cable or section entity it stands for
    int cableIndex = -1;    // into the window's cables
};

class CDialogListSelectDb : public CDialogListSelect {
public:
    enum Control { kDrawButton = IDOK, kVertical = 273, kDrawBefore = 274 };

    std::wstring m_strPreselect;
    int m_nMessageColumn = -1;
    std::function<void()> m_drawCallback;

protected:
    CDialogListSelectDb(TemplateRef dialogTemplate, CWnd* parent);

    void InitColumns() override;
    void AcceptSelection() override;
    bool OnKeepFocus() override { return KeepFocus(); }

    // The rows' item data are `firstData` and on, in the order of the records.
    void FillRowsTree(const std::wstring& preselect, const CableList* cables, const std::vector<ListedRecord>& records,
                      POSITION parent, int firstData = 0);
    void AddMessage(POSITION row, const wchar_t* text);
    virtual void FillRowColumns(POSITION row, const ListedRecord& record);
    // The records of the cables that lie on the section, shown under the parent row.
    virtual void FillCableRows(const ElSectPiece& section, const CableList& cables, std::vector<ListedRecord>& records,
                               POSITION parent);
    virtual void MarkCableProblems(POSITION row, const CableList& cables, const ListedRecord& record);
    virtual bool KeepFocus() { return true; }
    void AddColumns(std::initializer_list<std::pair<const wchar_t*, int>> columns);
};

class CDialogListElCable : public CDialogListSelectDb {
public:
    static constexpr int kTemplateId = 10020;

    explicit CDialogListElCable(CWnd* parent = nullptr);

    bool m_bVertical = false;
    bool m_bDrawBefore = false;

protected:
    CDialogListElCable(TemplateRef dialogTemplate, CWnd* parent);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void InitColumns() override;
    void FillList() override;
    void FillRowColumns(POSITION row, const ListedRecord& record) override;
    void OnCancel() override;
    void PostNcDestroy() override;
    void ShowContextMenu(CWnd& clicked, CPoint screenPoint) override;
    bool OnCommand(int id, int code, CWnd* control) override;

    virtual void SelectCables(bool interactive);
    virtual void HighlightCables();
    virtual void ReloadCables();
    void RenameCable();
    void ReturnFocus();

    CableList cables_;
    std::vector<ListedRecord> listed_;
};

class CDialogListElCheck : public CDialogListElCable {
public:
    explicit CDialogListElCheck(CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void InitColumns() override;
    void FillList() override;
    void FillRowColumns(POSITION row, const ListedRecord& record) override;
    void AcceptSelection() override;
    void SelectCables(bool interactive) override;  // sections: the focused one, or all
    void HighlightCables() override;               // pre-selects the ticked objects
    void ReloadCables() override {}

    POSITION AddSectionRow(const ElSectPiece& section, const CableList& cables);

private:
    SectionList sections_;
};

// The window of ELCABLE_QN or ELCHECK_QN while one is open.
extern CDialogListElCable* gCableListWindow;

}  // namespace tabulon
