#include "Tabulon/Databases/DialogDimension.h"

#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

enum Control { kFirstValue = 233, kFirstLabel = 236 };
constexpr int kRowCount = 3;

using namespace ui;
Element ValueRow(int row, std::wstring_view label) {
    return Row{Label(label).Id(kFirstLabel + row).Chars(18), Edit(kFirstValue + row).Grow()};
}

const DialogTemplate kTemplate{206, L"Размеры",
                               Column{ValueRow(0, L"Параметр1"), ValueRow(1, L"Параметр2"), ValueRow(2, L"Параметр3"),
                                      Row{Stretch(), DefaultButton(IDOK, L"OK")}},
                               WS_THICKFRAME};

}  // namespace

CDialogDimension::CDialogDimension(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDialogDimension::DoDataExchange(CDataExchange& dx) {
    for (int row = 0; row < kRowCount; ++row) DDX_Text(dx, kFirstValue + row, values[row]);
}

bool CDialogDimension::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!caption.empty()) SetWindowText(caption);
    const int buttonBottom = Item(IDOK).GetRectInParent().bottom;
    std::wstring rest = labels;
    for (int row = 0; row < kRowCount; ++row) {
        ShowDlgItem({kFirstLabel + row, kFirstValue + row}, !rest.empty());
        const bool isLast = row == kRowCount - 1 || Find(rest, L'|') <= 0;
        SetDlgItemText(kFirstLabel + row, isLast ? rest : SplitAtBar(rest, false));
        rest = isLast ? L"" : SplitAtBar(rest, true);
    }
    // The button moves up under the last row shown; the window loses the height of the rows hidden.
    const CRect rect = GetWindowRect();
    SetWindowSize({rect.Width(), rect.Height() - (buttonBottom - Item(IDOK).GetRectInParent().bottom)});
    if (extraWidth != 0) ApplyExtraWidth(extraWidth);
    return true;
}

// The edits and the button follow the window.
void CDialogDimension::ApplyExtraWidth(int width) {
    const CRect rect = GetWindowRect();
    SetWindowSize({rect.Width() + width, rect.Height()});
}

}  // namespace tabulon
