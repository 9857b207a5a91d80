// CWnd: an object that may have a window. A window is plain state (rectangle, style, text, children) that needs no
// display; the toolkit only mirrors it. Every call on an object without a window is harmless and gives an empty result.
//
// A class reacts to its own messages by overriding the virtual handlers, and to its controls by binding handlers in
// its constructor (see CCmdTarget). Any handler may destroy the window and delete the object.
//
// Frames and captions lie outside a window's rectangle: the client area is the whole window, and a control that
// paints itself paints its border too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Windows/CmdTarget.h"
#include "Platform/Windows/Graphics/Cursor.h"
#include "Platform/Windows/Graphics/Region.h"
#include "Platform/Windows/Styles.h"

struct CFont;
class CMenu;
struct WindowRecord;

// Which stock control a window is, and so which class its object derives from.
enum class WindowKind { Custom, Dialog, Static, Button, Edit, ListBox, ComboBox, Spin, Progress, TreeView, RichEdit };

// The base of what a kind of control keeps in its window, see CWnd::State.
struct ControlState {
    virtual ~ControlState() = default;
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    // Life. With WS_CHILD `rect` is in the parent; otherwise it is on the screen and `parent` is the owner or null.
    bool Create(UINT style, const CRect& rect, CWnd* parent, int id = 0, std::wstring_view text = {}, UINT exStyle = 0);
    // Hands `object` to the window it creates, which deletes it at its own end. Returns null if `parent` has no window.
    static CWnd* CreateOwned(std::unique_ptr<CWnd> object, UINT style, const CRect& rect, CWnd* parent, int id = 0,
                             std::wstring_view text = {}, UINT exStyle = 0);
    // Destroys the children and the owned windows too. A window that has the focus loses it without being told.
    void DestroyWindow();
    // Takes over a control made by a template: its state stays, and this object gets its messages from now on.
    bool SubclassDlgItem(int id, CWnd& parent);
    bool SubclassWindow(CWnd& control);
    // Gives the window back to the object that made it; false if this object has not taken one over.
    bool UnsubclassWindow();
    bool IsWindow() const { return window_ != nullptr; }
    HWND GetSafeHwnd() const;
    // The window's class, as its creator made it: "Button", "SysTabControl32"… Taking the window over keeps it.
    std::wstring_view GetWindowClass() const;

    // The tree. Children are in tab order, and a later one lies over an earlier one.
    CWnd* GetParent() const;  // of a child; null for a top-level window
    CWnd* GetOwner() const;   // of a top-level window
    CWnd* GetTopLevel() const;
    std::vector<CWnd*> GetChildren() const;
    bool IsChild(const CWnd* descendant) const;
    // Makes the window the last child of `parent`; a top-level window loses its frame.
    void SetParent(CWnd& parent);
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    // The control `id`, or an object without a window if there is no such control of that class.
    template <class Control = CWnd>
    Control& Item(int id) const {
        static Control absent;
        auto* control = dynamic_cast<Control*>(GetDlgItem(id));
        return control ? *control : absent;
    }

    // Text and look.
    const std::wstring& GetWindowText() const;
    // An edit reports the change to its parent at once.
    void SetWindowText(std::wstring_view text);
    UINT GetStyle() const;
    UINT GetExStyle() const;
    bool HasStyle(UINT bits) const { return (GetStyle() & bits) == bits; }
    // Changes the bits and sends nothing.
    void ModifyStyle(UINT remove, UINT add);
    void ModifyStyleEx(UINT remove, UINT add);
    const CFont& GetFont() const;
    void SetFont(const CFont& font);
    // Colours of a stock control; none means the usual one.
    void SetWindowColors(std::optional<COLORREF> text, std::optional<COLORREF> background = {});
    std::optional<COLORREF> GetWindowTextColor() const;
    std::optional<COLORREF> GetWindowBackColor() const;
    void SetToolTip(std::wstring_view text);
    virtual std::wstring GetToolTipAt(CPoint point) const;
    // The mouse pointer over the window, though not over its children; null for the usual one of its kind.
    void SetCursor(HCURSOR cursor);
    HCURSOR GetCursor() const;
    // The menu bar of a top-level window; its items arrive as commands.
    void SetMenu(const CMenu& menu);
    CMenu* GetMenu() const;

    // Showing and enabling.
    void ShowWindow(ShowCommand command);
    void SetVisible(bool visible) { ShowWindow(visible ? SW_SHOW : SW_HIDE); }
    // True when the window and all its parents are shown; HasStyle(WS_VISIBLE) asks about the window alone.
    bool IsWindowVisible() const;
    bool IsIconic() const { return HasStyle(WS_MINIMIZE); }
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;

    // Place and size.
    CRect GetWindowRect() const;  // on the screen
    CRect GetRectInParent() const;
    CRect GetClientRect() const;
    CPoint ClientToScreen(CPoint point) const;
    CPoint ScreenToClient(CPoint point) const;
    CRect ClientToScreen(const CRect& rect) const { return {ClientToScreen(rect.TopLeft()), rect.Size()}; }
    CRect ScreenToClient(const CRect& rect) const { return {ScreenToClient(rect.TopLeft()), rect.Size()}; }
    void MoveWindow(const CRect& rectInParent);
    void SetWindowSize(CSize size) { MoveWindow({GetRectInParent().TopLeft(), size}); }
    void CenterWindow();  // over the owner, or on the screen
    // Puts a child right after `sibling` in the tab order.
    void PlaceAfter(const CWnd& sibling);
    // The window's shape, in its own coordinates: it shows, and takes the mouse, only inside the region, and what lies
    // behind it shows through elsewhere. None is the whole rectangle.
    void SetWindowRgn(std::optional<CRgn> region, bool redraw = true);
    // Null for the whole rectangle.
    const CRgn* GetWindowRgn() const;
    // The smallest size the user may give the window.
    virtual CSize GetMinimumSize() const { return {}; }

    // Focus and mouse capture. In a window that is not shown, the focus is only remembered for when it is.
    void SetFocus();
    bool HasFocus() const;
    static CWnd* GetFocus();
    void SetCapture();
    bool HasCapture() const;
    static CWnd* GetCapture();
    static void ReleaseCapture();

    // Timers repeat until they are killed; setting a running one starts it anew.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);

    // Messages. A sent one is handled before the call returns; a posted one when the loop next runs, if the window
    // still exists.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendCommand(int id) { SendMessage(WM_COMMAND, PackCommand(id, BN_CLICKED)); }
    void PostCommand(int id) { PostMessage(WM_COMMAND, PackCommand(id, BN_CLICKED)); }
    // A control reports to its parent: by WM_COMMAND, or by WM_NOTIFY with a record whose header is filled in here.
    void NotifyParent(int code);
    LRESULT NotifyParent(int code, NMHDR& record);
    // Sees input and posted messages for this window and its descendants before they do; true swallows the message.
    virtual bool PreTranslateMessage(const MSG& message);
    virtual UINT OnGetDlgCode() const { return 0; }

    // Painting. The view calls Paint for windows that paint themselves, when they need it.
    virtual WindowKind Kind() const { return WindowKind::Custom; }
    // A class that derives from a stock control and overrides OnPaint answers true.
    virtual bool PaintsItself() const { return Kind() == WindowKind::Custom; }
    void Invalidate();
    bool NeedsPaint() const;
    void Paint(CDC& dc);
    // An owner-drawn control asks its parent to draw; by default the request comes back to the control's DrawItem.
    virtual void OnDrawItem(CWnd& control, const DRAWITEMSTRUCT& item) { control.DrawItem(item); }
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}
    // Lets the window grey or check the items of its menu bar just before they are shown.
    virtual void OnInitMenu(CMenu&) {}

    // What the lines of a script do to this control, which has the focus by then. Each acts as the user would, with
    // all notifications, and returns false if the control cannot do it.
    virtual bool ScriptSet(std::wstring_view /*text*/) { return false; }
    virtual bool ScriptCheck(int /*state*/) { return false; }
    virtual bool ScriptClick();  // by default the left button, pressed and released in the middle
    virtual bool ScriptDoubleClick() { return false; }  // on the current item
    virtual bool ScriptChoose(std::wstring_view /*text*/) { return false; }
    virtual bool ScriptCell(int /*row*/, int /*column*/, std::wstring_view /*text*/) { return false; }
    virtual std::wstring ScriptPrint() const { return GetWindowText(); }

protected:
    // Runs the handler bound with OnMessage, or else the virtual one.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window does with a message when the object that took it over leaves it alone: its creator's handling.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The class of the windows this object creates; by default that of its kind of stock control.
    virtual std::wstring_view GetClassName() const;

    virtual void PreCreateWindow(UINT& /*style*/, UINT& /*exStyle*/) {}
    // The object has got its window, by creating it (OnCreate follows) or by taking it over.
    virtual void PreSubclassWindow() {}
    virtual void OnCreate() {}
    virtual void OnDestroy() {}      // the children still exist
    virtual void PostNcDestroy() {}  // the window is gone; the place for `delete this`
    virtual void OnClose() { DestroyWindow(); }
    virtual void OnShowWindow(bool /*show*/) {}    // before the change
    virtual void OnChildShown(CWnd& /*child*/) {}  // a child has been shown or hidden
    virtual void OnEnable(bool /*enable*/) {}
    virtual void OnActivate(bool /*active*/, CWnd* /*other*/) {}
    virtual bool OnKeepFocus() { return false; }
    virtual void OnMove() {}
    virtual void OnSize(CSize /*size*/) {}
    virtual void OnSetText() {}
    virtual void OnSetFont() {}
    virtual void OnSetFocus(CWnd* /*previous*/) {}
    virtual void OnKillFocus(CWnd* /*next*/) {}
    virtual void OnTimer(int /*id*/) {}
    virtual void OnPaint(CDC& /*dc*/) {}

    virtual void OnKeyDown(UINT key);  // by default the context-menu key opens the context menu
    virtual void OnKeyUp(UINT /*key*/) {}
    virtual void OnSysKeyDown(UINT /*key*/) {}
    virtual void OnChar(wchar_t /*character*/) {}
    virtual void OnMouseMove(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnMouseLeave() {}
    virtual void OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnRButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnRButtonUp(UINT flags, CPoint point);  // by default opens the context menu
    virtual void OnMouseWheel(UINT /*flags*/, int /*delta*/, CPoint /*point*/) {}
    virtual void OnCaptureChanged() {}
    virtual void OnCaptionDblClk() {}
    virtual void OnContextMenu(CWnd& clicked, CPoint screenPoint);  // by default asks the parent
    virtual void OnHScroll(int /*code*/, int /*position*/, CWnd* /*bar*/) {}
    virtual void OnVScroll(int /*code*/, int /*position*/, CWnd* /*bar*/) {}

    // Commands and notifications from the children. The defaults run the bound handlers; OnCommand says whether there
    // was one. `control` is null for a menu item or a command sent by code.
    virtual bool OnCommand(int id, int code, CWnd* control);
    virtual LRESULT OnNotify(NMHDR& record);
    // A control sees what it reports before its parent does, and may keep it from the parent by answering.
    virtual bool OnReflectedCommand(int /*code*/) { return false; }
    virtual std::optional<LRESULT> OnReflectedNotify(NMHDR& /*record*/) { return std::nullopt; }

    // What this kind of control keeps in its window, so that it outlasts subclassing and ends with the window.
    // Without a window it is a blank that forgets every change.
    template <class Data>
    Data& State() const {
        std::unique_ptr<ControlState>& slot = StateSlot();
        if (auto* data = dynamic_cast<Data*>(slot.get())) return *data;
        if (!window_) {
            static Data blank;
            return blank = Data();
        }
        slot = std::make_unique<Data>();
        return static_cast<Data&>(*slot);
    }
    // Changes the text without calling OnSetText.
    void StoreWindowText(std::wstring_view text);

private:
    friend struct WindowRecord;

    std::unique_ptr<ControlState>& StateSlot() const;
    LRESULT RouteInput(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RouteCommand(WPARAM wParam, LPARAM lParam);
    LRESULT RouteNotify(NMHDR& record);

    WindowRecord* window_ = nullptr;
};
