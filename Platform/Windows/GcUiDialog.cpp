/*
 * Moves a dialog's placement between the registry and the screen, and takes a chain of owned
 * dialogs off the screen while the user works in the drawing. Placement is applied at the end of
 * initialisation and written back on WM_DESTROY, provided the dialog was shown in between. Hiding
 * and showing share one list of window handles, filled outermost first and emptied when the
 * dialogs return.
 */
#include "Platform/Windows/GcUiDialog.h"

#include <algorithm>

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Registry.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"

namespace {

// The values are "left,top,width,height".
constexpr std::wstring_view kPlacementKey = L"Software\\Quorin\\Dialogs";

}  // namespace

// A nested call finds the dialogs already hidden and adds none; the first CompleteEditorCommand
// then brings them all back, and a later one finds the list empty.
void CGcUiDialog::BeginEditorCommand() {
    std::vector<HWND> dialogs;
    for (const CWnd* window = GetTopLevel(); window && window != GetMainWindow(); window = window->GetOwner()) {
        if (window->IsWindowVisible()) dialogs.push_back(window->GetSafeHwnd());
    }
    // The outermost first, so that none is activated in passing.
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
        hiddenForEditor_.push_back(*dialog);
        if (CWnd* window = dialog->Get()) window->ShowWindow(SW_HIDE);
    }
    if (CWnd* main = GetMainWindow(); main && !dialogs.empty()) SetActiveWindow(*main);
}

void CGcUiDialog::CompleteEditorCommand() {
    const std::vector<HWND> dialogs = std::exchange(hiddenForEditor_, {});
    for (HWND dialog : dialogs) {
        // A handle that no longer yields a window is skipped. Only the innermost dialog, last in
        // the list, is activated.
        if (CWnd* window = dialog.Get()) window->ShowWindow(dialog == dialogs.back() ? SW_SHOW : SW_SHOWNOACTIVATE);
    }
}

bool CGcUiDialog::OnInitDialog() {
    wasShown_ = false;
    const bool result = CDialog::OnInitDialog();
    RestorePlacement();
    return result;
}

LRESULT CGcUiDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Here rather than in the handlers, which derived dialogs override.
    if (message == WM_SHOWWINDOW) wasShown_ = true;
    if (message == WM_DESTROY && wasShown_) SavePlacement();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CGcUiDialog::RestorePlacement() {
    if (persistenceName_.empty() || GetParent()) return;
    const std::vector<std::wstring> saved =
        Split(os::ReadRegistry(kPlacementKey, persistenceName_).value_or(L""), L',');
    if (saved.size() != 4) return;

    const CRect screen = GetScreenRect();
    CSize size = GetWindowRect().Size();
    if (HasStyle(WS_THICKFRAME)) {
        // The minimum is applied last and so wins: with a minimum of 400 and a screen 1280 wide, a
        // saved 1600 becomes 1280 and a saved 200 becomes 400.
        size.cx = std::max(GetMinimumSize().cx, std::min(ToInt(saved[2]), screen.Width()));
        size.cy = std::max(GetMinimumSize().cy, std::min(ToInt(saved[3]), screen.Height()));
    }
    // The screen may have become smaller since the place was saved.
    MoveWindow(FitOnScreen({CPoint{ToInt(saved[0]), ToInt(saved[1])}, size}));
}

void CGcUiDialog::SavePlacement() const {
    if (persistenceName_.empty() || GetParent()) return;
    const CRect rect = GetWindowRect();
    os::WriteRegistry(kPlacementKey, persistenceName_,
                      Format(L"%d,%d,%d,%d", rect.left, rect.top, rect.Width(), rect.Height()));
}
