// The desktop's window around a top-level window: caption, menu bar, place and size. The user's moving, resizing,
// activating and closing go back to the window.
#pragma once

#include <QWidget>

#include "Platform/Windows/Wnd.h"

namespace view {

class MenuBar;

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
