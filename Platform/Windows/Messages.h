// Window handles, messages, the events that controls report, and key codes.
#pragma once

#include <string_view>

#include "Platform/Windows/Types.h"

class CDC;
class CWnd;

// Names a window for as long as it exists and never names another, so it is safe to keep. Take one before calling
// anything that may destroy the window, and test it afterwards.
class HWND {
public:
    constexpr HWND() = default;
    constexpr explicit HWND(std::uint64_t value) : value_(value) {}

    // The object that handles the window's messages; null once the window is gone.
    CWnd* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    constexpr std::uint64_t Value() const { return value_; }
    auto operator<=>(const HWND&) const = default;

private:
    std::uint64_t value_ = 0;
};

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Each of these is taken apart by CWnd::WindowProc and handed to the virtual handler of the same name.
enum : UINT {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,       // lParam: PackPoint of the new size
    WM_ACTIVATE = 0x0006,   // wParam: active; lParam: the other window's handle
    WM_SETFOCUS = 0x0007,   // lParam: the other window's handle
    WM_KILLFOCUS = 0x0008,  // lParam: the other window's handle
    WM_ENABLE = 0x000A,     // wParam: enabled
    WM_SETREDRAW = 0x000B,  // wParam: 0 holds back painting; controls that answer it count the calls
    WM_CLOSE = 0x0010,
    WM_SYSCOLORCHANGE = 0x0015,  // sent to windows that draw in the system's colours when those change
    WM_SHOWWINDOW = 0x0018,  // wParam: shown
    WM_SETFONT = 0x0030,
    WM_NOTIFY = 0x004E,           // lParam: NMHDR*
    WM_CONTEXTMENU = 0x007B,      // wParam: the clicked window's handle; lParam: PackPoint on the screen
    WM_STYLECHANGED = 0x007D,     // wParam: GWL_EXSTYLE; lParam: STYLESTRUCT*
    WM_NCLBUTTONDBLCLK = 0x00A3,  // a double click on the caption
    WM_KEYDOWN = 0x0100,          // wParam: VK_ code
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,        // wParam: the character
    WM_SYSKEYDOWN = 0x0104,  // a key pressed with Alt
    WM_COMMAND = 0x0111,     // wParam: PackCommand; lParam: the control's handle, 0 from a menu
    WM_TIMER = 0x0113,       // wParam: timer id
    WM_HSCROLL = 0x0114,     // wParam: PackCommand(position, SB_ code); lParam: the bar's handle
    WM_VSCROLL = 0x0115,
    WM_MENUSELECT = 0x011F,  // wParam: PackCommand(the highlighted item's command, 0), or kMenuClosed
    WM_MOUSEMOVE = 0x0200,   // mouse messages: wParam: MK_ flags; lParam: PackPoint in the window
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,  // wParam: PackCommand(delta, MK_ flags)
    WM_CAPTURECHANGED = 0x0215,
    WM_MOUSELEAVE = 0x02A3,
    WM_USER = 0x0400,       // the first number for a class's own messages
    WM_KEEPFOCUS = 0x7101,  // the host asks a modeless dialog whether it wants to keep the keyboard
};

// A number for a message that several modules agree on by name.
UINT RegisterWindowMessage(std::wstring_view name);

constexpr WPARAM PackCommand(int id, int code) {
    return static_cast<std::uint32_t>(id) | WPARAM{static_cast<std::uint32_t>(code)} << 32;
}
constexpr int CommandId(WPARAM wParam) {
    return static_cast<int>(wParam);
}
constexpr int CommandCode(WPARAM wParam) {
    return static_cast<int>(wParam >> 32);
}
// WM_MENUSELECT when the menu has closed, or nothing in it is highlighted.
inline constexpr WPARAM kMenuClosed = PackCommand(0, 0xFFFF);
constexpr LPARAM PackPoint(CPoint point) {
    return static_cast<LPARAM>(PackCommand(point.x, point.y));
}
constexpr CPoint UnpackPoint(LPARAM lParam) {
    return {static_cast<int>(lParam), static_cast<int>(lParam >> 32)};
}

// The codes of WM_COMMAND. An event has the same number whatever control reports it.
enum : int {
    BN_CLICKED = 0,  // also a menu item and an accelerator
    LBN_SELCHANGE = 1,
    CBN_SELCHANGE = LBN_SELCHANGE,
    LBN_DBLCLK = 2,
    EN_SETFOCUS = 4,
    LBN_SETFOCUS = EN_SETFOCUS,
    EN_KILLFOCUS = 5,
    LBN_KILLFOCUS = EN_KILLFOCUS,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    EN_CHANGE = 0x300,
    CBN_EDITCHANGE = EN_CHANGE,
};

// The commands every dialog knows, which are also the answers of message boxes.
enum : int { IDC_STATIC = -1, IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// WM_STYLECHANGED: which style word changed, and from what to what. Only the extended style is reported, after it
// has changed.
enum : int { GWL_EXSTYLE = -20 };
struct STYLESTRUCT {
    UINT styleOld = 0;
    UINT styleNew = 0;
};

// The start of every WM_NOTIFY record; a control derives its own records from it.
struct NMHDR {
    HWND hwndFrom;
    int idFrom = 0;
    int code = 0;
};

enum : int {
    NM_CLICK = -2,
    NM_DBLCLK = -3,
    NM_RCLICK = -5,
    TCN_KEYDOWN = -550,
    TCN_SELCHANGE = -551,
    TCN_SELCHANGING = -552,
    UDN_DELTAPOS = -722,
};

// What a control that leaves its drawing to someone else tells them.
enum : UINT {
    ODS_SELECTED = 0x1,
    ODS_GRAYED = 0x2,
    ODS_DISABLED = 0x4,
    ODS_CHECKED = 0x8,
    ODS_FOCUS = 0x10,
    ODS_DEFAULT = 0x20
};
enum : UINT { ODT_TAB = 101 };
enum : UINT { ODA_DRAWENTIRE = 0x1 };
struct DRAWITEMSTRUCT {
    CDC& dc;
    CRect rcItem;
    int CtlID = 0;
    int itemID = 0;
    UINT itemState = 0;
    LPARAM itemData = 0;
    UINT CtlType = 0;  // ODT_ of the control, where it tells
    UINT itemAction = ODA_DRAWENTIRE;
    HWND hwndItem;
};

enum : int {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// The keys a control takes for itself instead of leaving them to the dialog.
enum : UINT { DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4, DLGC_WANTCHARS = 0x80 };

enum : UINT { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8, MK_MBUTTON = 0x10 };
constexpr int WHEEL_DELTA = 120;

// Letters and digits are their upper-case Latin characters, whatever the keyboard layout.
enum : UINT {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,  // Alt
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,  // Page Up
    VK_NEXT = 0x22,   // Page Down
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_APPS = 0x5D,  // the context-menu key
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_F1 = 0x70,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
};
