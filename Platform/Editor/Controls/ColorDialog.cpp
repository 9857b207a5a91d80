/*
 * Lets the user choose a colour index from a painted palette, by typing a number, or with the
 * ByLayer and ByBlock buttons. The number field ties these together: a click on the grid or a
 * button writes into it, and its change handler marks the cell and repaints the grid. The dialog's
 * index is exchanged with that field alone, and it reaches the caller only after OK. Painting
 * takes its colours from the same index lookup that is offered to other controls.
 */
#include "Platform/Editor/Controls/ColorDialog.h"

#include "Platform/Database/Color.h"
#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Windows/DataExchange.h"
#include "Platform/Windows/Dialog.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/DeviceContext.h"

namespace {

enum Control { kPalette = 100, kIndex = 101, kByLayer = 102, kByBlock = 103 };

// The indexes 10 to 249 are 24 hues in 10 shades. The nine basic colours and the six greys make a last row.
constexpr int kCell = 18;
constexpr int kHues = 24;
constexpr int kShades = 10;
constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;
constexpr int kLastColor = 255;

// Maps an index from 1 to 255 to its cell. Index 10 is column 0, row 0, and 249 is column 23, row
// 9. The last row is 11, so row 10 stays empty as a gap: index 1 stands there in column 0, and the
// greys 250 to 255 fill columns 18 to 23.
CRect CellOf(int colorIndex) {
    CPoint cell{(colorIndex - kFirstHue) / kShades, colorIndex % kShades};
    if (colorIndex < kFirstHue) cell = {colorIndex - 1, kShades + 1};
    if (colorIndex >= kFirstGrey) cell = {kHues - 1 - (kLastColor - colorIndex), kShades + 1};
    // A cell is 17 pixels wide on a step of 18, which leaves a thin line between neighbours.
    return {CPoint(cell.x * kCell, cell.y * kCell), CSize(kCell - 1, kCell - 1)};
}

class PaletteGrid : public CWnd {
public:
    // A number without a cell, such as 0, simply marks nothing.
    int selected = 0;

protected:
    void OnPaint(CDC& dc) override {
        dc.FillRect(GetClientRect(), GetSysColor(COLOR_BTNFACE));
        for (int colorIndex = 1; colorIndex <= kLastColor; ++colorIndex) {
            const CRect cell = CellOf(colorIndex);
            dc.FillRect(cell, IndexColor(colorIndex));
            if (colorIndex != selected) continue;
            dc.FrameRect(cell, RGB(0, 0, 0));
            // A white frame inside a black one keeps the mark visible on dark and light colours
            // alike.
            dc.FrameRect({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, RGB(255, 255, 255));
        }
    }

    void OnLButtonDown(UINT, CPoint point) override {
        for (int colorIndex = 1; colorIndex <= kLastColor; ++colorIndex) {
            // A click between the cells leaves the selection as it was; the parent is notified
            // even so and writes the same number again.
            if (CellOf(colorIndex).PtInRect(point)) selected = colorIndex;
        }
        NotifyParent(BN_CLICKED);
    }
};

using namespace ui;
const DialogTemplate kTemplate{
    1, L"Выбор цвета",
    Column{
        Custom(kPalette, kHues* kCell, (kShades + 2) * kCell),
        Row{L"Номер цвета", Edit(kIndex), Stretch(), Button(kByLayer, L"ПоСлою"), Button(kByBlock, L"ПоБлоку")},
        OkCancel(),
    }};

class ColorDialog : public CDialog {
public:
    ColorDialog(int current, bool allowByLayer) : CDialog(kTemplate), index(current), allowByLayer_(allowByLayer) {
        OnClick(kPalette, [this] { SetDlgItemInt(kIndex, grid_.selected); });
        OnClick(kByLayer, [this] { SetDlgItemInt(kIndex, kColorByLayer); });
        OnClick(kByBlock, [this] { SetDlgItemInt(kIndex, kColorByBlock); });
        // Runs for typed numbers and for those written by the handlers above, so the grid needs no
        // other update.
        OnChange(kIndex, [this] {
            grid_.selected = GetDlgItemInt(kIndex);
            grid_.Invalidate();
        });
    }

    int index;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Control(dx, kPalette, grid_);
        DDX_Text(dx, kIndex, index);
        // Without ByLayer only 1 to 255 pass. The disabled buttons do not stop someone from typing
        // the number, so the range is tested here as well.
        DDV_MinMax(dx, kIndex, index, allowByLayer_ ? kColorByBlock : 1, allowByLayer_ ? kColorByLayer : kLastColor);
    }

    bool OnInitDialog() override {
        // Set before the base class fills the controls, so the current colour is marked from the
        // start.
        grid_.selected = index;
        EnableDlgItem({kByLayer, kByBlock}, allowByLayer_);
        return CDialog::OnInitDialog();
    }

private:
    bool allowByLayer_;
    PaletteGrid grid_;
};

}  // namespace

std::optional<int> gcedSetColorDialog(int current, bool allowByLayer) {
    ColorDialog dialog(current, allowByLayer);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.index;
}

COLORREF IndexColor(int colorIndex) {
    const std::uint32_t rgb = PaletteColor(colorIndex);
    // The palette value has red in the high byte, while a COLORREF has it in the low one: 0xFF8000
    // is taken apart into 255, 128 and 0 and becomes 0x0080FF.
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}
