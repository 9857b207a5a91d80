#include "Platform/Qt/Screen.h"

#include <QApplication>

#include "Platform/Qt/QuestionBoxes.h"
#include "Platform/Windows/Desktop.h"

namespace view {
namespace {

// A minimised window that has an owner steps aside without the desktop's help: a window manager may take the
// minimising of a dialog for that of its whole family, and would take the drawing off the screen with it.
bool IsOnScreen(const CWnd& window) {
    return window.IsWindowVisible() && !(window.IsIconic() && window.GetOwner());
}

}  // namespace

Screen::~Screen() {
    for (const QPointer<QWidget>& question : questions_) delete question;
    delete menu_;
}

void Screen::Update() {
    DropAnsweredQuestions();
    std::erase_if(views_, [this](const auto& entry) {
        if (!questions_.empty()) return false;  // a question would go, unanswered, with the frame it stands over
        const CWnd* window = entry.first.Get();
        return !window || window->GetParent() || !IsOnScreen(*window);
    });

    std::vector<HWND> shown;
    for (const CWnd* window : TopLevelWindows()) {
        if (IsOnScreen(*window) && !window->GetClientRect().IsRectEmpty()) shown.push_back(window->GetSafeHwnd());
    }
    std::ranges::sort(shown);  // by age, so that an owner has its frame before the windows it owns
    for (const HWND window : shown) {
        if (!window) continue;
        std::unique_ptr<WindowView>& view = views_[window];
        if (!view) view = std::make_unique<WindowView>(*window.Get());
        view->Update();
        if (window) view->GetFrame().Present(*window.Get(), FindFrame(window.Get()->GetOwner()));
    }
    UpdateFocus();
}

// The input may have ended, or a script may have answered.
void Screen::DropAnsweredQuestions() {
    if (!GetOpenMenu()) delete menu_;
    const size_t open = questions_.size();
    std::erase_if(questions_, [](const QPointer<QWidget>& question) {
        if (question && (!GetOpenQuestion() || !question->isVisible())) delete question;
        return question.isNull();
    });
    if (questions_.size() != open) active_ = {};  // so that the active window gets the keyboard back
}

void Screen::UpdateFocus() {
    if (!questions_.empty()) return;
    const CWnd* active = GetActiveWindow();
    if (Frame* frame = FindFrame(active);
        frame && std::exchange(active_, active->GetSafeHwnd()) != active->GetSafeHwnd()) {
        frame->raise();
        frame->activateWindow();
    }
    const CWnd* focus = CWnd::GetFocus();
    Mirror* mirror = focus ? FindMirror(focus->GetSafeHwnd()) : nullptr;
    if (!mirror || QApplication::activePopupWidget()) return;
    QWidget& widget = mirror->Widget();
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);  // or the style would not mark the focus
    if (widget.window()->focusWidget() != &widget) widget.setFocus(Qt::OtherFocusReason);
}

void Screen::OnFrameActivated(const Frame& frame) {
    CWnd* window = frame.Window().Get();
    const CWnd* active = GetActiveWindow();
    const bool codeHasMovedOn = active && active->GetSafeHwnd() != active_;
    if (!window || !frame.isActiveWindow() || codeHasMovedOn) return;
    active_ = frame.Window();
    if (AcceptsInput(*window)) SetActiveWindow(*window);
}

Frame* Screen::FindFrame(const CWnd* window) {
    const auto found = window ? views_.find(window->GetSafeHwnd()) : views_.end();
    return found == views_.end() ? nullptr : &found->second->GetFrame();
}

Mirror* Screen::FindMirror(HWND window) {
    for (const auto& [top, view] : views_) {
        if (Mirror* mirror = view->FindMirror(window)) return mirror;
    }
    return nullptr;
}

void Screen::Show(const Question& question) {
    Update();
    questions_.emplace_back(ShowQuestion(question, FindFrame(GetActiveWindow())));
}

void Screen::Show(const PopupMenu& popup) {
    Update();
    delete menu_;
    menu_ = ShowPopupMenu(popup);
}

}  // namespace view
