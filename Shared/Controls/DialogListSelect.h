// A list of texts with check boxes and an optional filter. Set the members, run the dialog, and read m_Items after
// IDOK. A derived dialog may bring its own template, columns and a tree of rows; a check box then acts on its subtree.
#pragma once

#include <map>

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/TreeList/FListCtrl.h"

// The pictures that InitCheckListCtrl gives a list.
enum RowIcon {
    kClosedFolderIcon,
    kOpenFolderIcon,
    kDocumentIcon,
    kOtherClosedFolderIcon,
    kOtherOpenFolderIcon,
    kFlagIcon,
    kEmptyIcon,
};

// Makes a tree-list a grid whose cells take the focus, so that check boxes react to clicks.
void InitCheckListCtrl(CFListCtrl& list);

struct ListSelectItem {
    enum Style { kPlain, kItalic, kBold };

    std::wstring strText;
    int nCheck = 0;  // 0, 1, or 2 for the third state
    int nData = 0;
    Style nStyle = kPlain;
    int nGroup = 0;  // for the filter "~N"; 0 passes any such filter
};

class CDialogListSelect : public CDialogQuorin {
public:
    enum Control { kList = 270, kClearAll = 312, kFilter = 466, kFilterLabel = 467, kCheckAll = 471 };

    explicit CDialogListSelect(CWnd* parent = nullptr);

    std::wstring m_strCaption = L"Выбор";
    std::wstring m_strColumn = L"Столбец";
    int m_nColumnWidth = 150;
    bool m_bFilter = false;
    bool m_bCheckedOnly = true;  // otherwise OK returns every shown row with its state
    std::vector<ListSelectItem> m_Items;

protected:
    CDialogListSelect(TemplateRef dialogTemplate, CWnd* parent);

    // Nothing here; a derived dialog offers its menu.
    virtual void ShowContextMenu(CWnd& /*clicked*/, CPoint /*screenPoint*/) {}
    virtual void InitColumns();
    virtual void FillList();
    virtual void AcceptSelection();

    // The rows without children, at any depth.
    std::vector<ListSelectItem> CollectCheckedRows(POSITION parent = kRootRow) const;
    void CheckAll(POSITION parent, int column, int state);
    bool IsTopLevelRow(POSITION row) const { return m_List.GetNextFRow(row, FLNR_PARENT) == kRootRow; }
    // The text and data of the focused row; empty for a top-level one.
    ListSelectItem GetSelectedRowText() const;

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override { ShowContextMenu(clicked, screenPoint); }

    CFListCtrl m_List;
    int m_nButtonProfile = -1;  // for a cell whose button shows its whole text

private:
    void OnFilterChanged();
    void OnCheckClick(XFList_Notify& click);
    void OnCollapsed(XFList_Notify& change);

    std::vector<ListSelectItem> m_AllItems;
    std::map<POSITION, size_t> m_itemOfRow;
};
