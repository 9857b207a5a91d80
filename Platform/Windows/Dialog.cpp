// The life of a dialog and the calls on its controls. Its keyboard is in DialogKeys.cpp.
#include "Platform/Windows/Dialog.h"

#include <algorithm>
#include <utility>

#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/ItemList.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Layout/LayoutNode.h"
#include "Platform/Windows/MessageLoop.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/WindowRecord.h"

namespace {

// What DoModal returns when the object already has a window, or when creation fails before
// EndDialog has set a result.
constexpr int kNotCreated = -1;

// Destroys the window of a modal dialog however its run ends.
class ModalScope {
public:
    ModalScope() = default;
    ModalScope(const ModalScope&) = delete;
    ~ModalScope() {
        std::erase(Desktop().modalDialogs, dialog_);
        // Get gives null once the window is gone, so a dialog destroyed by its own handler is not
        // destroyed twice.
        if (CWnd* dialog = dialog_.Get()) dialog->DestroyWindow();
    }

    void Enter(HWND dialog) { Desktop().modalDialogs.push_back(dialog_ = dialog); }

private:
    HWND dialog_;
};

// Keeps what the controls report from a dialog while it exchanges data.
class ExchangeScope {
public:
    explicit ExchangeScope(WindowRecord& dialog)
        : dialog_(dialog.handle), wasExchanging_(std::exchange(dialog.exchangingData, true)) {}
    ExchangeScope(const ExchangeScope&) = delete;
    ~ExchangeScope() {
        // The exchange may have destroyed the dialog, so its record is looked up again instead of
        // being kept as a reference.
        if (WindowRecord* dialog = WindowRecord::Find(dialog_)) dialog->exchangingData = wasExchanging_;
    }

private:
    HWND dialog_;
    // An UpdateData called from within another puts back true, and the flag stays set until the
    // outer one ends.
    bool wasExchanging_;
};

CWnd& CreateControl(const ui::PlacedControl& placed, CWnd& dialog) {
    const ui::LayoutNode& node = *placed.node;
    CWnd& control =
        *CWnd::CreateOwned(node.factory(), placed.style, placed.rect, &dialog, node.id, node.text, node.exStyle);
    control.SetToolTip(node.tip);
    // The cast is unchecked: a node with the role kChoice must have a factory that makes a
    // CButton.
    if (node.role == ui::Role::kChoice) static_cast<CButton&>(control).SetRadioGroupNumber(placed.radioGroup);
    for (const std::wstring& item : node.items) {
        if (auto* list = dynamic_cast<CItemList*>(&control)) list->AddString(item);
    }
    return control;
}

}  // namespace

CDialog::CDialog(TemplateRef dialogTemplate, CWnd* parent)
    : template_(dialogTemplate), parent_(parent ? parent->GetSafeHwnd() : HWND()) {}

int CDialog::DoModal() {
    if (IsWindow()) return kNotCreated;
    // Any handler may delete this object, so from here on it is touched only while its window exists.
    const auto result = std::make_shared<std::optional<int>>();
    // The member is only a weak reference, so IsModal turns false by itself when DoModal returns
    // and drops the result.
    modalResult_ = result;
    CWnd* owner = parent_ ? parent_.Get() : GetBlockingDialog();
    // If OnInitDialog ends the dialog and also destroys its window, creation fails, yet the value
    // given to EndDialog is still returned.
    if (!CreateFromTemplate(WS_POPUP | WS_CAPTION, ChooseOwner(owner), false)) return result->value_or(kNotCreated);

    const HWND handle = GetSafeHwnd();
    // Two things end the wait: a result from EndDialog, or the loss of the window. Neither test
    // reads a member, since the object may be gone by then.
    const auto ended = [&] { return result->has_value() || !handle; };
    ModalScope scope;
    scope.Enter(handle);
    ReleaseCapture();
    // A dialog that called EndDialog from OnInitDialog is never put on the screen.
    if (!ended()) ShowWindow(SW_SHOW);
    // When the input ends, the dialog gets an ordinary Cancel command, so its own handler can
    // still run. If that sets no result, IDCANCEL is returned below.
    if (!RunUntil(ended)) SendTo(handle, WM_COMMAND, PackCommand(IDCANCEL, BN_CLICKED));
    return result->value_or(IDCANCEL);
}

bool CDialog::Create(CWnd* parent) {
    return CreateFromTemplate(WS_POPUP | WS_CAPTION, ChooseOwner(parent), false);
}

bool CDialog::CreatePage(CWnd& parent) {
    return CreateFromTemplate(WS_CHILD, &parent, false);
}

bool CDialog::CreateHidden() {
    return CreateFromTemplate(WS_POPUP | WS_CAPTION, nullptr, true);
}

CWnd* CDialog::ChooseOwner(CWnd* parent) const {
    // A parent passed in wins if it has a window, then the one given to the constructor, then the
    // main window.
    if (parent && parent->IsWindow()) return parent;
    return parent_ ? parent_.Get() : GetMainWindow();
}

bool CDialog::CreateFromTemplate(UINT style, CWnd* parent, bool neverShown) {
    const DialogTemplate* dialogTemplate = template_.Find();
    if (!dialogTemplate || IsWindow()) return false;
    // A page does not take the template's style for its window; ArrangeControls reads it from the
    // template, so a resizable page is still laid out.
    if (!(style & WS_CHILD)) style |= dialogTemplate->Style();
    // The object may have had a window before. Old handles would be paired with the new controls,
    // and while the list is empty a size message during creation arranges nothing.
    templateControls_.clear();
    const CRect rect(CPoint(), dialogTemplate->NaturalSize());
    if (!CWnd::Create(style, rect, parent, 0, dialogTemplate->Caption())) return false;
    // Set before OnInitDialog, whose code may already try to show the window.
    WindowRecord::Of(*this)->neverShown = neverShown;
    CreateControls(*dialogTemplate);
    ArrangeControls(GetClientRect().Size());
    CenterWindow();

    // OnInitDialog may destroy the window or delete the object, so what follows relies on this
    // local handle.
    const HWND handle = GetSafeHwnd();
    try {
        OnInitDialog();
    } catch (...) {
        if (handle) DestroyWindow();
        throw;
    }
    return static_cast<bool>(handle);
}

void CDialog::CreateControls(const DialogTemplate& dialogTemplate) {
    // The handles are stored in the order of Controls(), because ArrangeControls matches the two
    // lists by index.
    for (const ui::PlacedControl& placed : dialogTemplate.Controls()) {
        templateControls_.push_back(CreateControl(placed, *this).GetSafeHwnd());
    }
}

void CDialog::EndDialog(int result) {
    // The lock succeeds only while DoModal is running. The result is just stored here; DoModal
    // destroys the window after its loop has seen it. A later call before that replaces the value.
    if (const auto modalResult = modalResult_.lock()) {
        *modalResult = result;
    } else {
        ShowWindow(SW_HIDE);
    }
}

CDialog* CDialog::GetParentDialog() const {
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (auto* dialog = dynamic_cast<CDialog*>(parent)) return dialog;
    }
    return nullptr;
}

bool CDialog::UpdateData(bool save) {
    if (!IsWindow()) return true;
    const HWND handle = GetSafeHwnd();
    CDataExchange exchange(*this, save);
    {
        // The inner block ends this scope before the message box and the change of focus, so the
        // controls report to the dialog again by then.
        const ExchangeScope scope(*WindowRecord::Of(*this));
        DoDataExchange(exchange);
    }
    if (!exchange.Failed()) return true;
    MessageBox(exchange.Message(), MB_ICONWARNING);
    // The window may have gone while the message was open.
    if (handle) GotoDlgCtrl(exchange.FailedId());
    return false;
}

int CDialog::GetDlgItemInt(int id) const {
    const int64_t number = ToInt64(GetDlgItemText(id));
    // Text such as 3000000000 fits 64 bits but not an int, and gives 0 instead of a wrapped
    // number.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

void CDialog::SetDlgItemInt(int id, int value) {
    SetDlgItemText(id, std::to_wstring(value));
}

int CDialog::IsDlgButtonChecked(int id) const {
    return Item<CButton>(id).GetCheck();
}

void CDialog::CheckDlgButton(int id, int state) {
    Item<CButton>(id).SetCheck(state);
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkedId) {
    for (CWnd* child : GetChildren()) {
        const int id = child->GetDlgCtrlID();
        auto* button = dynamic_cast<CButton*>(child);
        // With 101 to 103 and 102 to be checked, 101 and 103 are cleared here and 102 is set after
        // the loop. Only direct children are visited.
        if (button && id >= firstId && id <= lastId && id != checkedId) button->SetCheck(BST_UNCHECKED);
    }
    CheckDlgButton(checkedId, BST_CHECKED);
}

void CDialog::EnableDlgItem(const Ids& ids, bool enable) {
    for (int id : ids.values) Item(id).EnableWindow(enable);
}

void CDialog::ShowDlgItem(const Ids& ids, bool show) {
    for (int id : ids.values) Item(id).SetVisible(show);
}

void CDialog::SetDlgItemReadOnly(const Ids& ids, bool readOnly) {
    for (int id : ids.values) Item<CEdit>(id).SetReadOnly(readOnly);
}

CSize CDialog::GetMinimumSize() const {
    const DialogTemplate* dialogTemplate = template_.Find();
    return dialogTemplate ? dialogTemplate->NaturalSize() : CSize();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A refused value leaves the dialog open.
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(int id, int code, CWnd* control) {
    // A handler bound to IDOK or IDCANCEL comes first; OnOK and OnCancel are the fallback.
    if (CWnd::OnCommand(id, code, control)) return true;
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL)) return false;
    id == IDOK ? OnOK() : OnCancel();
    return true;
}

void CDialog::OnClose() {
    // Sent as a command, so a handler bound to IDCANCEL sees the close box too.
    SendCommand(IDCANCEL);
}

void CDialog::OnSize(CSize size) {
    ArrangeControls(size);
}

void CDialog::OnChildShown(CWnd& child) {
    if (std::ranges::count(templateControls_, child.GetSafeHwnd()) != 0) ArrangeControls(GetClientRect().Size());
}

// Only a resizable template is laid out again, and then the controls it hides leave no empty band.
void CDialog::ArrangeControls(CSize size) {
    const DialogTemplate* dialogTemplate = template_.Find();
    if (!dialogTemplate || !(dialogTemplate->Style() & WS_THICKFRAME)) return;
    // Handles and placements are paired by index, so nothing moves until every control exists:
    // with 5 of 12 created, the call returns here.
    if (templateControls_.empty() || templateControls_.size() != dialogTemplate->Controls().size()) return;
    std::vector<bool> shown;
    for (const HWND handle : templateControls_) {
        // A control the dialog has destroyed may have left its place to one of its own.
        const CWnd* control = handle.Get();
        // A destroyed control counts as shown, which keeps its place reserved.
        shown.push_back(!control || control->HasStyle(WS_VISIBLE));
    }
    const std::vector<ui::PlacedControl> placed = dialogTemplate->Arrange(size, shown);
    for (size_t i = 0; i < templateControls_.size(); ++i) {
        if (CWnd* control = templateControls_[i].Get()) control->MoveWindow(placed[i].rect);
    }
}

void CDialog::OnLButtonDblClk(UINT, CPoint) {
    if (CWnd* topLevel = GetTopLevel()) topLevel->SendMessage(WM_NCLBUTTONDBLCLK);
}
