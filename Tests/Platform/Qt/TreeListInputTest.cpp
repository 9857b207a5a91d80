// A control that paints itself and opens the toolkit's widgets as its editors, with a real keyboard and mouse.
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Tests/Platform/Qt/DesktopTest.h"

namespace {

class RealTreeList : public DesktopTest, public UnderEachWindowManager {};

TEST_P(RealTreeList, CellsAreEditedInPlace) {
    const DialogTemplate form(1, L"Список", ui::Column{ui::Control<CFListCtrl>(270), ui::OkCancel()});
    CDialog dialog(form);
    dialog.Create();
    auto& list = dialog.Item<CFListCtrl>(270);
    const int steel = list.AddControlProfile(FLCP_LIST | FLCP_BUTTON);
    list.GetProfile(steel).items = {{L"С245", 245}, {L"С345", 345}};
    list.InsertFColumn(-1, L"Кол", 70, LVCFMT_LEFT, list.AddControlProfile(FLCP_EDIT));
    list.InsertFColumn(-1, L"Сталь", 70, LVCFMT_LEFT, steel);
    list.SetRowSelect(false);
    const POSITION first = list.InsertFRow(kRootRow, FLIP_LAST, L"1");
    const POSITION second = list.InsertFRow(kRootRow, FLIP_LAST);
    list.SetFItemText(first, 1, L"С245");
    dialog.ShowWindow(SW_SHOW);

    const auto window = [&]() -> const CWnd& { return list; };
    MouseAt(window, "click --repeat 2 --delay 30 1", list.GetFRect(first, 0, FLRC_FITEM_TEXT).CenterPoint());
    Expect([&] { return list.GetEditor() != nullptr; });
    // The digits go in after the "1" that the cell already holds: it reads 123, Home and Delete
    // take the 1 off, and Tab stores 23 and goes on to the next column.
    Xdo("key 2 3 Home Delete Tab");
    Expect([&] { return list.GetFItemText(first, 0) == L"23"; });
    ExpectToolkitWindow();
    // The cell starts at С245, so one Down reaches С345, and that item's number, 345, becomes the
    // cell's data.
    Xdo("key Down Tab");
    Expect([&] { return list.GetFItemData(first, 1) == 345; });
    // Tab has gone on to the first cell of the second row. Escape drops the 9, the next digits
    // start afresh and Return stores 45, with the keyboard back in the list itself.
    Xdo("key 9 Escape 4 5 Return");
    Expect([&] { return list.GetFItemText(second, 0) == L"45" && list.HasFocus(); });
    Play();
}

// Texts cut by a narrow column are read in full once the user drags the edge of its header, or double-clicks it.
TEST_P(RealTreeList, AColumnIsWidenedByDraggingTheEdgeOfItsHeader) {
    const DialogTemplate form(1, L"Список", ui::Column{ui::Control<CFListCtrl>(270).Size(400, 150), ui::OkCancel()});
    CDialog dialog(form);
    dialog.Create();
    auto& list = dialog.Item<CFListCtrl>(270);
    list.InsertFColumn(-1, L"Класс", 70);
    list.InsertFColumn(-1, L"ГОСТ", 70);
    list.SetFItemText(list.InsertFRow(kRootRow, FLIP_LAST, L"Двутавр колонный"), 1, L"ГОСТ Р 57837-2017");
    dialog.ShowWindow(SW_SHOW);

    const auto header = [&]() -> const CWnd& { return list.GetHeaderCtrl(); };
    const CRect first = list.GetHeaderCtrl().GetItemRect(0);
    // Takes the edge one pixel inside the first column and pulls it 30 + 30 = 60 pixels, so the
    // width goes from 70 to about 130; the check allows 10 either way.
    MouseAt(header,
            "mousedown 1 sleep 0.1 mousemove_relative 30 0 sleep 0.1 mousemove_relative 30 0 sleep 0.1 mouseup 1",
            CPoint(first.right - 1, first.CenterPoint().y));
    Expect([&] { return list.GetColumnWidth(0) >= 120 && list.GetColumnWidth(0) <= 140; });
    Expect([&] { return list.GetColumnWidth(1) == 70; });
    // A double click on the edge fits the column to its longest text.
    Then([&] {
        // Read inside the step, since the drag has by then moved this column about 60 pixels to
        // the right; a rectangle taken before it would miss the edge.
        const CRect second = list.GetHeaderCtrl().GetItemRect(1);
        MoveMouse(list.GetHeaderCtrl(), CPoint(second.right - 1, second.CenterPoint().y),
                  "click --repeat 2 --delay 30 1");
    });
    Expect([&] { return list.GetColumnWidth(1) > 100; });
    Play();
}

// Tests written with TEST_P run only for the parameters that an instantiation gives them.
RUN_UNDER_EACH_WINDOW_MANAGER(RealTreeList);

}  // namespace
