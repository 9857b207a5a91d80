// What all windows share: their order on the screen, the active one, and the state of the keyboard and the mouse.
#pragma once

#include <vector>

#include "Platform/Windows/Messages.h"

// Every top-level window, hidden ones too, the most recently active last.
std::vector<CWnd*> TopLevelWindows();

// The host's frame. It owns the dialogs that are given no parent.
CWnd* GetMainWindow();
void SetMainWindow(CWnd* window);

// The top-level window that has the keyboard.
CWnd* GetActiveWindow();
// Brings a shown top-level window to the front and gives the focus to the control that last had it.
void SetActiveWindow(CWnd& window);

// The innermost modal dialog that is shown. One that hides itself for a pick in the drawing blocks nothing.
CWnd* GetBlockingDialog();
// Whether the user can reach the window: it and its parents are shown and enabled, and no modal dialog blocks it.
bool AcceptsInput(const CWnd& window);

// The innermost shown window at a point of the screen.
CWnd* WindowFromPoint(CPoint screenPoint);

CRect GetScreenRect();
// The rectangle moved as little as it takes to lie on the screen, or to start at its top left if it is larger.
CRect FitOnScreen(const CRect& rect);
CPoint GetCursorPos();
bool IsKeyDown(UINT key);
// MK_ flags for the keys and buttons that are down.
UINT GetMouseFlags();

// The input source keeps these up to date. SetCursorPos does not move the user's pointer.
void SetScreenRect(const CRect& rect);
void SetCursorPos(CPoint screenPoint);
void SetKeyDown(UINT key, bool down);

// Destroys every window and forgets queued messages, timers and key states, for a host that stops.
void ResetWindows();
