#include "Platform/Os/Archive.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Shared/Controls/TreeList/FListEditors.h"
#include "Tests/Platform/Windows/WindowTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace {

using testing::ElementsAre;

constexpr int kList = 270;
enum Column { kName, kCount, kFile, kSteel };

const DialogTemplate& Form() {
    using namespace ui;
    static const DialogTemplate form(1, L"Список", ui::Column{Control<CListCtrl>(kList), OkCancel()});
    return form;
}

class TreeList : public WindowTest {
protected:
    TreeList() {
        Show(dialog);
        dialog.SetWindowSize({520, 300});
        list.SubclassDlgItem(kList, dialog);
        list.MoveWindow({8, 8, 512, list.GetRectInParent().bottom});
        list.InsertFColumn(-1, L"Поз.", 160, LVCFMT_LEFT, list.AddControlProfile(FLCP_CHECKBOX | FLCP_AUTOCHECK));
        list.InsertFColumn(-1, L"Кол", 80, LVCFMT_RIGHT, list.AddControlProfile(FLCP_EDIT));
        list.InsertFColumn(-1, L"Файл", 120, LVCFMT_LEFT, list.AddControlProfile(FLCP_EDIT | FLCP_BUTTON));
        list.InsertFColumn(-1, L"Сталь", 100, LVCFMT_CENTER, steel = list.AddControlProfile(FLCP_LIST | FLCP_BUTTON));
        list.GetProfile(steel).items = {{L"С245", 245}, {L"С345", 345}};
        list.SetTreeColumn(kName);
        list.SetRowSelect(false);
        list.SetFocus();
    }

    POSITION Add(std::wstring_view name, POSITION parent = kRootRow) {
        return list.InsertFRow(parent, FLIP_LAST, name);
    }
    void Fill(std::wstring_view names) {
        list.DeleteFRow(kRootRow);
        for (const std::wstring& name : Split(names, L' ')) Add(name);
    }
    // The names of the shown rows.
    std::wstring Shown() const {
        Texts names;
        for (POSITION row = kRootRow; (row = list.GetNextFRow(row, FLNR_NEXTVISIBLE));)
            names.push_back(list.GetFItemText(row, kName));
        return Join(names, L" ");
    }
    template <class Handler>
    void On(int code, Handler handler) {
        dialog.OnNotification<XFList_Notify>(kList, code, handler);
    }
    void Click(POSITION row, int column, FListPart part, UINT message = WM_LBUTTONDOWN) {
        DeliverMessage({list.GetSafeHwnd(), message, 0, PackPoint(list.GetFRect(row, column, part).CenterPoint())});
    }

    CDialog dialog{Form()};
    CFListCtrl list;
    int steel = -1;
};

TEST_F(TreeList, RowsGoWhereTheyAreToldAndShowUnderExpandedParents) {
    const POSITION b = Add(L"b");
    const POSITION d = list.InsertFRow(kRootRow, FLIP_FIRST, L"d");
    const POSITION a = list.InsertFRow(kRootRow, d, L"a");
    const POSITION child = Add(L"a1", a);
    const POSITION grandchild = Add(L"a11", child);
    list.Collapse(child, false);
    EXPECT_EQ(Shown(), L"d a b");
    EXPECT_EQ(list.GetFRowListIndex(grandchild), -1);

    list.Collapse(a, false);
    EXPECT_EQ(Shown(), L"d a a1 a11 b");
    EXPECT_EQ(list.GetFRowListIndex(b), 4);
    EXPECT_EQ(list.GetNextFRow(b, FLNR_PREVIOUSVISIBLE), grandchild);
    EXPECT_EQ(list.GetNextFRow(grandchild, FLNR_TOPPARENT), a);
    EXPECT_EQ(list.FindIndex(kRootRow, 2), b);
    EXPECT_EQ(list.FindFRow(kRootRow, {}, kName, L"B", true), b);
    EXPECT_FALSE(list.FindFRow(kRootRow, {}, kName, L"B"));

    list.ExchangeFRows(b, a);
    EXPECT_EQ(Shown(), L"d b a a1 a11");
    list.ExchangeFRows(a, d);
    EXPECT_EQ(Shown(), L"a a1 a11 b d");
    EXPECT_EQ(list.FindIndex(kRootRow, 2), d);
    list.InsertFRow(kRootRow, FLIP_SORTED, L"c");
    EXPECT_EQ(Shown(), L"a a1 a11 b c d");
}

TEST_F(TreeList, TheFocusLeavesRowsThatAreHiddenOrDeleted) {
    const POSITION first = Add(L"1");
    const POSITION group = Add(L"2");
    const POSITION last = Add(L"3");
    const POSITION child = Add(L"2.1", group);
    Texts deleted;
    On(FLN_DELETEROW, [&](XFList_Notify& record) { deleted.push_back(list.GetFItemText(record.row, kName)); });

    list.Collapse(group, false);
    list.Select(child);
    list.Collapse(group, true);
    EXPECT_EQ(list.GetFocusFRow(), group);

    list.Collapse(group, false);
    list.Select(child);
    list.DeleteFRow(group);
    EXPECT_EQ(list.GetFocusFRow(), last);
    list.DeleteFRow(last);
    EXPECT_EQ(list.GetFocusFRow(), first);
    list.DeleteFRow(kRootRow);
    EXPECT_FALSE(list.GetFocusFRow());
    EXPECT_THAT(deleted, ElementsAre(L"2", L"2.1", L"3", L"1"));

    Add(L"new");
    list.SetFItemText(first, kName, L"stale");
    EXPECT_FALSE(list.IsValidRow(child));
    EXPECT_EQ(Shown(), L"new");
}

TEST_F(TreeList, SortingIsNaturalStableAndStopsAtTotals) {
    const struct {
        std::wstring rows;
        bool descending;
        std::wstring sorted;
    } cases[] = {
        {L"Итого b a", false, L"Итого a b"},
        {L"b a Итого d c", false, L"a b Итого c d"},
        {L"a b Всего: c d", true, L"b a Всего: d c"},
        {L"x10 x2 ab1 ab X3", false, L"X3 ab ab1 x2 x10"},
        {L"007 8 7 07", false, L"007 7 07 8"},
        {L"007 8 7 07", true, L"8 007 7 07"},
        {L"100000000000000000000 99999999999999999999", false, L"99999999999999999999 100000000000000000000"},
    };
    for (const auto& [rows, descending, sorted] : cases) {
        Fill(rows);
        list.Sort(kName, descending);
        EXPECT_EQ(Shown(), sorted);
    }

    Fill(L"b c a");
    list.SetComparison([](int, POSITION, POSITION) { return 1; });
    list.Sort(kName, false);
    EXPECT_EQ(list.GetFChildCount(kRootRow), 3);
    list.SetComparison({});
    Play({L":choose 270 Поз."});
    EXPECT_EQ(Shown(), L"a b c");
    Play({L":choose 270 Поз."});
    EXPECT_EQ(Shown(), L"c b a");
}

TEST_F(TreeList, TheKeyboardEditsCellAfterCell) {
    const POSITION first = Add(L"1");
    const POSITION second = Add(L"2");
    Play({L":key Down", L":key Right", L":key 5", L":key 0", L":key Down", L":key 7", L":key Tab", L":key 9",
          L":key Esc"});
    EXPECT_EQ(list.GetFItemText(first, kCount), L"50");
    EXPECT_EQ(list.GetFItemText(second, kCount), L"7");
    EXPECT_EQ(list.GetFItemText(second, kFile), L"");
    EXPECT_TRUE(list.HasFocus());
    EXPECT_TRUE(dialog.IsWindowVisible());

    Play({L":key Left", L":key Enter", L":key 1", L":key Enter"});
    EXPECT_EQ(list.GetFItemText(second, kCount), L"71");
    Play({L":key End", L":key Tab"});
    EXPECT_EQ(FocusId(), IDOK);
}

TEST_F(TreeList, TheOwnerMayRefuseOrRewriteAnEdit) {
    const POSITION row = Add(L"1");
    On(FLN_ENDEDIT, [](XFList_Notify& record) {
        if (record.text == L"-1") return kFListCancel | kFListKeepEditor;
        record.text += L" шт.";
        return int{kFListAccept};
    });
    Play({L":cell 270 0 1 -1"});
    ASSERT_TRUE(list.GetEditor());
    Click(row, kName, FLRC_FITEM_TEXT);
    EXPECT_TRUE(list.GetEditor()->HasFocus());
    EXPECT_EQ(list.GetFItemText(row, kCount), L"");

    list.GetEditor()->SetWindowText(L"4");
    Click(row, kName, FLRC_FITEM_TEXT);
    EXPECT_FALSE(list.GetEditor());
    EXPECT_EQ(list.GetFItemText(row, kCount), L"4 шт.");

    On(FLN_BEGINEDIT, [](XFList_Notify&) { return kFListCancel; });
    Click(row, kCount, FLRC_FITEM_TEXT, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(list.GetEditor());
    // Enter then falls back to the cell's button, and F2 does not.
    int pressed = 0;
    On(FLN_BUTTONCLICK, [&pressed](XFList_Notify&) { ++pressed; });
    Play({L":key Enter", L":key F2"});
    EXPECT_FALSE(list.GetEditor());
    EXPECT_EQ(pressed, 1);
}

TEST_F(TreeList, AnEditorReportsHowItEndedAndTheAnswerSaysWhetherItStays) {
    struct Case {
        int answer;
        UINT key;
        const wchar_t* cellAfter;
        bool stays;
        int endEdits;
    };
    const Case cases[] = {{kFListAccept, VK_RETURN, L"5", false, 1},
                          {kFListCancel, VK_RETURN, L"", false, 1},
                          {kFListKeepEditor, VK_RETURN, L"5", true, 1},
                          {kFListCancel | kFListKeepEditor, VK_RETURN, L"", true, 1},
                          {kFListAccept, VK_ESCAPE, L"", false, 0}};
    for (const Case& c : cases) {
        Fill(L"1");
        const POSITION row = list.GetNextFRow(kRootRow, FLNR_CHILD);
        int endEdits = 0;
        On(FLN_ENDEDIT, [&](XFList_Notify&) {
            ++endEdits;
            return c.answer;
        });
        list.Select(row, kCount);
        EXPECT_EQ(list.InplaceControl(WM_CHAR, L'5'), 0);
        ASSERT_TRUE(list.GetEditor()) << "a letter or digit opens the edit with itself";
        EXPECT_EQ(list.GetEditor()->GetWindowText(), L"5");
        EXPECT_EQ(ReportInplaceEnd(*list.GetEditor(), c.key), c.stays ? kFListKeepEditor : 0) << c.answer;
        EXPECT_EQ(list.GetFItemText(row, kCount), c.cellAfter) << c.answer;
        EXPECT_EQ(list.GetEditor() != nullptr, c.stays) << c.answer;
        EXPECT_EQ(endEdits, c.endEdits) << c.answer;
        list.EndEdit(VK_ESCAPE);
    }
    list.Select(list.GetNextFRow(kRootRow, FLNR_CHILD), kName);
    list.InplaceControl(WM_CHAR, L'5');
    EXPECT_FALSE(list.GetEditor()) << "the default profile opens no editor";
}

TEST_F(TreeList, ARowOrTheWindowMayGoWhileACellIsEdited) {
    Fill(L"1 2 3");
    Play({L":cell 270 0 1 [.]", L":key 5"});
    list.DeleteFRow(list.GetFocusFRow());
    EXPECT_FALSE(list.GetEditor());

    On(FLN_ENDEDIT, [&](XFList_Notify& record) {
        list.DeleteFRow(record.row);
        return kFListKeepEditor;
    });
    Play({L":cell 270 0 1 6", L":print 270"});
    EXPECT_FALSE(list.GetEditor());
    EXPECT_THAT(TakeOutput(), ElementsAre(L"[ ]3\t\t\t"));

    On(FLN_ENDEDIT, [&](XFList_Notify&) { dialog.DestroyWindow(); });
    Play({L":key 7", L":key Tab"});
    EXPECT_EQ(list.GetFChildCount(kRootRow), 0);
}

TEST_F(TreeList, CheckBoxesButtonsAndDropDownsWriteTheirCells) {
    const POSITION row = Add(L"1");
    Add(L"2", row);
    On(FLN_BUTTONCLICK, [](XFList_Notify& record) { record.text = L"Арматура"; });
    Click(row, kName, FLRC_FITEM_TREEBUTTON);
    Click(row, kName, FLRC_FITEM_CHECKBOX);
    Click(row, kFile, FLRC_FITEM_TEXT);
    Click(row, kFile, FLRC_FITEM_BUTTON);
    Play({L":cell 270 0 3 С345", L":cell 270 1 2 [...]", L":cell 270 1 0 [x]", L":cell 270 0 0 [ ]", L":print 270"});
    EXPECT_THAT(TakeOutput(), ElementsAre(L"[ ]1\t\tАрматура\tС345\n[x]2\t\tАрматура\t"));
    EXPECT_EQ(list.GetFItemData(row, kSteel), 345);

    // A text that the list does not offer survives a look at the list.
    list.SetFItemText(row, kSteel, L"09Г2С");
    Play({L":cell 270 0 3 [...]", L":key Enter"});
    EXPECT_FALSE(list.GetEditor());
    EXPECT_EQ(list.GetFItemText(row, kSteel), L"09Г2С");
}

TEST_F(TreeList, InRowSelectModeOnlyTheDoubleClickIsReported) {
    list.SetRowSelect(true);
    const POSITION row = Add(L"1");
    std::vector<int> columns;
    On(FLN_DBLCLK, [&](XFList_Notify& record) { columns.push_back(record.column); });
    Click(row, kName, FLRC_FITEM_CHECKBOX);
    Click(row, kCount, FLRC_FITEM_TEXT, WM_LBUTTONDBLCLK);
    EXPECT_EQ(list.GetFItemCheck(row, kName), 0);
    EXPECT_FALSE(list.GetEditor());
    EXPECT_EQ(list.GetFocusFColumn(), -1);
    EXPECT_THAT(columns, ElementsAre(kCount));

    // Only the bits of the mask change, and a mask of 0 lets all of them.
    const struct {
        int remove, add, mask;
        bool rowSelect;
    } changes[] = {{FLS_ROWSELECT, 0, FLS_NOINDENT, true},
                   {FLS_ROWSELECT, 0, 0, false},
                   {0, FLS_ROWSELECT, FLS_NOINDENT, false},
                   {0, FLS_ROWSELECT, FLS_ROWSELECT, true}};
    for (const auto& [remove, add, mask, rowSelect] : changes) {
        list.ModifyFStyle(remove, add, mask);
        EXPECT_EQ(list.IsRowSelect(), rowSelect) << remove << " " << add << " " << mask;
    }
}

TEST_F(TreeList, ProfilesKeepTheirKindCheckPicturesChoicesAndStartingItem) {
    const int profile = list.AddControlProfile(FLCP_LIST | FLCP_BUTTON);
    list.SetProfileKind(profile, FLCP_LIST | FLCP_BUTTON | FLCP_EDIT);
    EXPECT_EQ(list.GetProfileKind(profile), FLCP_LIST | FLCP_BUTTON | FLCP_EDIT);
    list.SetProfileCheckImages(profile, 1, 2, 3);
    int on = 0;
    int third = 0;
    list.GetProfileCheckImages(profile, &on, nullptr, &third);
    EXPECT_EQ(std::pair(on, third), std::pair(1, 3));
    list.AddProfileListItem(profile, L"С245", 245);
    list.AddProfileListItem(profile, L"С345", 345);
    ASSERT_EQ(list.GetProfileListItems(profile).size(), 2u);
    EXPECT_EQ(list.GetProfileListItems(profile)[1].data, 345);
    list.SetProfileDefaultItem(profile, L"С345", 345);
    EXPECT_EQ(list.GetProfileDefaultItem(profile).text, L"С345");

    // -1 is the default profile, which every cell without a profile of its own has.
    const POSITION row = Add(L"1");
    EXPECT_TRUE(list.GetFRect(row, kSteel + 0, FLRC_FITEM_CHECKBOX).IsRectEmpty());
    list.SetFItemProfile(row, kSteel, -1);
    list.SetProfileKind(-1, FLCP_CHECKBOX);
    EXPECT_FALSE(list.GetFRect(row, kSteel, FLRC_FITEM_CHECKBOX).IsRectEmpty());

    // A profile that does not exist reads as the default one and changes nothing, the default least of all.
    for (const int missing : {99, -2}) {
        list.SetProfileKind(missing, FLCP_EDIT);
        list.SetProfileCheckImages(missing, 7, 8, 9);
        list.AddProfileListItem(missing, L"С255", 255);
        list.SetProfileDefaultItem(missing, L"С255", 255);
    }
    EXPECT_EQ(list.GetProfileKind(-1), FLCP_CHECKBOX);
    EXPECT_EQ(list.GetProfileKind(99), FLCP_CHECKBOX);
    list.GetProfileCheckImages(-1, &on, nullptr, nullptr);
    EXPECT_NE(on, 7);
    EXPECT_TRUE(list.GetProfileListItems(-1).empty());
    EXPECT_EQ(list.GetProfileDefaultItem(-1).text, L"");

    list.SetTreeButtonImages(4, 5);
    int collapsed = 0;
    int expanded = 0;
    list.GetTreeButtonImages(&collapsed, &expanded);
    EXPECT_EQ(std::pair(collapsed, expanded), std::pair(4, 5));
}

TEST_F(TreeList, HeldBackRedrawingWaitsForItsLastReleaseOrAReset) {
    Fill(L"1 2");
    RunPending();
    const auto linesAfter = [&](auto change) {
        change();
        RunPending();
        return list.GetItemCount();  // the list view's own lines, brought up to date by the update alone
    };
    EXPECT_EQ(linesAfter([&] {
                  list.SetFRedraw(false);
                  list.SetFRedraw(false);
                  Add(L"3");
              }),
              2);
    EXPECT_EQ(linesAfter([&] { list.SetFRedraw(true); }), 2) << "one level is still held";
    EXPECT_EQ(linesAfter([&] { list.SetFRedraw(true); }), 3);
    EXPECT_EQ(linesAfter([&] { list.SetFRedraw(true); }), 3) << "the count never goes below 0";
    EXPECT_EQ(linesAfter([&] {
                  list.SetFRedraw(false);
                  list.SetFRedraw(false);
                  Add(L"4");
                  list.SetFRedraw(true, true);
              }),
              4);

    const int lineHeight = list.GetFont().LineHeight();
    EXPECT_EQ(list.GetFRowHeight(false), lineHeight + 4);
    EXPECT_EQ(list.GetFRowHeight(true), list.GetItemRect(0).Height());
    list.SetFRowLineCount(2);
    EXPECT_EQ(list.GetFRowHeight(false), 2 * lineHeight + 4);

    const POSITION second = list.FindIndex(kRootRow, 1);
    EXPECT_EQ(list.GetFRect(second, -1, FLRC_FROW), list.GetItemRect(1));
    EXPECT_EQ(list.GetFRect({}, -1, FLRC_FROW_TOP), list.GetItemRect(0));
    EXPECT_EQ(list.GetFRect({}, -1, FLRC_FROWS).Height(), 4 * list.GetItemRect(0).Height());
}

TEST_F(TreeList, DrawElementDrawsOnlyThePartsACellHas) {
    const POSITION row = Add(L"1");
    CBitmap picture({200, 40}, RGB(1, 2, 3));
    CDC dc(picture);
    CRect rect;
    EXPECT_TRUE(list.DrawElement(FLDR_FITEM_CHECKBOX, dc, row, kName, &rect));
    const CPoint cell = list.GetFRect(row, kName, FLRC_FITEM).TopLeft();
    EXPECT_EQ(rect.TopLeft(), list.GetFRect(row, kName, FLRC_FITEM_CHECKBOX).TopLeft() - cell)
        << "at the cell's own origin";
    EXPECT_NE(picture.GetPixel(rect.CenterPoint()), RGB(1, 2, 3));
    EXPECT_FALSE(list.DrawElement(FLDR_FITEM_CHECKBOX, dc, row, kCount, &rect));
    EXPECT_FALSE(list.DrawElement(FLDR_FITEM_TREEBUTTON, dc, row, kName)) << "a row without children";
    EXPECT_TRUE(list.DrawElement(FLDR_FITEM_BACKGROUND, dc, row, kCount, &rect));
    EXPECT_EQ(rect.Size(), list.GetFRect(row, kCount, FLRC_FITEM).Size());
    EXPECT_TRUE(list.DrawElement(FListElement(499), dc, row, kCount)) << "an unknown element is only logged";
}

TEST_F(TreeList, SelectingScrollsToACellThatWasJustAdded) {
    list.SetColumnWidth(kFile, 900);
    POSITION last;
    for (int i = 0; i < 100; ++i) last = Add(L"row");
    list.Select(last, kSteel);
    const CRect cell = list.GetFRect(last, kSteel, FLRC_FITEM);
    EXPECT_EQ(cell & list.GetViewRect(), cell);
}

TEST_F(TreeList, CellsArePaintedInTheColourOfSelectionRowOrColumn) {
    constexpr COLORREF kRowColor = RGB(250, 192, 192);
    constexpr COLORREF kColumnColor = RGB(255, 255, 210);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.UseMergedHeader().AddMergedCell(kSteel, kFile, L"Материал", 1);
    const POSITION group = Add(L"Колонна К1");
    const POSITION plain = Add(L"1", group);
    const POSITION marked = Add(L"2", group);
    list.Collapse(group, false);
    list.SetFRowBold(group, true);
    list.SetFItemCheck(plain, kName, 1);
    list.SetFItemText(plain, kCount, L"12");
    list.SetFItemText(group, kFile, L"Арматура");
    // Of two scopes the column's counts; no scope sets nothing.
    list.SetColor(FLCF_ROW | FLCF_COLUMN, plain, kCount, FLCOLOR_NOCHANGE, kColumnColor);
    list.SetColor(FLCF_ROW, marked, -1, FLCOLOR_NOCHANGE, kRowColor);
    list.SetColor(0, marked, -1, FLCOLOR_NOCHANGE, kColumnColor);
    list.Select(group, kFile);

    CBitmap picture(list.GetClientRect().Size());
    CDC dc(picture);
    list.Paint(dc);
    const auto colorOf = [&](POSITION row, int column) {
        return picture.GetPixel(list.GetFRect(row, column, FLRC_FITEM).CenterPoint());
    };
    EXPECT_EQ(colorOf(group, kCount), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(colorOf(plain, kCount), kColumnColor);
    EXPECT_EQ(colorOf(marked, kCount), kRowColor);
    EXPECT_EQ(colorOf(plain, kFile), GetSysColor(COLOR_WINDOW));
    SaveForReview(dialog, L"TreeList");
    Play({L":key F2"});
    SaveForReview(dialog, L"TreeListEditing");
}

TEST_F(TreeList, ALaterMergedCellTakesOverColumnByColumnAndEveryCellLeftKeepsItsBand) {
    struct Cell {
        int first, last;
    };
    struct Case {
        const char* name;
        std::vector<Cell> declared;
        std::array<std::pair<int, int>, 4> bands;  // left and right over each column; 0, 0 for none
    };
    const Case cases[] = {
        {"the second takes one column of the first", {{3, 1}, {0, 1}}, {{{0, 240}, {0, 240}, {240, 460}, {240, 460}}}},
        {"a reversed pair is turned round", {{3, 2}}, {{{0, 0}, {0, 0}, {240, 460}, {240, 460}}}},
        {"one column makes no band", {{1, 1}}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {"a cell inside another splits it", {{0, 3}, {1, 2}}, {{{0, 160}, {160, 360}, {160, 360}, {360, 460}}}},
        {"a negative column makes no band", {{-1, 2}, {2, -1}}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    };
    CSortHeaderCtrl& header = list.UseMergedHeader();
    for (const Case& c : cases) {
        header.ClearMergedCells();
        for (const Cell& cell : c.declared) header.AddMergedCell(cell.first, cell.last, L"Группа", 1);
        for (int column = kName; column <= kSteel; ++column) {
            const CRect band = header.GetBandRect(column);
            EXPECT_EQ(std::pair(band.left, band.right), c.bands[column]) << c.name << ", column " << column;
            if (!band.IsRectEmpty()) {
                EXPECT_TRUE(band.top == 0 && band.bottom < header.GetItemRect(column).bottom) << c.name;
            }
        }
    }
    header.ClearMergedCells();
    header.AddMergedCell(3, 1, L"Материал", 1);
    header.AddMergedCell(0, 1, L"Позиция", 1);
    header.SetSortArrow(kFile, true);
    SaveForReview(dialog, L"TreeListBands");
}

TEST_F(TreeList, ACaptionWrapsUnlessTheHeaderIsToldToKeepItToOneLine) {
    CSortHeaderCtrl& header = list.UseMergedHeader();
    list.SetFColumnText(kCount, L"Количество штук в группе");
    // The rows of the item that hold any of the caption's ink.
    const auto inkedRows = [&](int lines) {
        header.SetCaptionLines(lines);
        CBitmap picture({80, 60}, GetSysColor(COLOR_BTNFACE));
        CDC dc(picture);
        header.DrawItem({dc, {0, 0, 80, 60}, 0, kCount});
        int rows = 0;
        for (int y = 3; y < 57; ++y) {
            bool inked = false;
            for (int x = 3; x < 77 && !inked; ++x) inked = picture.GetPixel({x, y}) != GetSysColor(COLOR_BTNFACE);
            rows += inked ? 1 : 0;
        }
        return rows;
    };
    const int lineHeight = CFont().LineHeight();
    EXPECT_EQ(header.GetCaptionLines(), 2);
    EXPECT_GT(inkedRows(2), lineHeight);
    EXPECT_LE(inkedRows(1), lineHeight);
}

TEST_F(TreeList, TheHeaderMergesCaptionsAndSkipsWidthsOfOtherColumns) {
    CSortHeaderCtrl& header = list.UseMergedHeader();
    header.AddMergedCell(L"Кол", L"Сталь", L"Изделие", 20);
    header.AddMergedCell(kName, kName, L"Одна");
    EXPECT_EQ(header.GetBandRect(kFile), CRect(160, 0, 460, 20));
    EXPECT_TRUE(header.GetBandRect(kName).IsRectEmpty());

    os::ArchiveWriter saved;
    header.Serialize(saved);
    list.DeleteFColumn(-1);
    list.SetColumnWidth(kName, 50);
    header.Serialize(saved);
    list.SetColumnWidth(kName, 70);

    os::ArchiveReader reader(saved.Bytes());
    header.Serialize(reader);
    EXPECT_EQ(list.GetColumnWidth(kName), 70);
    header.Serialize(reader);
    EXPECT_EQ(list.GetColumnWidth(kName), 50);
}

}  // namespace
