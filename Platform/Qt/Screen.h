// All shown windows on the desktop: a view of each, the active one, the keyboard focus, the open question or menu.
#pragma once

#include <QPointer>
#include <chrono>
#include <map>
#include <optional>

#include "Platform/Qt/WindowView.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"

namespace view {

class Screen {
public:
    ~Screen();

    void Update();
    bool IsBlank() const { return views_.empty() && questions_.empty() && !menu_; }
    Mirror* FindMirror(HWND window);

    void Show(const Question& question);
    void Show(const PopupMenu& popup);
    // The desktop says that the user has brought this frame to the front.
    void OnFrameActivated(const Frame& frame);

private:
    Frame* FindFrame(const CWnd* window);
    void DropAnsweredQuestions();
    void UpdateFocus();
    void KeepDesktopFocus(Frame& frame);
    void OnWindowClosed();

    std::map<HWND, std::unique_ptr<WindowView>> views_;
    std::vector<QPointer<QWidget>> questions_;
    QPointer<QWidget> menu_;
    HWND active_;                                                    // as the desktop last agreed
    std::optional<std::chrono::steady_clock::time_point> closedAt_;  // until the window manager has chosen
    bool checkFocus_ = false;                                        // the desktop has moved the keyboard since
    bool toolkitWindowOpen_ = false;
};

}  // namespace view
