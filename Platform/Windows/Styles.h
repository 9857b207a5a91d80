// Style bits of windows and stock controls. The low half of a style word belongs to the kind of control.
#pragma once

#include "Platform/Windows/Types.h"

enum : UINT {
    WS_POPUP = 0x80000000,  // without WS_CAPTION: a frameless window above all others, like a tip or a splash
    WS_CHILD = 0x40000000,
    WS_CLIPSIBLINGS = 0x04000000,  // siblings are never painted over, which is always so here
    WS_MINIMIZE = 0x20000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_CLIPCHILDREN = 0x02000000,  // children are never painted over, which is always so here
    WS_CAPTION = 0x00400000,
    WS_BORDER = 0x00800000,
    WS_VSCROLL = 0x00200000,
    WS_HSCROLL = 0x00100000,
    WS_THICKFRAME = 0x00040000,  // the user may resize it
    WS_GROUP = 0x00020000,       // a radio button that starts a new group
    WS_TABSTOP = 0x00010000,

    WS_EX_DLGMODALFRAME = 0x00001,
    WS_EX_TOPMOST = 0x00008,
    WS_EX_TRANSPARENT = 0x00020,  // the mouse goes to what lies beneath
    WS_EX_TOOLWINDOW = 0x00080,
    WS_EX_CLIENTEDGE = 0x00200,
    WS_EX_STATICEDGE = 0x20000,
    WS_EX_NOACTIVATE = 0x08000000,

    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_OWNERDRAW = 0xB,
    BS_TYPEMASK = 0xF,
    BS_LEFTTEXT = 0x20,
    BS_LEFT = 0x100,
    BS_RIGHT = 0x200,
    BS_CENTER = 0x300,
    BS_TOP = 0x400,
    BS_BOTTOM = 0x800,
    BS_VCENTER = 0xC00,
    BS_PUSHLIKE = 0x1000,
    BS_MULTILINE = 0x2000,
    BS_NOTIFY = 0x4000,
    BS_FLAT = 0x8000,

    ES_CENTER = 0x1,
    ES_RIGHT = 0x2,
    ES_MULTILINE = 0x4,
    ES_PASSWORD = 0x20,
    ES_AUTOHSCROLL = 0x80,  // a multi-line edit does not wrap its lines
    ES_READONLY = 0x800,
    ES_WANTRETURN = 0x1000,
    ES_NUMBER = 0x2000,

    SS_LEFT = 0x0,
    SS_CENTER = 0x1,
    SS_RIGHT = 0x2,
    SS_BITMAP = 0xE,
    SS_ETCHEDHORZ = 0x10,
    SS_ETCHEDVERT = 0x11,
    SS_ETCHEDFRAME = 0x12,
    SS_TYPEMASK = 0x1F,
    SS_NOPREFIX = 0x80,
    SS_NOTIFY = 0x100,  // reports clicks
    SS_SUNKEN = 0x1000,
    SS_WORDWRAP = 0x2000,  // wraps its text and sets it at the top; other labels centre it vertically

    LBS_SORT = 0x2,
    LBS_MULTIPLESEL = 0x8,
    LBS_OWNERDRAWFIXED = 0x10,
    LBS_USETABSTOPS = 0x80,
    LBS_EXTENDEDSEL = 0x800,

    CBS_DROPDOWN = 0x2,
    CBS_DROPDOWNLIST = 0x3,
    CBS_TYPEMASK = 0x3,
    CBS_SORT = 0x100,

    SBS_HORZ = 0x0,
    SBS_VERT = 0x1,

    UDS_SETBUDDYINT = 0x2,  // shows its position in the control before it
    UDS_HORZ = 0x40,
};

enum ShowCommand {
    SW_HIDE,
    SW_SHOW,        // shows and activates; a minimised window stays minimised
    SW_SHOWNORMAL,  // shows, restores and activates
    SW_SHOWNOACTIVATE,
    SW_SHOWMINIMIZED,
};
