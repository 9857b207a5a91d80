/*
 * Lays out a dialog from kTemplate and fills in at run time what the template leaves out: list
 * columns and rows, colour swatches, a spin range, a picture, progress and check states. OnCommand
 * appends the id and code of each command it gets to reports_ before the base class handles it.
 * Reported looks a pair up there and removes it, so its answer depends on what was asked before.
 */
#include "Tests/Platform/Qt/SampleDialog.h"

#include "Platform/Windows/Controls/ProgressBar.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Controls/Static.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"
#include "Platform/Windows/PictureResources.h"

namespace {

using namespace ui;
using enum SampleDialog::Control;

// clang-format off
const DialogTemplate kTemplate{1, L"Образец", Column{
    Row{Group{L"Значения",
            Row{L"&Отметка", Edit(kLevel).Grow(), Button(kBrowse, L"...")},
            Row{L"Количество", Edit(kCount), Spin(kSpin).Style(UDS_SETBUDDYINT), L"шт."},
            Row{L"Слой", Combo(kLayer).Items({L"Оси", L"Размеры", L"Стены"})},
            Row{L"Цвет", DropList(kColor).Items({L"Красный", L"Синий"})},
            Row{L"Итог", Edit(kResult).ReadOnly().Text(L"⌀12 A500")}},
        Group{L"Вид",
            Check(kFromBase, L"От базового уровня"),
            Check3(kMixed, L"Показывать знак \"+\" у положительных отметок").Wrap(170),
            Row{Radio(kLeft, L"Влево"), Radio(kRight, L"Вправо").Disabled()},
            Row{Picture(kPicture, 64, 32), Check(kPushLike, L"Зажата").Style(BS_PUSHLIKE)}}},
    Row{ListBox(kNames).Items({L"Балка", L"Колонна", L"Плита"}), ui::Control<NumberList>(kRows).Size(260, 130)},
    Label(L"Длинное пояснение переносится по словам и никогда не обрезается краем окна.").Wrap(300),
    Edit(kNotes).Lines(3).Style(ES_WANTRETURN),
    Progress(kProgress),
    Line(),
    OkCancel()}, WS_THICKFRAME};
// clang-format on

}  // namespace

void NumberList::DrawItem(const DRAWITEMSTRUCT& item) {
    for (int column = 0; column < GetColumnCount(); ++column) {
        CRect cell = GetSubItemRect(item.itemID, column);
        cell.DeflateRect(4, 0);
        if (column == 0) {
            // The tick follows the row's index, not the number shown: index 0 shows 1 unticked,
            // index 1 shows 2 ticked.
            item.dc.DrawFrameControl({CPoint{cell.left, cell.top + 2}, CSize{13, 13}}, FrameControl::kCheckBox,
                                     DFCS_FLAT | (item.itemID % 2 ? DFCS_CHECKED : 0u));
        }
        // Drawn to the right, though the columns are inserted as left-aligned, which keeps a short
        // number clear of the box in column 0.
        item.dc.DrawText(std::to_wstring(item.itemData), cell, DT_RIGHT | DT_VCENTER);
    }
}

SampleDialog::SampleDialog() : CDialog(kTemplate) {}

bool SampleDialog::Reported(int id, int code) {
    // Erases all equal pairs at once: a code sent three times gives true on the first call and
    // false on the next. Other pairs stay.
    return std::erase(reports_, std::pair{id, code}) > 0;
}

bool SampleDialog::OnInitDialog() {
    auto& rows = Item<NumberList>(kRows);
    rows.SetExtendedStyle(LVS_EX_GRIDLINES);
    for (const wchar_t* caption : {L"Поз.", L"Наименование", L"Масса"})
        rows.InsertColumn(-1, caption, LVCFMT_LEFT, 110);
    for (int line = 0; line < 50; ++line) rows.InsertItem(line, line + 1);

    auto& colors = Item<CComboBox>(kColor);
    // Swatch indices follow the order of the items in kTemplate: 0 is red, 1 is blue.
    colors.SetItemSwatch(0, RGB(255, 0, 0));
    colors.SetItemSwatch(1, RGB(0, 0, 255));
    colors.SetCurSel(0);
    Item<CSpinButtonCtrl>(kSpin).SetRange(0, 10);
    Item<CStatic>(kPicture).SetBitmap(LoadPicture(kPictureNumber));
    Item<CProgressCtrl>(kProgress).SetPos(40);
    // 2 is the indeterminate state, which needs the three-state box made by Check3.
    CheckDlgButton(kMixed, 2);
    CheckDlgButton(kPushLike, 1);
    return CDialog::OnInitDialog();
}

bool SampleDialog::OnCommand(int id, int code, CWnd* control) {
    reports_.emplace_back(id, code);
    return CDialog::OnCommand(id, code, control);
}
