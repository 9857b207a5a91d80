// "Данные для спецификации": a drawing table from the attributes of picked blocks, one row for each number, with the
// summed quantity. Its cells may be fields that follow the attributes.
//
//     CDialogSpecTable dialog;
//     dialog.m_Table.caption = L"Экспликация помещений";
//     dialog.AddItem(L"Номер|поме-|щения", 15, L"Номер", true, false);
//     dialog.m_strPrefix = L"qnArea";
//     dialog.m_strNumTag = L"НОМЕР";
//     if (dialog.DoModalIfAny() == IDOK && dialog.m_Table.DragLoop()) ...
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Windows/Dialog.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Jigs/EntTable.h"

namespace tabulon {

// How "Перенумеровать" shifts numbers: plain integers, or the integer after a separator, for the numbers that begin
// with the prefix. Whatever follows the digits stays.
struct RenumberRule {
    int shift = 0;
    wchar_t separator = 0;
    std::wstring prefix;  // up to and with the separator
};

RenumberRule ParseRenumberRule(std::wstring_view value);
// The number from which the rule applies, taken from the focused row's number.
int RenumberStart(std::wstring_view number, const RenumberRule& rule);
// The new text, or nothing when the rule leaves the number alone.
std::optional<std::wstring> RenumberText(std::wstring_view number, const RenumberRule& rule, int start);

class CDialogSpecTable : public CDialog {
public:
    static constexpr int kTemplateId = 287;
    enum Control { kList = 270, kFields = 311, kRenumber = 3 };

    explicit CDialogSpecTable(CWnd* parent = nullptr);

    void AddItem(std::wstring_view header, double width, std::wstring_view tag, bool centred, bool multiline);
    // Runs the dialog when the user picked some blocks of the prefix; otherwise says so and gives IDCANCEL.
    int DoModalIfAny();

    qnEntTable m_Table;
    std::vector<std::wstring> m_arrTags;  // upper case, one for each table column
    int m_nQtyColumn = -1;
    int m_nNumColumn = 0;
    int m_bFields = 1;
    GcDbObjectIdArray m_ids;
    std::wstring m_strPrefix;
    std::wstring m_strNumTag;  // empty: no renumbering
    std::wstring m_strQtyTag = L"КОЛИЧЕСТВО";

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int PickBlocks();
    void InitList();
    void FillList();
    void LoadTableStyle();
    void OnBnClickedRenumber();

    CFListCtrl m_List;
    std::map<int, GcDbObjectId> m_MapAttIds;  // by the item data of a cell
    // The numbering attributes of all the blocks of a row, which renumbering rewrites together.
    std::map<POSITION, std::vector<GcDbObjectId>> numberIds_;
};

}  // namespace tabulon
