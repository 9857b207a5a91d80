// The keyboard of a dialog: accelerators, Tab and Ctrl+Tab, the arrows, Enter, Esc and mnemonics.
#include <algorithm>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Dialog.h"

namespace {

// The controls the user can reach, those of shown pages too, in tab order.
void CollectControls(const CWnd& parent, std::vector<CWnd*>& controls) {
    for (CWnd* child : parent.GetChildren()) {
        if (!child->HasStyle(WS_VISIBLE) || !child->IsWindowEnabled()) continue;
        controls.push_back(child);
        CollectControls(*child, controls);
    }
}

std::vector<CWnd*> ReachableControls(const CWnd& dialog) {
    std::vector<CWnd*> controls;
    CollectControls(dialog, controls);
    return controls;
}

std::vector<CButton*> ReachableRadioGroup(const CButton& radio) {
    std::vector<CButton*> group = radio.GetRadioGroup();
    std::erase_if(group,
                  [](const CButton* button) { return !button->HasStyle(WS_VISIBLE) || !button->IsWindowEnabled(); });
    return group;
}

// Tab visits a radio group once: at its checked button, or else at its first.
bool IsTabStop(const CWnd* control) {
    if (!control->HasStyle(WS_TABSTOP)) return false;
    const auto* radio = dynamic_cast<const CButton*>(control);
    if (!radio || !radio->IsRadio()) return true;
    const std::vector<CButton*> group = ReachableRadioGroup(*radio);
    const auto checked = std::ranges::find_if(group, &CButton::GetCheck);
    return radio == (checked != group.end() ? *checked : group.front());
}

// The first tab stop after `from`, going round.
CWnd* TabStopAfter(std::vector<CWnd*> controls, const CWnd* from) {
    const auto place = std::ranges::find(controls, from);
    if (place != controls.end()) std::rotate(controls.begin(), place + 1, controls.end());
    const auto stop = std::ranges::find_if(controls, IsTabStop);
    return stop == controls.end() ? nullptr : *stop;
}

void FocusControl(CWnd* control) {
    if (!control) return;
    if (auto* edit = dynamic_cast<CEdit*>(control); edit && !edit->HasStyle(ES_MULTILINE)) edit->SetSel(0, -1);
    control->SetFocus();
}

void FocusAndClick(CButton& button) {
    const HWND handle = button.GetSafeHwnd();
    button.SetFocus();
    if (handle) button.UserClick();
}

bool MoveInRadioGroup(CWnd& focus, bool backwards) {
    auto* radio = dynamic_cast<CButton*>(&focus);
    if (!radio || !radio->IsRadio()) return false;
    const std::vector<CButton*> group = ReachableRadioGroup(*radio);
    if (group.empty()) return false;
    const size_t place = std::ranges::find(group, radio) - group.begin();
    FocusAndClick(*group[(place + (backwards ? group.size() - 1 : 1)) % group.size()]);
    return true;
}

bool PressEnter(CDialog& dialog, CWnd& focus) {
    if (focus.Kind() == WindowKind::Edit && focus.HasStyle(ES_MULTILINE | ES_WANTRETURN)) return false;
    if (auto* button = dynamic_cast<CButton*>(&focus); button && button->IsPushButton()) {
        button->UserClick();
        return true;
    }
    const CWnd* defaultButton = dialog.GetDlgItem(dialog.GetDefID());
    if (!defaultButton || defaultButton->IsWindowEnabled()) dialog.SendCommand(dialog.GetDefID());
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab go to the next or the former tab of the dialog's tab control, from wherever the keyboard
// is in the dialog or its pages; the tab control reads the keys itself. A dialog without one takes them as Tab.
bool StepTabs(const CDialog& dialog) {
    for (CWnd* control : ReachableControls(dialog)) {
        if (!EqualsNoCase(control->GetWindowClass(), CTabCtrl::kClassName)) continue;
        control->SendMessage(WM_KEYDOWN, VK_TAB);
        return true;
    }
    return false;
}

bool Navigate(CDialog& dialog, CWnd& focus, UINT key) {
    const UINT wanted = focus.OnGetDlgCode();
    if (wanted & DLGC_WANTALLKEYS) return false;
    switch (key) {
        case VK_TAB:
            if (IsKeyDown(VK_CONTROL) && StepTabs(dialog)) return true;
            if (wanted & DLGC_WANTTAB) return false;
            dialog.NextDlgCtrl(IsKeyDown(VK_SHIFT));
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: return !(wanted & DLGC_WANTARROWS) && MoveInRadioGroup(focus, key == VK_LEFT || key == VK_UP);
        case VK_RETURN: return PressEnter(dialog, focus);
        case VK_ESCAPE: dialog.SendCommand(IDCANCEL); return true;
        default: return false;
    }
}

// Key codes are Latin, so a Russian mnemonic is matched by the letter on the same key.
bool HasMnemonic(const CWnd& control, UINT key) {
    constexpr std::wstring_view kRussianOnKeysAToZ = L"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ";
    if (control.Kind() != WindowKind::Button && control.Kind() != WindowKind::Static) return false;
    const std::wstring caption = Replace(control.GetWindowText(), L"&&", L"");
    const int mark = Find(caption, L'&');
    if (mark < 0) return false;
    const wchar_t letter = ToUpper(CharAt(caption, mark + 1));
    const bool isLetterKey = key >= 'A' && key <= 'Z';
    return letter == static_cast<wchar_t>(key) || (isLetterKey && letter == kRussianOnKeysAToZ[key - 'A']);
}

// A button is clicked; a label or a frame passes the focus to the control after it.
bool PressMnemonic(const CDialog& dialog, UINT key) {
    const std::vector<CWnd*> controls = ReachableControls(dialog);
    const auto found =
        std::ranges::find_if(controls, [key](const CWnd* control) { return HasMnemonic(*control, key); });
    if (found == controls.end()) return false;
    if (auto* button = dynamic_cast<CButton*>(*found); button && button->GetButtonType() != BS_GROUPBOX) {
        FocusAndClick(*button);
    } else {
        FocusControl(TabStopAfter(controls, *found));
    }
    return true;
}

}  // namespace

void CDialog::GotoDlgCtrl(int id) {
    FocusControl(GetDlgItem(id));
}

void CDialog::NextDlgCtrl(bool backwards) {
    std::vector<CWnd*> controls = ReachableControls(*this);
    if (backwards) std::ranges::reverse(controls);
    FocusControl(TabStopAfter(std::move(controls), GetFocus()));
}

int CDialog::GetDefID() const {
    for (const CWnd* child : GetChildren()) {
        const auto* button = dynamic_cast<const CButton*>(child);
        if (button && button->GetButtonType() == BS_DEFPUSHBUTTON) return button->GetDlgCtrlID();
    }
    return IDOK;
}

void CDialog::AddAccelerator(UINT key, UINT modifiers, int command) {
    accelerators_.push_back({key, modifiers, command});
}

bool CDialog::TranslateAccelerator(UINT key) {
    const UINT modifiers = GetMouseFlags() & (MK_CONTROL | MK_SHIFT);
    for (const Accelerator& accelerator : accelerators_) {
        if (accelerator.key != key || accelerator.modifiers != modifiers) continue;
        SendCommand(accelerator.command);
        return true;
    }
    return false;
}

bool CDialog::PreTranslateMessage(const MSG& message) {
    const auto key = static_cast<UINT>(message.wParam);
    if (message.message == WM_KEYDOWN && TranslateAccelerator(key)) return true;
    // The keys of a page are its dialog's.
    if (GetParentDialog() || !message.hwnd) return false;
    if (message.message == WM_SYSKEYDOWN) return PressMnemonic(*this, key);
    return message.message == WM_KEYDOWN && Navigate(*this, *message.hwnd.Get(), key);
}

void CDialog::OnSetFocus(CWnd* previous) {
    // From a control that was hidden or disabled the focus comes to rest here, until the user presses Tab.
    if (!IsChild(previous)) NextDlgCtrl();
}
