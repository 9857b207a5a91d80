#include "Platform/Qt/Screen.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "Platform/Qt/DesktopFocus.h"
#include "Platform/Qt/QuestionBoxes.h"
#include "Platform/Qt/TaskBar.h"
#include "Platform/Windows/Desktop.h"

namespace view {
namespace {

// A minimised window that has an owner steps aside without the desktop's help: a window manager may take the
// minimising of a dialog for that of its whole family, and would take the drawing off the screen with it.
bool IsOnScreen(const CWnd& window) {
    return window.IsWindowVisible() && !(window.IsIconic() && window.GetOwner());
}

// Long enough for a window manager to have handed the keyboard on by itself, if it does.
constexpr std::chrono::milliseconds kChoiceTime{600};

// Long enough for the toolkit's dialog to have the keyboard back from a window that it blocks.
constexpr std::chrono::seconds kHandOnTime{3};

// How often a held mouse button is looked at again.
constexpr std::chrono::milliseconds kButtonTime{50};

// The toolkit's own menus and dialogs keep the keyboard while they are open.
bool IsToolkitWindowOpen() {
    return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

// The toolkit may take a frame for active before the desktop has given it the keyboard, as it does for the owner of a
// message that closes: where there is an X server, its word counts.
bool HasKeyboard(const Frame& frame) {
    const DesktopFocus focus = GetDesktopFocus();
    return focus.known ? focus.window == &frame : frame.isActiveWindow();
}

// The server tells of the keyboard that a blocked frame gets before the toolkit hands it on. It came from the
// toolkit's dialog if the dialog had it until a moment ago: the toolkit may have taken the dialog's loss already, as a
// window manager may take its time between taking the keyboard from one window and giving it to the next.
class BlockedFocus : public QAbstractNativeEventFilter {
public:
    explicit BlockedFocus(Screen& screen) : screen_(screen) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const uint8_t kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT) return false;
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);  // the same for both
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB) return false;
        const QWidget* window = QWidget::find(focus->event);
        const auto now = std::chrono::steady_clock::now();
        if (kind == XCB_FOCUS_OUT) {
            if (window == modal && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR) modalLeftAt_ = now;
        } else if (dynamic_cast<const Frame*>(window)) {
            screen_.OnBlockedFrameFocused(QApplication::activeWindow() == modal ||
                                          (modalLeftAt_ && now - *modalLeftAt_ < kChoiceTime));
        }
        return false;
    }

private:
    Screen& screen_;
    std::optional<std::chrono::steady_clock::time_point> modalLeftAt_;
};

}  // namespace

Screen::Screen() : blockedFocus_(std::make_unique<BlockedFocus>(*this)) {
    QCoreApplication::instance()->installNativeEventFilter(blockedFocus_.get());
}

Screen::~Screen() {
    QCoreApplication::instance()->removeNativeEventFilter(blockedFocus_.get());
    for (const QPointer<QWidget>& question : questions_) delete question;
    delete menu_;
}

void Screen::Update() {
    DropAnsweredQuestions();
    std::erase_if(views_, [this](const auto& entry) {
        if (!questions_.empty()) return false;  // a question would go, unanswered, with the frame it stands over
        const CWnd* window = entry.first.Get();
        const bool gone = !window || window->GetParent() || !IsOnScreen(*window);
        if (gone) OnWindowClosed();
        return gone;
    });

    std::vector<HWND> shown;
    for (const CWnd* window : TopLevelWindows()) {
        if (IsOnScreen(*window) && !window->GetClientRect().IsRectEmpty()) shown.push_back(window->GetSafeHwnd());
    }
    std::ranges::sort(shown);  // by age, so that an owner has its frame before the windows it owns
    for (const HWND window : shown) {
        if (!window) continue;
        std::unique_ptr<WindowView>& view = views_[window];
        if (!view) {
            view = std::make_unique<WindowView>(*window.Get());
            if (window.Get() != GetActiveWindow()) shownAside_ = ShownAside{window, std::nullopt};
        }
        view->Update();
        if (window) view->GetFrame().Present(*window.Get(), FindFrame(window.Get()->GetOwner()));
        if (shownAside_ && shownAside_->window == window && !shownAside_->exposedAt &&
            view->GetFrame().windowHandle()->isExposed())
            shownAside_->exposedAt = std::chrono::steady_clock::now();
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
    if (questions_.size() != open) {
        active_ = {};  // so that the active window gets the keyboard back
        OnWindowClosed();
    }
}

void Screen::OnWindowClosed() {
    closedAt_ = std::chrono::steady_clock::now();
    // Wakes the input loop to look again, in case the window manager chooses nothing.
    QTimer::singleShot(kChoiceTime + std::chrono::milliseconds(50), [] {});
}

void Screen::UpdateFocus() {
    // Activating a minimised window would bring it back.
    if (!questions_.empty() || minimised_.IsDown()) return;
    if (std::exchange(toolkitWindowOpen_, IsToolkitWindowOpen()) && !toolkitWindowOpen_) OnWindowClosed();
    const CWnd* active = GetActiveWindow();
    if (Frame* frame = FindFrame(active)) {
        if (std::exchange(active_, active->GetSafeHwnd()) != active->GetSafeHwnd()) {
            choice_ = HasKeyboard(*frame) ? Choice::kAgreed : Choice::kAsked;
            frame->raise();
            frame->activateWindow();
        }
        KeepDesktopFocus(*frame);
    }
    const CWnd* focus = CWnd::GetFocus();
    Mirror* mirror = focus ? FindMirror(focus->GetSafeHwnd()) : nullptr;
    if (!mirror || QApplication::activePopupWidget()) return;
    QWidget& widget = mirror->Widget();
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);  // or the style would not mark the focus
    if (widget.window()->focusWidget() != &widget) widget.setFocus(Qt::OtherFocusReason);
}

// Window managers differ in where they put the keyboard when a window closes. One gives it to the window's owner,
// another to the main window, even after the program has asked for the owner: the server then gives the keyboard to
// the main window, while the toolkit takes the owner for the active window. So once a window has closed and the
// window manager has made its choice, the window that the window layer has made active takes the keyboard if the
// choice was another; and so it does whenever the desktop gives the keyboard to a window that a modal dialog blocks,
// or to another frame while the window manager has yet to take up the window layer's choice. What the user gives
// another program stays there.
void Screen::KeepDesktopFocus(Frame& frame) {
    if (!closedAt_ && !checkFocus_) return;
    // A frame just shown may not be on the screen yet: it is checked again once it is.
    if (toolkitWindowOpen_ || !frame.isVisible() || !frame.windowHandle()->isExposed()) return;
    // Taking the keyboard from a window while the user presses a button of its title bar would undo what the button
    // does: the loop looks again once the button is up.
    if (IsPointerButtonDown()) {
        QTimer::singleShot(kButtonTime, [] {});
        return;
    }
    checkFocus_ = false;
    const DesktopFocus focus = GetDesktopFocus();
    const CWnd* holder = nullptr;
    if (const auto* frameWithFocus = dynamic_cast<const Frame*>(focus.window)) holder = frameWithFocus->Window().Get();
    bool give = holder && (!AcceptsInput(*holder) || choice_ == Choice::kOverruled);
    if (closedAt_) {
        // Until the manager has chosen, the keyboard is nowhere or in a window of the manager's own.
        const bool waited = std::chrono::steady_clock::now() - *closedAt_ > kChoiceTime;
        if (focus.known && !focus.window && !waited) return;
        closedAt_.reset();
        give = focus.known && !focus.elsewhere;
        // The manager has not chosen yet, and may still choose another.
        if (give && !focus.window && choice_ == Choice::kAsked) choice_ = Choice::kForestalled;
    }
    if (!give || focus.window == &frame) return;
    frame.raise();
    GiveDesktopFocus(frame);
}

// A window manager hands the keyboard on by itself when a window closes, as when a message is answered, before it
// takes up the program's request for the window that comes back or stays: it does things in the order they came. Until
// the desktop has given the keyboard to the window the window layer chose, the activation of another frame is therefore
// the manager's doing, not the user's, however late it comes; the user's click inside a window makes it the window
// layer's choice by itself.
void Screen::OnFrameActivated(const Frame& frame, const QWidget* handedFrom) {
    checkFocus_ = true;
    CWnd* window = frame.Window().Get();
    const CWnd* active = GetActiveWindow();
    const bool codeHasMovedOn = active && active->GetSafeHwnd() != active_;
    // While the windows go down, the window manager hands the keyboard from one to the next.
    if (!window || !frame.isActiveWindow() || codeHasMovedOn || minimised_.IsDown()) return;
    // A window manager may also hand the keyboard on from the window that it gave it as the windows came back, to
    // another that it maps again.
    if ((choice_ != Choice::kAgreed || IsJustShownAside(frame) || IsJustBack()) && frame.Window() != active_) {
        choice_ = Choice::kOverruled;
        return;
    }
    const bool fromActive = active && handedFrom && handedFrom == FindFrame(active);
    if (!AcceptsInput(*window)) {
        // A modal dialog keeps the keyboard from the window it blocks, so a task bar never sees that window active
        // and its button would only activate it, again and again: while the program has the keyboard, the click is
        // taken for the minimising it is for the active window. Not so soon after the windows came back: a window
        // manager may give the keyboard to each window that it maps again.
        if (fromActive && !IsJustBack() && IsTaskBarClick()) {
            checkFocus_ = false;  // the dialog that would get the keyboard back goes down too
            MinimisedTogether::MinimiseAll();
        }
        // A click on a window that a modal dialog blocks leaves the dialog active: the keyboard goes back to it
        // without the window manager's help, which would also bring back a window that the same click minimises.
        return;
    }
    if (fromActive) handOn_ = HandOn{active->GetSafeHwnd(), std::chrono::steady_clock::now()};
    active_ = frame.Window();
    SetActiveWindow(*window);
}

// The toolkit's dialog keeps the keyboard from the frames it blocks, so a task bar never sees such a frame active and
// its button would only activate it, again and again: while the dialog has the keyboard, the click is taken for the
// minimising it is for the active window, as for a window that a modal dialog of the window layer blocks.
void Screen::OnBlockedFrameFocused(bool fromModal) {
    if (fromModal && !IsJustBack() && !minimised_.IsDown() && IsTaskBarClick())
        MinimiseOnceTheDialogHasTheKeyboard(std::chrono::steady_clock::now());
}

// The toolkit asks the window manager to give its dialog the keyboard, which would bring the dialog back if that came
// after the dialog went down. The keyboard that the user gives another program meanwhile stays there, and the windows
// stay up.
void Screen::MinimiseOnceTheDialogHasTheKeyboard(std::chrono::steady_clock::time_point clickedAt) {
    QTimer::singleShot(kButtonTime, [this, clickedAt] {
        const QWidget* modal = QApplication::activeModalWidget();
        const DesktopFocus focus = GetDesktopFocus();
        if (!modal || minimised_.IsDown() || focus.elsewhere) return;
        if (focus.window == modal) return MinimisedTogether::MinimiseAll();
        if (std::chrono::steady_clock::now() - clickedAt < kHandOnTime) MinimiseOnceTheDialogHasTheKeyboard(clickedAt);
    });
}

bool Screen::IsJustBack() const {
    return backAt_ && std::chrono::steady_clock::now() - *backAt_ < kChoiceTime;
}

// Until a moment after its frame is on the screen, a window that the program showed without the keyboard gets it from
// the window manager alone.
bool Screen::IsJustShownAside(const Frame& frame) {
    if (!shownAside_ || !shownAside_->window || shownAside_->window != frame.Window()) return false;
    return !shownAside_->exposedAt || std::chrono::steady_clock::now() - *shownAside_->exposedAt < kChoiceTime;
}

// Taken at once: the window layer's turn may come only after the user has moved on to another frame.
void Screen::OnFrameActivation(const Frame& frame) {
    if (frame.Window() == active_ && choice_ != Choice::kForestalled && HasKeyboard(frame)) choice_ = Choice::kAgreed;
}

void Screen::OnWindowStateChange(const QWidget& window) {
    const auto* frame = dynamic_cast<const Frame*>(&window);
    const HWND minimised = frame ? frame->Window() : HWND();
    minimised_.OnStateChange(
        window, [this, minimised] { activeWhenMinimised_ = ActiveWhenGoingDown(minimised); },
        [this] { OnWindowsBack(); });
}

// A window manager may hand the keyboard from a window that it minimises to another of the program's before it says
// that the window has gone down: the window that went down was the active one.
HWND Screen::ActiveWhenGoingDown(HWND minimised) {
    const std::optional<HandOn> handOn = std::exchange(handOn_, std::nullopt);
    if (handOn && minimised && handOn->from == minimised && std::chrono::steady_clock::now() - handOn->at < kChoiceTime)
        return minimised;
    return GetActiveWindow() ? GetActiveWindow()->GetSafeHwnd() : HWND();
}

// The window manager may give the keyboard to whichever window it brings back first; the one that was active when the
// windows went down has it again, and a question or a dialog of the toolkit's keeps it.
void Screen::OnWindowsBack() {
    backAt_ = std::chrono::steady_clock::now();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->activateWindow();
        return;
    }
    if (!questions_.empty()) return;
    if (CWnd* window = activeWhenMinimised_.Get(); window && window != GetActiveWindow() && AcceptsInput(*window))
        SetActiveWindow(*window);
    active_ = {};
    OnWindowClosed();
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
