/*
 * Shows an edit control in a line edit or a multi-line text widget and takes the user's changes
 * back. On the way out, ShowControl writes to the widget mostly where it differs from the control.
 * On the way in, the widget's signals ask for a later read-back, and ReadBackControl hands text
 * and selection to TellEdit, which drops what the style forbids. A selection runs from its fixed
 * end to the caret, so its start may be greater than its end.
 */
#include "Platform/Qt/Mirrors/EditMirrors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>

#include "Platform/Qt/Convert.h"
#include "Platform/Qt/Mirrors/Canvas.h"
#include "Platform/Qt/Mirrors/Mirror.h"

namespace view {

// Characters 2 to 5 selected with the caret at 2 give {5, 2}; with the caret at 5 they give {2,
// 5}. Without a selection both ends are the caret, since Qt has no selection start to offer then.
TextSelection SelectionOf(const QLineEdit& edit) {
    const int caret = edit.cursorPosition();
    if (!edit.hasSelectedText()) return {caret, caret};
    return {caret == edit.selectionStart() ? edit.selectionEnd() : edit.selectionStart(), caret};
}

void ShowInLineEdit(QLineEdit& edit, const CWnd& control, TextSelection selection) {
    // setText moves the caret and drops the undo history, so it is called only for a text that
    // differs.
    if (const QString text = ToQt(control.GetWindowText()); edit.text() != text) edit.setText(text);
    if (!control.HasFocus()) selection = {};
    if (SelectionOf(edit) == selection) return;
    edit.setCursorPosition(selection.start);
    // A negative number of steps goes backwards, so {5, 2} puts the caret at 5 and marks three
    // characters back to 2. That keeps the caret at the end where the control has it.
    edit.cursorForward(true, selection.end - selection.start);
}

void WatchLineEdit(QLineEdit& edit, const std::function<void()>& changed) {
    // textEdited is not emitted by setText, so showing a text is not taken for typing. The other
    // two signals also fire when the program moves the caret; the read-back then finds the text
    // unchanged.
    QObject::connect(&edit, &QLineEdit::textEdited, changed);
    QObject::connect(&edit, &QLineEdit::selectionChanged, changed);
    QObject::connect(&edit, &QLineEdit::cursorPositionChanged, changed);
}

namespace {

bool HasBorder(const CEdit& edit) {
    return edit.HasStyle(WS_BORDER) || (edit.GetExStyle() & WS_EX_CLIENTEDGE);
}

// What the edit's style forbids is not taken, and the next update puts the widget back.
void TellEdit(CEdit& edit, const std::wstring& text, TextSelection selection) {
    const std::wstring& old = edit.GetWindowText();
    if (text == old) {
        // A control without the focus is shown with a default selection in the line edit, which
        // must not replace the control's own.
        if (edit.HasFocus()) edit.SetSel(selection.start, selection.end);
        return;
    }
    const auto others = [](const std::wstring& of) {
        return std::ranges::count_if(of, [](wchar_t c) { return c < L'0' || c > L'9'; });
    };
    // Characters other than digits are counted, not forbidden, so a text that already has some
    // stays editable: -5 may become -57, but not -5a.
    if (edit.HasStyle(ES_NUMBER) && others(text) > others(old)) return;
    // The program may have set a text longer than the limit. With a limit of 10 and 15 characters
    // present, the user may change or shorten the text but not reach 16. A limit of zero or less
    // is not checked.
    if (edit.GetLimitText() > 0 && std::ssize(text) > std::max<std::ptrdiff_t>(edit.GetLimitText(), std::ssize(old)))
        return;
    edit.UserEdit(text, selection);
}

// The caret of one widget, wider than the style's.
class CaretStyle : public QProxyStyle {
public:
    explicit CaretStyle(int width) : width_(width) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) return width_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int width_;
};

class LineEditMirror : public MirrorOf<QLineEdit, CEdit> {
public:
    explicit LineEditMirror(const CWnd& window) : MirrorOf(window) {
        // Qt's own limit would cut long texts; the control's limit is applied in TellEdit instead.
        View().setMaxLength(std::numeric_limits<int>::max());
        WatchLineEdit(View(), [this] { ReadBackLater(); });
    }

    bool TakeKey(QKeyEvent& key) override {
        QApplication::sendEvent(&View(), &key);
        return true;
    }

private:
    void ShowControl(CEdit& edit) override {
        // The exchange returns the style of the last update, so the three properties are set only
        // after a change.
        if (std::exchange(style_, edit.GetStyle()) != edit.GetStyle()) {
            View().setReadOnly(edit.IsReadOnly());
            View().setEchoMode(edit.HasStyle(ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
            View().setAlignment(edit.HasStyle(ES_RIGHT)    ? Qt::AlignRight
                                : edit.HasStyle(ES_CENTER) ? Qt::AlignHCenter
                                                           : Qt::AlignLeft);
        }
        if (View().hasFrame() != HasBorder(edit)) View().setFrame(HasBorder(edit));
        ShowCaretWidth(edit.GetCaretWidth());
        ShowInLineEdit(View(), edit, edit.GetSel());
        UpdateOverlay(View(), edit);
    }

    // The style is a child of the widget, so that it goes with it.
    void ShowCaretWidth(int width) {
        if (std::exchange(caretWidth_, width) == width) return;
        // The new style is installed before the former one is deleted, or the widget would be left
        // with a pointer to a deleted style. A width of zero installs null, which returns the
        // widget to the application's style.
        QStyle* former = std::exchange(caretStyle_, width > 0 ? new CaretStyle(width) : nullptr);
        if (caretStyle_) caretStyle_->setParent(&View());
        View().setStyle(caretStyle_);
        delete former;
    }

    void ReadBackControl(CEdit& edit) override { TellEdit(edit, FromQt(View().text()), SelectionOf(View())); }

    UINT style_ = 0;
    int caretWidth_ = 0;
    QStyle* caretStyle_ = nullptr;
};

// A text placed before the widget has its size, as when it is first shown, would be scrolled to for a size of
// nothing; so each new size brings the caret into view again.
class CaretFollowingTextEdit : public QPlainTextEdit {
protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        ensureCursorVisible();
    }
};

// The window ends its lines with CR LF and the widget with one character, so positions differ between them.
class TextEditMirror : public MirrorOf<CaretFollowingTextEdit, CEdit> {
public:
    explicit TextEditMirror(const CWnd& window) : MirrorOf(window) {
        // The margin is a change of the document's root frame, which the widget would offer to undo.
        View().document()->setDocumentMargin(2);
        View().document()->clearUndoRedoStacks();
        const auto changed = [this] { ReadBackLater(); };
        QObject::connect(&View(), &QPlainTextEdit::textChanged, changed);
        QObject::connect(&View(), &QPlainTextEdit::selectionChanged, changed);
        QObject::connect(&View(), &QPlainTextEdit::cursorPositionChanged, changed);
    }

    bool TakeKey(QKeyEvent& key) override {
        // With Shift, Return would insert a line separator instead of starting a new paragraph;
        // without modifiers each Return makes the same kind of break.
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) key.setModifiers(Qt::NoModifier);
        QApplication::sendEvent(&View(), &key);
        return true;
    }

private:
    void ShowControl(CEdit& edit) override {
        if (View().isReadOnly() != edit.IsReadOnly()) View().setReadOnly(edit.IsReadOnly());
        const bool wraps = !edit.HasStyle(WS_HSCROLL) && !edit.HasStyle(ES_AUTOHSCROLL);
        View().setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const QFrame::Shape shape = HasBorder(edit) ? QFrame::StyledPanel : QFrame::NoFrame;
        if (View().frameShape() != shape) View().setFrameShape(shape);
        // text_ is what the widget holds. If TellEdit has refused an edit, it differs from the
        // control's text here, and the control's text is put back.
        if (text_ != edit.GetWindowText()) {
            text_ = edit.GetWindowText();
            View().setPlainText(ToQt(text_).replace("\r\n", "\n"));
            // setPlainText loses the caret, so the selection has to be placed again even if the
            // control's has not changed.
            selection_.reset();
        }
        ShowSelection(edit.GetSel(), edit.HasFocus());
        UpdateOverlay(View(), edit);
    }

    // Without the focus only the caret is placed, which still scrolls to it.
    void ShowSelection(TextSelection selection, bool focused) {
        if (!focused) selection.start = selection.end;
        if (std::exchange(selection_, selection) == selection) return;
        QTextCursor cursor = View().textCursor();
        // The first call sets the fixed end and the second moves the caret away from it, which
        // also works for a selection that runs backwards.
        cursor.setPosition(ToWidget(selection.start));
        cursor.setPosition(ToWidget(selection.end), QTextCursor::KeepAnchor);
        View().setTextCursor(cursor);
    }

    void ReadBackControl(CEdit& edit) override {
        // The raw text keeps no-break spaces, which the plain one would turn into blanks.
        QString text = View().document()->toRawText();
        text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
        const auto fromWidget = [&](int position) {
            // Each break before the position counts once more for its CR. In "ab", break, "cd" the
            // widget's position 4 becomes 5 in the control.
            return position + static_cast<int>(text.left(position).count('\n'));
        };
        const QTextCursor cursor = View().textCursor();
        // Must come before the next statement, which may lengthen the very text that fromWidget
        // counts in. Storing the selection also keeps the next update from moving the caret again.
        selection_ = {fromWidget(cursor.anchor()), fromWidget(cursor.position())};
        // Line ends are made alike for the comparison, so a text_ with bare LF stays as it is
        // until the user really changes something.
        if (text != ToQt(text_).replace("\r\n", "\n")) text_ = FromQt(text.replace("\n", "\r\n"));
        // TellEdit takes the text by reference; the copy stays whole even if an update during the
        // call replaces text_.
        TellEdit(edit, std::wstring(text_), *selection_);
    }

    // The reverse of fromWidget: position 5 in "ab", CR LF, "cd" has one pair before it and
    // becomes 4.
    int ToWidget(int position) const {
        const QString before = ToQt(std::wstring_view(text_).substr(0, position));
        return static_cast<int>(before.size() - before.count("\r\n"));
    }

    // The control's text with its own line ends, as last shown or read back.
    std::wstring text_;
    // Counted in the control's positions. Empty means that the next ShowSelection has to place the
    // caret.
    std::optional<TextSelection> selection_;
};

}  // namespace

std::shared_ptr<Mirror> MakeLineEditMirror(const CWnd& window) {
    return std::make_shared<LineEditMirror>(window);
}

std::shared_ptr<Mirror> MakeTextEditMirror(const CWnd& window) {
    return std::make_shared<TextEditMirror>(window);
}

}  // namespace view
