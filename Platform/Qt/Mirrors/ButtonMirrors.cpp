// Push buttons, check boxes, radio buttons, spin arrows and the progress bar.
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "Platform/Qt/Convert.h"
#include "Platform/Qt/Mirrors/Mirror.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/ProgressBar.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Graphics/TextFormat.h"

namespace view {
namespace {

// Qt's buttons do not wrap their captions, so they get them broken into lines.
QString CaptionOf(const CButton& button, int margins) {
    // BS_MULTILINE asks for breaking at words; any other caption is passed with DT_LEFT.
    const unsigned format = button.HasStyle(BS_MULTILINE) ? DT_WORDBREAK : DT_LEFT;
    const int width = button.GetClientRect().Width() - margins;
    QStringList lines;
    for (const TextLine& line : BreakIntoLines(button.GetFont(), button.GetWindowText(), format, width)) {
        QString marked;
        for (size_t i = 0; i < line.text.size(); ++i) {
            // Qt reads a single & as the mark of a mnemonic, so a literal one is doubled and the
            // mnemonic's letter gets one put before it. The text A&B with its mnemonic at index 2
            // becomes A&&&B.
            if (line.mnemonic == i || line.text[i] == L'&') marked += '&';
            marked += ToQt(std::wstring_view(line.text).substr(i, 1));
        }
        lines << marked;
    }
    return lines.join('\n');
}

// The widget holds no truth of its own: a click is only reported to the CButton, and ShowControl
// then sets caption and check state from what the button says. ShowState is overloaded for the
// widget classes, so the template's argument picks the right one.
template <class WidgetClass>
class ButtonMirror : public MirrorOf<WidgetClass, CButton> {
public:
    explicit ButtonMirror(const CWnd& window) : MirrorOf<WidgetClass, CButton>(window) {
        // Qt makes radio buttons of one parent exclusive by default. It would then uncheck
        // neighbours by itself and ignore setChecked(false) on the checked one, so the view could
        // not follow the window's state.
        this->View().setAutoExclusive(false);
        // Qt emits clicked for a click but not for setChecked, so ShowState can set the state
        // without a report coming back.
        QObject::connect(&this->View(), &QAbstractButton::clicked,
                         [this] { this->Report([](CWnd& clicked) { static_cast<CButton&>(clicked).UserClick(); }); });
    }

private:
    void ShowControl(CButton& button) override {
        ShowCaption(button);
        ShowState(this->View(), button);
    }

    void ShowCaption(const CButton& button) {
        // This is taken off the client width before the caption is broken: a push button 100 wide
        // wraps at 92, a check box or radio button at 82.
        constexpr int kMargins = std::is_same_v<WidgetClass, QPushButton> ? 8 : 18;
        const std::tuple key{button.GetWindowText(), button.GetClientRect().Width(), button.GetStyle()};
        // The exchange stores the new key and returns the former one, so the caption is broken
        // into lines again only when the text, the width or the style has changed.
        if (std::exchange(captionKey_, key) == key) return;
        // setText makes a shortcut from the mnemonic it finds, so the shortcut can only be cleared
        // after it.
        this->View().setText(CaptionOf(button, kMargins));
        this->View().setShortcut({});  // mnemonics are the dialog's business
    }

    static void ShowState(QPushButton& view, const CButton& button) {
        // Has to come before setChecked, which Qt ignores on a button that is not checkable.
        view.setCheckable(!button.IsPushButton());
        view.setChecked(button.GetCheck() != BST_UNCHECKED);
        view.setDefault(button.GetButtonType() == BS_DEFPUSHBUTTON);
        if (view.isFlat() != button.HasStyle(BS_FLAT)) view.setFlat(button.HasStyle(BS_FLAT));
    }

    static void ShowState(QCheckBox& view, const CButton& button) {
        const int check = button.GetCheck();
        // BST_INDETERMINATE is not zero either, so it is tested before the general case that means
        // checked.
        const Qt::CheckState state = check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                     : check                    ? Qt::Checked
                                                                : Qt::Unchecked;
        if (view.checkState() != state) view.setCheckState(state);
    }

    static void ShowState(QRadioButton& view, const CButton& button) {
        view.setChecked(button.GetCheck() != BST_UNCHECKED);
    }

    std::tuple<std::wstring, int, UINT> captionKey_;
};

// A plain widget with two arrow buttons on it. The arrows keep no value; each click is passed on
// as one step of the control. They are children of the view, which deletes them, so the two
// pointers own nothing.
class SpinMirror : public MirrorOf<QWidget, CSpinButtonCtrl> {
public:
    explicit SpinMirror(const CWnd& window) : MirrorOf(window), up_(AddArrow(true)), down_(AddArrow(false)) {}

private:
    QToolButton* AddArrow(bool up) {
        auto* arrow = new QToolButton(&View());
        // While an arrow is held down Qt repeats its clicked signal, and each repetition is one
        // more step.
        arrow->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard with the control that has it.
        arrow->setFocusPolicy(Qt::NoFocus);
        QObject::connect(arrow, &QToolButton::clicked, [this, up] {
            Report([up](CWnd& spin) { static_cast<CSpinButtonCtrl&>(spin).UserStep(up); });
        });
        return arrow;
    }

    void ShowControl(CSpinButtonCtrl& spin) override {
        const auto [width, height] = spin.GetClientRect().Size();
        const bool across = spin.HasStyle(UDS_HORZ);
        // In a horizontal control the arrow that steps up points right and takes the right half.
        up_->setArrowType(across ? Qt::RightArrow : Qt::UpArrow);
        down_->setArrowType(across ? Qt::LeftArrow : Qt::DownArrow);
        // The two share the line between them.
        up_->setGeometry(across ? QRect(width / 2, 0, width - width / 2, height) : QRect(0, 0, width, height / 2 + 1));
        // With a height of 21 the upper arrow has rows 0 to 10 and the lower one rows 10 to 20, so
        // row 10 belongs to both.
        down_->setGeometry(across ? QRect(0, 0, width / 2 + 1, height)
                                  : QRect(0, height / 2, width, height - height / 2));
    }

    QToolButton* up_;
    QToolButton* down_;
};

class ProgressMirror : public MirrorOf<QProgressBar, CProgressCtrl> {
public:
    explicit ProgressMirror(const CWnd& window) : MirrorOf(window) { View().setTextVisible(false); }

private:
    // The upper end is kept at least one above the lower, so a range of 0 to 0 is shown as 0 to 1.
    // The range is set before the position because the bar ignores a value outside the range it
    // has at that moment.
    void ShowControl(CProgressCtrl& progress) override {
        // To Qt an empty range means "busy".
        View().setRange(progress.GetLower(), std::max(progress.GetUpper(), progress.GetLower() + 1));
        View().setValue(progress.GetPos());
    }
};

}  // namespace

std::shared_ptr<Mirror> MakePushButtonMirror(const CWnd& window) {
    return std::make_shared<ButtonMirror<QPushButton>>(window);
}

std::shared_ptr<Mirror> MakeCheckBoxMirror(const CWnd& window) {
    return std::make_shared<ButtonMirror<QCheckBox>>(window);
}

std::shared_ptr<Mirror> MakeRadioButtonMirror(const CWnd& window) {
    return std::make_shared<ButtonMirror<QRadioButton>>(window);
}

std::shared_ptr<Mirror> MakeSpinMirror(const CWnd& window) {
    return std::make_shared<SpinMirror>(window);
}

std::shared_ptr<Mirror> MakeProgressMirror(const CWnd& window) {
    return std::make_shared<ProgressMirror>(window);
}

}  // namespace view
