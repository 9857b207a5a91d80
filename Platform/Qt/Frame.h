// The desktop's window around a top-level window: caption, menu bar, place and size. The user's moving, resizing,
// activating and closing go back to the window.
#pragma once

#include <QWidget>

#include "Platform/Windows/Wnd.h"

namespace view {

class MenuBar;

// The title bar of a dialog or a question asks for a caption and a close button, but for nothing that minimises or
// maximises it. A window manager may take the minimising of a dialog for that of its whole family, and with no task
// bar the user could not get the drawing back.
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Some window managers give every dialog a minimise button all the same: a dialog that the user minimises comes back
// at once, and brings its owners back with it. A dialog that goes with its owner, which the user minimised, stays.
void KeepFromMinimising(QWidget& dialog);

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
