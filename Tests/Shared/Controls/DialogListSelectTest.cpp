/*
 * Drives a list-selection dialog with short scripts and checks which rows it hands back. Each test
 * opens one fixture dialog, acts on it while it is still modal, closes it with button 1 and reads
 * m_Items, which by then holds the result instead of the input. One dialog takes its rows from
 * m_Items, the other builds a tree in FillList.
 */
#include "Platform/Os/Format.h"
#include "Shared/Controls/DialogListSelect.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

// One group of two cables, with a note beside the group.
struct GroupedList : CDialogListSelect {
    void FillList() override {
        m_List.InsertFColumn(1, L"Примечание", 150, LVCFMT_LEFT, m_nButtonProfile);
        m_List.SetTreeColumn(0);
        group = m_List.InsertFRow(kRootRow, FLIP_LAST, L"Группа", kClosedFolderIcon);
        m_List.SetFItemText(group, 1, L"Номер повторяется");
        m_List.InsertFRow(group, FLIP_LAST, L"К1", kDocumentIcon);
        m_List.InsertFRow(group, FLIP_LAST, L"К2", kFlagIcon);
    }
    using CDialogListSelect::GetSelectedRowText;
    using CDialogListSelect::m_List;

    POSITION group;
};

struct ListSelect : HostTest {
    ListSelect() {
        flat.m_Items = {{L"Балка", 0, 10, ListSelectItem::kBold, 1},
                        {L"балка ~", 2, 20, ListSelectItem::kItalic, 2},
                        {L"Ферма", 0, 30}};
    }
    void Open(CDialog& dialog) {
        Do([&dialog] { dialog.DoModal(); });
    }
    static std::vector<std::wstring> Returned(const CDialogListSelect& dialog) {
        EXPECT_FALSE(dialog.IsWindow());
        std::vector<std::wstring> rows;
        for (const auto& item : dialog.m_Items)
            rows.push_back(Format(L"%s %d %d", item.strText, item.nCheck, item.nData));
        return rows;
    }

    CDialogListSelect flat;
    GroupedList grouped;
};

TEST_F(ListSelect, TicksOutlastTheFilterButOnlyShownRowsAreReturned) {
    flat.m_bFilter = true;
    Open(flat);
    Run(L":cell 270 0 0 [x]\n:cell 270 2 0 [x]");
    EXPECT_EQ(FindLayoutFaults(flat), L"");
    SaveForReview(flat, L"ListSelect");
    const std::wstring all = ControlText(270);
    // Text matching is case-sensitive, so бал finds балка ~ but not Балка. A lone ~ is plain text,
    // ~2 drops the first row and keeps the other two, and ~x, having no number, shows everything.
    for (const auto& [filter, shown] : std::vector<std::pair<std::wstring, std::vector<bool>>>{
             {L"бал", {0, 1, 0}}, {L"~", {0, 1, 0}}, {L"~2", {0, 1, 1}}, {L"~x", {1, 1, 1}}, {L"нет", {0, 0, 0}}}) {
        Run(L":set 466 " + filter);
        for (size_t index = 0; index < shown.size(); ++index) {
            EXPECT_EQ(ControlText(270).find(flat.m_Items[index].strText) != std::wstring::npos, shown[index]) << filter;
        }
    }
    Run(L":set 466");
    EXPECT_EQ(ControlText(270), all);
    // Ферма was ticked above, yet алка hides it, so it is left out; балка ~ comes back with its
    // initial check value 2.
    Run(L":set 466 алка\n:click 1");
    EXPECT_THAT(Returned(flat), ElementsAre(L"Балка 1 10", L"балка ~ 2 20"));
}

TEST_F(ListSelect, CanReturnEveryRowWithItsState) {
    flat.m_bCheckedOnly = false;
    Open(flat);
    EXPECT_FALSE(flat.Item(466).IsWindowVisible());
    // Button 471 ticks all three rows before the second is cleared, giving 1, 0, 1.
    Run(L":click 471\n:cell 270 1 0 [ ]\n:click 1");
    EXPECT_THAT(Returned(flat), ElementsAre(L"Балка 1 10", L"балка ~ 0 20", L"Ферма 1 30"));
}

TEST_F(ListSelect, AGroupTicksItsRowsAndIsNeverReturnedItself) {
    Open(grouped);
    // Button 312 undoes 471, so button 1 finds no ticks, shows the message and leaves the dialog
    // open for the next steps.
    EXPECT_THAT(Run(L":click 471\n:click 312\n:click 1"), HasSubstr(L"Нет выбраных элементов"));
    EXPECT_THAT(Run(L":cell 270 0 1 [...]"), HasSubstr(L"Номер повторяется"));
    Run(L":cell 270 0 0 [x]\n:cell 270 0 0 [+]");
    EXPECT_EQ(grouped.m_List.GetFItemImage(grouped.group, 0), kOpenFolderIcon);
    EXPECT_EQ(grouped.GetSelectedRowText().strText, L"");
    // Clearing К1 also makes it the selected row; К2 keeps the tick it got from the group.
    Run(L":cell 270 1 0 [ ]");
    EXPECT_EQ(grouped.GetSelectedRowText().strText, L"К1");
    SaveForReview(grouped, L"ListSelectGrouped");
    Run(L":click 1");
    EXPECT_THAT(Returned(grouped), ElementsAre(L"К2 1 0"));
}

}  // namespace
