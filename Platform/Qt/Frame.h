// The desktop's window around a top-level window: caption, menu bar, place and size. The user's moving, resizing,
// activating and closing go back to the window.
#pragma once

#include <QWidget>

#include "Platform/Windows/Wnd.h"

namespace view {

class MenuBar;

// The title bar of a dialog or a question asks for a caption and a close button, but for nothing that minimises or
// maximises it: the program's windows are minimised together, from the main window. Some window managers give every
// dialog a minimise button all the same, which then takes the others along (see MinimisedTogether).
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

class Frame : public QWidget {
public:
    explicit Frame(const CWnd& window);

    HWND Window() const { return window_; }
    // Where the window's own mirror belongs.
    QRect ClientRect() const;
    void Update(const CWnd& window);
    // Puts the frame on the screen, over that of the window's owner, or minimises it.
    void Present(const CWnd& window, Frame* owner);

protected:
    bool event(QEvent* event) override;

private:
    void UpdateMenuBar(const CWnd& window);
    int MenuHeight() const;
    void FollowUser();

    HWND window_;
    MenuBar* menuBar_ = nullptr;
    CRect rect_;  // the window's, as both last agreed on it
    int placedMenuHeight_ = -1;
    bool minimised_ = false;
};

}  // namespace view
