// The values that a tree-list and its owner exchange: row handles, cell profiles, colours and notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Windows/Messages.h"

// Names a row for as long as it exists and never names another row of that list, so it is safe to keep, also as the
// key of a map. An empty one is "no row"; whether a row is still there is told by CFListCtrl::IsValidRow.
class POSITION {
public:
    constexpr POSITION() = default;
    constexpr explicit POSITION(std::int64_t value) : value_(value) {}

    constexpr explicit operator bool() const { return value_ != 0; }
    constexpr std::int64_t Value() const { return value_; }
    auto operator<=>(const POSITION&) const = default;

private:
    std::int64_t value_ = 0;
};

template <>
struct std::hash<POSITION> {
    size_t operator()(POSITION row) const noexcept { return static_cast<size_t>(row.Value()); }
};

// The invisible parent of the top-level rows.
inline constexpr POSITION kRootRow{1};
// Where a new row goes among its siblings, when not after a given one.
inline constexpr POSITION FLIP_LAST{2};
inline constexpr POSITION FLIP_FIRST{3};
inline constexpr POSITION FLIP_SORTED{4};

enum FListRelation {
    FLNR_CHILD = 301,
    FLNR_LASTCHILD,
    FLNR_NEXT,
    FLNR_NEXTVISIBLE,
    FLNR_PREVIOUS,
    FLNR_PREVIOUSVISIBLE,
    FLNR_PARENT,           // kRootRow for a top-level row
    FLNR_COLLAPSEDPARENT,  // the nearest of the row and its ancestors whose parent is expanded
    FLNR_TOPPARENT,
    FLNR_FIRSTONPAGE = 311,
    FLNR_LASTONPAGE,
};

// The bits of a profile's kind.
enum : int {
    FLCP_BUTTON = 0x02,
    FLCP_CHECKBOX = 0x04,
    FLCP_EDIT = 0x08,
    FLCP_LIST = 0x10,  // with FLCP_BUTTON a drop-down list, with FLCP_EDIT as well an editable one
    FLCP_SORTED = 0x20,
    FLCP_AUTOCHECK = 0x40,  // a click proposes the opposite state
    FLCP_PLUS = 0x80,       // the button shows a plus sign
};

enum : int { FLS_ROWSELECT = 0x1, FLS_NOINDENT = 0x2 };

struct FListChoice {
    std::wstring text;
    int data = 0;
};

// How a cell is decorated and edited. Cells share profiles by index.
struct XFList_ControlProfile {
    int kind = 0;
    // Pictures for the states of the check box; -1 draws the standard one.
    int imageOn = -1;
    int imageOff = -1;
    int imageThird = -1;
    FListChoice current{};  // what a drop-down opens with
    std::vector<FListChoice> items{};
};

enum : COLORREF {
    FLCOLOR_DEFAULT = 0x100000,    // not set: the row, else the column, else the control decides
    FLCOLOR_HIGHLIGHT = 0x200000,  // the system's colours of a selection
    FLCOLOR_NOCHANGE = 0x300000,
};
// Any kind but the text's asks for the background.
enum FListColorKind { FLCL_BACKGROUND = 101, FLCL_TEXT = 102 };
// Bits: of several, the first in this order counts.
enum FListColorScope {
    FLCF_CONTROL = 0x80,
    FLCF_COLUMN = 0x100,
    FLCF_ROW = 0x200,
    FLCF_SELECTION = 0x400,
    FLCF_FOCUS = 0x800,
};

struct FListColors {
    COLORREF text = FLCOLOR_DEFAULT;
    COLORREF background = FLCOLOR_DEFAULT;

    COLORREF Of(FListColorKind kind) const { return kind == FLCL_TEXT ? text : background; }
};

// The parts of a cell, from left to right. The control part is the text together with the button.
enum FListPart {
    FLRC_FITEM = 201,
    FLRC_FITEM_CONTENT,  // without the indentation
    FLRC_FITEM_TREEBUTTON,
    FLRC_FITEM_CHECKBOX,
    FLRC_FITEM_IMAGE,
    FLRC_FITEM_CONTROL,
    FLRC_FITEM_TEXT,
    FLRC_FITEM_BUTTON,
    FLRC_FROW,      // the row's whole line
    FLRC_FROW_TOP,  // the line at the top of the view
    FLRC_FROWS,     // the lines from the top one down, as far as the view reaches
    FLRC_FCOLUMN,   // the column below the header
};

// The elements a tree-list draws: those of a cell, then those of the list.
enum FListElement {
    FLDR_FITEM_BACKGROUND = 401,
    FLDR_FITEM_TREEBUTTON,
    FLDR_FITEM_CHECKBOX,
    FLDR_FITEM_IMAGE,
    FLDR_FITEM_BUTTON,
    FLDR_FITEM_TEXT,
    FLDR_FITEM_FRAME,
    FLDR_BACKGROUND,
    FLDR_UNDERHEADER,
    FLDR_FCOLUMN_BACKGROUND,
};

// Notifications, each with an XFList_Notify. A handler may change or delete any rows.
enum : int {
    FLN_COLLAPSED = 1225,
    FLN_CHECKCLICK = 1226,   // `check` is proposed, and written unless cancelled
    FLN_DELETEROW = 1227,    // before the row goes
    FLN_SELCHANGED = 1228,   // `row` is empty when nothing has the focus any more
    FLN_BEGINEDIT = 1229,    // may be cancelled
    FLN_ENDEDIT = 1230,      // `text` is the editor's, and written unless cancelled; may keep the editor open
    FLN_BUTTONCLICK = 1231,  // `text` and `data` are written unless cancelled
    FLN_BEGINLIST = 1232,    // may be cancelled; the moment to fill the profile's items
    FLN_DBLCLK = 1233,       // in row-select mode only
    FLN_INPLACEEND = 1244,   // from an in-place editor to its list, with an XFList_InplaceNotify
};

// The bits of a handler's answer.
enum : int { kFListAccept = 0, kFListCancel = 0x1, kFListKeepEditor = 0x2 };

// Starts with the values of the cell; in row-select mode the focus has no column (-1) and so no values.
struct XFList_Notify : NMHDR {
    POSITION row;
    int column = -1;
    std::wstring text;
    int data = 0;
    bool collapsed = false;
    int check = 0;
    int profile = -1;
};

// What an in-place editor tells its list as it ends: its text, the chosen entry's data (a drop-down's only), the cell
// and the key that ended it. The list answers kFListKeepEditor to keep the editor open.
struct XFList_InplaceNotify : NMHDR {
    std::wstring text;
    int data = 0;
    POSITION row;
    int column = -1;
    UINT key = VK_RETURN;
};
