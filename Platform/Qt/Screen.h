// All shown windows on the desktop: a view of each, the active one, the keyboard focus, the open question or menu.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <chrono>
#include <map>
#include <optional>

#include "Platform/Qt/MinimisedTogether.h"
#include "Platform/Qt/WindowView.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"

namespace view {

class Screen {
public:
    Screen();
    ~Screen();

    void Update();
    bool IsBlank() const { return views_.empty() && questions_.empty() && !menu_; }
    Mirror* FindMirror(HWND window);

    void Show(const Question& question);
    void Show(const PopupMenu& popup);
    // The desktop says that the user has brought this frame to the front, handing the keyboard on from that window of
    // the program, if any.
    void OnFrameActivated(const Frame& frame, const QWidget* handedFrom);
    // The same as the toolkit learns it, before the window layer's turn.
    void OnFrameActivation(const Frame& frame);
    // A top-level window has been minimised or has come back, by the desktop or by the program.
    void OnWindowStateChange(const QWidget& window);
    // The desktop has given the keyboard to a frame that a dialog of the toolkit's blocks, which the toolkit hands
    // straight on to that dialog, saying nothing of it; it came from that dialog or from elsewhere.
    void OnBlockedFrameFocused(bool fromModal);

private:
    Frame* FindFrame(const CWnd* window);
    void DropAnsweredQuestions();
    void UpdateFocus();
    void KeepDesktopFocus(Frame& frame);
    void OnWindowClosed();
    void OnWindowsBack();
    HWND ActiveWhenGoingDown(HWND minimised);
    void MinimiseOnceTheDialogHasTheKeyboard(std::chrono::steady_clock::time_point clickedAt);

    std::map<HWND, std::unique_ptr<WindowView>> views_;
    std::vector<QPointer<QWidget>> questions_;
    QPointer<QWidget> menu_;
    HWND active_;                                                    // as the desktop last agreed
    std::optional<std::chrono::steady_clock::time_point> closedAt_;  // until the window manager has chosen
    bool checkFocus_ = false;                                        // the desktop has moved the keyboard since
    // How the desktop has taken the window layer's last choice of the active window.
    enum class Choice {
        kAgreed,       // its frame has had the keyboard since
        kAsked,        // the window manager has not yet answered
        kOverruled,    // the window manager has given the keyboard to another frame by itself
        kForestalled,  // the program gave the keyboard before the window manager chose
    };
    Choice choice_ = Choice::kAgreed;
    bool toolkitWindowOpen_ = false;
    MinimisedTogether minimised_;
    HWND activeWhenMinimised_;  // gets the keyboard back when the windows come back
    // The desktop's last move of the active window from one of the program's windows to another.
    struct HandOn {
        HWND from;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<HandOn> handOn_;
    std::optional<std::chrono::steady_clock::time_point> backAt_;  // when the windows last came back together
    // The last window that the program showed without making it active, and when its frame came on the screen: a
    // window manager that gives a window the keyboard as it maps it does so by itself, not for the user.
    struct ShownAside {
        HWND window;
        std::optional<std::chrono::steady_clock::time_point> exposedAt;
    };
    std::optional<ShownAside> shownAside_;
    std::unique_ptr<QAbstractNativeEventFilter> blockedFocus_;
    bool IsJustShownAside(const Frame& frame);
    bool IsJustBack() const;
};

}  // namespace view
