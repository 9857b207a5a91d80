/*
 * Picks the mirror for a window and carries state both ways between the window and its Qt widget.
 * Update copies the window's state to the widget with updating_ raised, so signals caused by the
 * copying are ignored. The user's changes go back through Report and ReadBackLater, which queue an
 * action rather than call the window from inside a signal. The action finds the window again by
 * its handle and does nothing if it is gone or takes no input by then. While a ReadBack is
 * pending, Update holds off, so it cannot overwrite what the user has just entered.
 */
#include "Platform/Qt/Mirrors/Mirror.h"

#include <QApplication>
#include <QRegion>
#include <QScopedValueRollback>
#include <QVariant>

#include "Platform/Qt/ActionQueue.h"
#include "Platform/Qt/Convert.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/SystemColors.h"

namespace view {
namespace {

constexpr const char* kWindowProperty = "window";

// The order decides: a check box or radio button with BS_PUSHLIKE becomes a push button, because
// that style is tested before the button's type. A group box goes to the label mirror.
MirrorFactory ChooseButtonMirror(const CButton& button) {
    if (button.GetButtonType() == BS_GROUPBOX) return MakeLabelMirror;
    if (button.HasStyle(BS_PUSHLIKE)) return MakePushButtonMirror;
    if (button.IsCheckBox()) return MakeCheckBoxMirror;
    return button.IsRadio() ? MakeRadioButtonMirror : MakePushButtonMirror;
}

}  // namespace

MirrorFactory ChooseMirror(const CWnd& window) {
    // Typing stays with the widget even in a control that paints itself; what that paints is laid over it.
    if (window.Kind() == WindowKind::Edit)
        return window.HasStyle(ES_MULTILINE) ? MakeTextEditMirror : MakeLineEditMirror;
    if (window.Kind() == WindowKind::ComboBox) return MakeComboBoxMirror;
    if (window.PaintsItself()) return MakePaintedMirror;

    switch (window.Kind()) {
        case WindowKind::Static: return MakeLabelMirror;
        case WindowKind::Button: return ChooseButtonMirror(static_cast<const CButton&>(window));
        case WindowKind::ListBox: return MakeListBoxMirror;
        case WindowKind::Spin: return MakeSpinMirror;
        case WindowKind::Progress: return MakeProgressMirror;
        default: return MakePaintedMirror;
    }
}

Mirror::Mirror(const CWnd& window, QWidget* widget) : window_(window.GetSafeHwnd()), widget_(widget) {
    widget->setProperty(kWindowProperty, QVariant::fromValue<qulonglong>(window_.Value()));
    widget->setMouseTracking(true);
}

Mirror::~Mirror() {
    Close();
}

void Mirror::Close() {
    updating_ = true;  // a dying widget still sends signals
    // The QPointer turns null here, so the destructor's second Close deletes nothing.
    delete widget_;
}

// Climbs through the parents, but stops at a top-level widget without reading its property.
HWND Mirror::WindowOf(const QWidget* widget) {
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (const QVariant value = widget->property(kWindowProperty); value.isValid()) return HWND(value.toULongLong());
    }
    return {};
}

void Mirror::Update(CWnd& window) {
    if (awaitsReadBack_) return;
    const QScopedValueRollback updating(updating_, true);
    const Look look{window.GetFont(), window.GetWindowTextColor(), window.GetWindowBackColor(),
                    window.Kind() == WindowKind::Edit && window.HasStyle(ES_READONLY)};
    // look_ starts empty, so the first Update applies the look; later ones do so only after a
    // change.
    if (std::exchange(look_, look) != look) Apply(look);
    widget_->setEnabled(!window.HasStyle(WS_DISABLED));
    ApplyRegion(window);
    Show(window);
}

// The mask clips the painting and lets the mouse through to the parent outside, as the window's region does.
void Mirror::ApplyRegion(const CWnd& window) {
    const CRgn* region = window.GetWindowRgn();
    std::optional<CRgn> wanted = region ? std::optional(*region) : std::nullopt;
    if (wanted == region_) return;
    region_ = std::move(wanted);
    if (!region_) return widget_->clearMask();
    QRegion mask;
    for (const CRect& run : region_->Runs()) mask += ToQt(run);
    widget_->setMask(mask);
}

void Mirror::Apply(const Look& look) {
    widget_->setFont(ToQt(look.font));

    // Starting afresh from the application's palette drops colours that the window no longer sets.
    QPalette palette = QApplication::palette();
    const auto set = [&](std::initializer_list<QPalette::ColorRole> roles, COLORREF color) {
        for (const QPalette::ColorRole role : roles) {
            palette.setColor(QPalette::Active, role, ToQtColor(color));
            palette.setColor(QPalette::Inactive, role, ToQtColor(color));
        }
    };
    if (look.readOnly) set({QPalette::Base}, GetSysColor(COLOR_BTNFACE));
    if (look.textColor) set({QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, *look.textColor);
    // Set after the read-only grey, so the window's own background wins in Base.
    if (look.backColor) set({QPalette::Base, QPalette::Button}, *look.backColor);
    widget_->setPalette(palette);
}

void Mirror::Report(std::function<void(CWnd&)> action) {
    if (updating_) return;
    QueueAction([window = window_, action = std::move(action)] {
        if (window && AcceptsInput(*window.Get())) action(*window.Get());
    });
}

void Mirror::ReadBackLater() {
    if (updating_ || std::exchange(awaitsReadBack_, true)) return;
    // The queue holds only a weak pointer, so a waiting action does not keep the mirror alive.
    // Once locked, it outlasts a ReadBack that closes it.
    QueueAction([weak = weak_from_this()] {
        const std::shared_ptr<Mirror> self = weak.lock();
        if (!self) return;
        // Cleared before the tests below, or a blocked window would never be updated again.
        self->awaitsReadBack_ = false;
        CWnd* window = self->window_.Get();
        if (self->widget_ && window && AcceptsInput(*window)) self->ReadBack(*window);
    });
}

}  // namespace view
