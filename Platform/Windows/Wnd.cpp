// The life of a window, its place in the tree, and its text and look.
#include "Platform/Windows/Wnd.h"

#include <algorithm>

#include "Platform/Windows/WindowRecord.h"

CWnd::~CWnd() {
    WindowRecord* window = std::exchange(window_, nullptr);
    if (!window) return;
    if (window->creator != this) {
        window->object = window->creator;
        return;
    }
    window->creator = nullptr;
    if (window->object == this) window->object = nullptr;
    window->Destroy();
}

bool CWnd::Create(UINT style, const CRect& rect, CWnd* parent, int id, std::wstring_view text, UINT exStyle) {
    if (window_) return false;
    PreCreateWindow(style, exStyle);
    WindowRecord* parentWindow = parent ? parent->window_ : nullptr;
    const bool isChild = (style & WS_CHILD) != 0;
    if (isChild && (!parentWindow || parentWindow->destroying)) return false;

    WindowRecord& window = WindowRecord::Add(*this, isChild ? parentWindow : nullptr);
    if (!isChild && parentWindow) window.owner = parentWindow->TopLevel().handle;
    window.id = id;
    // A top-level window is shown, and so activated, only once it is complete.
    window.style = isChild ? style : style & ~WS_VISIBLE;
    window.exStyle = exStyle;
    window.rect = rect;
    window.text = text;

    const HWND handle = window.handle;
    PreSubclassWindow();
    SendTo(handle, WM_CREATE);
    SendTo(handle, WM_SIZE, 0, PackPoint({rect.Width(), rect.Height()}));
    if (!isChild && (style & WS_VISIBLE) && handle) ShowWindow(SW_SHOW);
    return static_cast<bool>(handle);
}

CWnd* CWnd::CreateOwned(std::unique_ptr<CWnd> object, UINT style, const CRect& rect, CWnd* parent, int id,
                        std::wstring_view text, UINT exStyle) {
    CWnd* created = object.get();
    if (!created->Create(style, rect, parent, id, text, exStyle)) return nullptr;
    created->window_->ownedCreator = std::move(object);
    return created;
}

void CWnd::DestroyWindow() {
    if (window_) window_->Destroy();
}

bool CWnd::SubclassDlgItem(int id, CWnd& parent) {
    CWnd* control = parent.GetDlgItem(id);
    return control && SubclassWindow(*control);
}

bool CWnd::SubclassWindow(CWnd& control) {
    WindowRecord* window = control.window_;
    if (window_ || !window || window->object != window->creator) return false;
    window_ = window;
    window->object = this;
    Invalidate();
    PreSubclassWindow();
    return true;
}

bool CWnd::UnsubclassWindow() {
    if (!window_ || window_->object != this || window_->creator == this) return false;
    window_->object = window_->creator;
    window_->needsPaint = true;
    window_ = nullptr;
    return true;
}

HWND CWnd::GetSafeHwnd() const {
    return window_ ? window_->handle : HWND();
}

std::wstring_view CWnd::GetWindowClass() const {
    return window_ && window_->creator ? window_->creator->GetClassName() : std::wstring_view();
}

std::wstring_view CWnd::GetClassName() const {
    switch (Kind()) {
        case WindowKind::Dialog: return L"#32770";
        case WindowKind::Static: return L"Static";
        case WindowKind::Button: return L"Button";
        case WindowKind::Edit: return L"Edit";
        case WindowKind::ListBox: return L"ListBox";
        case WindowKind::ComboBox: return L"ComboBox";
        case WindowKind::Spin: return L"msctls_updown32";
        case WindowKind::Progress: return L"msctls_progress32";
        case WindowKind::TreeView: return L"SysTreeView32";
        case WindowKind::RichEdit: return L"RichEdit20W";
        case WindowKind::Custom: break;
    }
    return {};
}

CWnd* CWnd::GetParent() const {
    return window_ && window_->parent ? window_->parent->object : nullptr;
}

CWnd* CWnd::GetOwner() const {
    return window_ ? window_->owner.Get() : nullptr;
}

CWnd* CWnd::GetTopLevel() const {
    return window_ ? window_->TopLevel().object : nullptr;
}

std::vector<CWnd*> CWnd::GetChildren() const {
    std::vector<CWnd*> children;
    if (!window_) return children;
    children.reserve(window_->children.size());
    for (const WindowRecord* child : window_->children) {
        if (child->object) children.push_back(child->object);
    }
    return children;
}

bool CWnd::IsChild(const CWnd* descendant) const {
    return window_ && descendant && descendant->window_ != window_ && window_->Contains(descendant->window_);
}

void CWnd::SetParent(CWnd& parent) {
    if (!window_ || !parent.window_ || window_->Contains(parent.window_)) return;
    window_->Unlink();
    window_->parent = parent.window_;
    parent.window_->children.push_back(window_);
    window_->owner = HWND();
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZE, WS_CHILD);
    if (Desktop().active == window_->handle) ActivateNextWindow();
}

void CWnd::PlaceAfter(const CWnd& sibling) {
    const WindowRecord* before = sibling.window_;
    if (!window_ || !window_->parent || !before || before == window_ || before->parent != window_->parent) return;
    std::vector<WindowRecord*>& siblings = window_->parent->children;
    std::erase(siblings, window_);
    siblings.insert(std::find(siblings.begin(), siblings.end(), before) + 1, window_);
}

int CWnd::GetDlgCtrlID() const {
    return window_ ? window_->id : 0;
}

CWnd* CWnd::GetDlgItem(int id) const {
    if (!window_) return nullptr;
    for (const WindowRecord* child : window_->children) {
        if (child->id == id) return child->object;
    }
    return nullptr;
}

const std::wstring& CWnd::GetWindowText() const {
    static const std::wstring kNone;
    return window_ ? window_->text : kNone;
}

void CWnd::SetWindowText(std::wstring_view text) {
    if (!window_ || !window_->object) return;
    StoreWindowText(text);
    window_->object->OnSetText();
}

void CWnd::StoreWindowText(std::wstring_view text) {
    if (window_) window_->text = text;
    Invalidate();
}

UINT CWnd::GetStyle() const {
    return window_ ? window_->style : 0;
}

UINT CWnd::GetExStyle() const {
    return window_ ? window_->exStyle : 0;
}

void CWnd::ModifyStyle(UINT remove, UINT add) {
    if (!window_) return;
    if (window_->neverShown) add &= ~WS_VISIBLE;
    window_->style = (window_->style & ~remove) | add;
    Invalidate();
}

void CWnd::ModifyStyleEx(UINT remove, UINT add) {
    if (!window_) return;
    STYLESTRUCT change{window_->exStyle, (window_->exStyle & ~remove) | add};
    window_->exStyle = change.styleNew;
    Invalidate();
    if (change.styleNew != change.styleOld) {
        SendMessage(WM_STYLECHANGED, static_cast<WPARAM>(GWL_EXSTYLE), reinterpret_cast<LPARAM>(&change));
    }
}

const CFont& CWnd::GetFont() const {
    static const CFont kDialogFont;
    return window_ ? window_->font : kDialogFont;
}

void CWnd::SetFont(const CFont& font) {
    if (window_) window_->font = font;
    Invalidate();
    SendMessage(WM_SETFONT);
}

void CWnd::SetWindowColors(std::optional<COLORREF> text, std::optional<COLORREF> background) {
    if (!window_) return;
    window_->textColor = text;
    window_->backColor = background;
    Invalidate();
}

std::optional<COLORREF> CWnd::GetWindowTextColor() const {
    return window_ ? window_->textColor : std::nullopt;
}

std::optional<COLORREF> CWnd::GetWindowBackColor() const {
    return window_ ? window_->backColor : std::nullopt;
}

void CWnd::SetWindowRgn(std::optional<CRgn> region, bool redraw) {
    if (!window_) return;
    window_->region = std::move(region);
    if (redraw) Invalidate();
}

const CRgn* CWnd::GetWindowRgn() const {
    return window_ && window_->region ? &*window_->region : nullptr;
}

void CWnd::SetToolTip(std::wstring_view text) {
    if (window_) window_->toolTip = text;
}

std::wstring CWnd::GetToolTipAt(CPoint) const {
    return window_ ? window_->toolTip : std::wstring();
}

void CWnd::SetCursor(HCURSOR cursor) {
    if (window_) window_->cursor = std::move(cursor);
}

HCURSOR CWnd::GetCursor() const {
    return window_ ? window_->cursor : nullptr;
}

void CWnd::SetMenu(const CMenu& menu) {
    if (window_) window_->menu = std::make_unique<CMenu>(menu);
}

CMenu* CWnd::GetMenu() const {
    return window_ ? window_->menu.get() : nullptr;
}

void CWnd::Invalidate() {
    if (window_) window_->needsPaint = true;
}

bool CWnd::NeedsPaint() const {
    return window_ && window_->needsPaint;
}

void CWnd::Paint(CDC& dc) {
    if (!window_) return;
    window_->needsPaint = false;
    OnPaint(dc);
}

std::unique_ptr<ControlState>& CWnd::StateSlot() const {
    static std::unique_ptr<ControlState> none;
    return window_ ? window_->state : none;
}
