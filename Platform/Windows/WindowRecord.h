// The window itself, behind CWnd, and the desktop that holds all windows. Only this library includes the file.
#pragma once

#include <unordered_map>

#include "Platform/Windows/Graphics/Font.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Wnd.h"

struct WindowRecord {
    HWND handle;
    CWnd* creator = nullptr;
    CWnd* object = nullptr;  // gets the messages: the creator, or the object that took the window over
    std::unique_ptr<CWnd> ownedCreator;

    WindowRecord* parent = nullptr;
    std::vector<WindowRecord*> children;
    HWND owner;
    HWND lastFocus;  // of a top-level window

    int id = 0;
    UINT style = 0;
    UINT exStyle = 0;
    CRect rect;  // in the parent, or on the screen
    std::wstring text;
    std::wstring toolTip;
    HCURSOR cursor;
    CFont font;
    std::optional<COLORREF> textColor;
    std::optional<COLORREF> backColor;
    std::optional<CRgn> region;  // in the window's own coordinates
    std::unique_ptr<CMenu> menu;
    std::unique_ptr<ControlState> state;

    bool needsPaint = true;
    bool neverShown = false;
    bool exchangingData = false;
    bool destroying = false;

    static WindowRecord* Of(const CWnd& object) { return object.window_; }
    static WindowRecord* Find(HWND handle);
    // A top-level window if `parent` is null.
    static WindowRecord& Add(CWnd& creator, WindowRecord* parent);

    WindowRecord& TopLevel();
    bool Contains(const WindowRecord* window) const;  // itself or a descendant
    // Whether it may become the active window now.
    bool CanActivate() const;
    void Unlink();
    // Frees the record.
    void Destroy();
};

struct DesktopState {
    std::unordered_map<std::uint64_t, std::unique_ptr<WindowRecord>> windows;
    std::uint64_t lastHandle = 0;
    std::vector<WindowRecord*> topLevel;
    std::vector<HWND> modalDialogs;
    HWND main;
    HWND active;
    HWND focus;
    HWND capture;
};

DesktopState& Desktop();

// Sends a message if the window still exists.
LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Moves the focus within the active window, telling both sides.
void MoveFocus(HWND next);
// The active window has been hidden, minimised or destroyed: the one that was active before it takes over.
void ActivateNextWindow();

// The loop's side of windows.
void StartTimer(HWND window, int id, int milliseconds);
void StopTimer(HWND window, int id);
void ClearMessagesAndTimers();
