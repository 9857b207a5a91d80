/*
 * Plays real keyboard and mouse input through the X server against a sample dialog and checks what
 * the window layer makes of it. A test body first builds a script: input steps, actions run in
 * between, and conditions to wait for. Play then runs the script, so lambdas see the state at
 * their turn, while plain arguments and handlers set outside a step are evaluated as the script is
 * built. Conditions stand between inputs because the dialog handles events some time after they
 * are sent. Checks after Play see the final state.
 */
#include <xcb/xcb.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Files.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Tests/Platform/Qt/DesktopTest.h"
#include "Tests/Platform/Qt/SampleDialog.h"

namespace {

using enum SampleDialog::Control;

class RealInput : public DesktopTest, public UnderEachWindowManager {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
    }

    // The control is looked up when the step runs, not when it is written. `id` is captured by
    // value, since this call has returned by then.
    void At(int id, const std::string& arguments, std::optional<CPoint> point = {}) {
        MouseAt([this, id]() -> const CWnd& { return dialog.Item(id); }, arguments, point);
    }
    // [=] copies the string behind the reference, so a temporary made from a literal lives on
    // until the step runs. The default argument `where` is evaluated at the call, so it names the
    // line of the test and not of this helper.
    void ExpectText(int id, const std::wstring& text, std::source_location where = std::source_location::current()) {
        Expect([=, this] { return dialog.GetDlgItemText(id) == text; }, where);
    }
    void ExpectReport(int id, int code, std::source_location where = std::source_location::current()) {
        Expect([=, this] { return dialog.Reported(id, code); }, where);
    }

    SampleDialog dialog;
};

TEST_P(RealInput, TheKeyboardFillsADialog) {
    // The "--" keeps the leading minus from being read as an option. "-12,55" loses its last digit
    // to BackSpace and its minus to Home and Delete, which leaves "12,5".
    Xdo("type -- '-12,55'");
    Xdo("key BackSpace Home Delete");
    ExpectText(kLevel, L"12,5");
    ExpectReport(kLevel, EN_CHANGE);

    Xdo("key ctrl+a ctrl+c Tab Tab ctrl+v");
    ExpectText(kCount, L"12,5");
    ExpectReport(kLevel, EN_KILLFOCUS);
    Then([] { EXPECT_EQ(os::ReadClipboard().text, L"12,5"); });

    // The arrows choose an item and give CBN_SELCHANGE; typing after End edits the text of the
    // same combo box and gives CBN_EDITCHANGE.
    Xdo("key Tab Down Down");
    ExpectText(kLayer, L"Размеры");
    ExpectReport(kLayer, CBN_SELCHANGE);
    Xdo("key End 2");
    ExpectText(kLayer, L"Размеры2");
    ExpectReport(kLayer, CBN_EDITCHANGE);

    Then([this] { dialog.GotoDlgCtrl(kFromBase); });
    Xdo("key space");
    Expect([this] { return dialog.IsDlgButtonChecked(kFromBase) == 1; });

    Then([this] { dialog.GotoDlgCtrl(kNotes); });
    // Return must break the line here, not press the default button. Up then goes from behind "b"
    // to behind "a", where "c" lands; the break is read back as \r\n.
    Xdo("key a Return b Up c");
    ExpectText(kNotes, L"ac\r\nb");

    // In a one-line edit the same key presses OK.
    Then([this] { dialog.GotoDlgCtrl(kLevel); });
    Xdo("key Return");
    ExpectReport(IDOK, BN_CLICKED);
    Play();
}

// A log filled before its window is first shown, as the command history is at start, shows its end.
TEST_P(RealInput, AMultiLineEditFilledBeforeItIsShownShowsItsCaret) {
    // The fixture's dialog is on the screen too and has the same controls, so the search below
    // tells the two apart by the last line of the text.
    SampleDialog filled;
    Then([&] {
        filled.Create();
        std::wstring lines;
        for (int line = 1; line <= 30; ++line) lines += L"строка " + std::to_wstring(line) + L"\r\n";
        filled.SetDlgItemText(kNotes, lines + L"последняя");
        filled.Item<CEdit>(kNotes).SetSel(-1, -1);
        filled.ShowWindow(SW_SHOW);
    });
    // Asks the toolkit's own scroll bar. A maximum above 0 rules out a text that fits whole, where
    // the value would equal the maximum without any scrolling.
    Expect([] {
        return std::ranges::any_of(QApplication::allWidgets(), [](QWidget* widget) {
            const auto* edit = qobject_cast<QPlainTextEdit*>(widget);
            if (!edit || !edit->isVisible() || !edit->toPlainText().endsWith("последняя")) return false;
            const QScrollBar& bar = *edit->verticalScrollBar();
            return bar.maximum() > 0 && bar.value() == bar.maximum();
        });
    });
    Play();
}

TEST_P(RealInput, ShortcutsAndMnemonicsWorkInTheRussianLayout) {
    Then([this] {
        RunProgram("setxkbmap ru");
        dialog.GotoDlgCtrl(kCount);
    });
    // By key codes: J, C, M; Ctrl+A, Ctrl+C; Alt+J; Ctrl+V.
    Xdo("key 44 54 58 37+38 37+54 64+44 37+55");
    // In the Russian layout the keys J, C and M type "ось" into kCount. The word gets to kLevel
    // only if the copying, the mnemonic and the pasting all work by key and not by letter.
    ExpectText(kLevel, L"ось");
    // The layout belongs to the X server, not to the dialog, so the script puts it back.
    Then([] { RunProgram("setxkbmap us"); });
    Play();
}

TEST_P(RealInput, AHandlerMayCorrectWhatIsTyped) {
    // Setting the text may report a change again; "1." fails the test for "1,", so the handler
    // stops there. The caret goes to the end so that the next digits follow the point.
    dialog.OnChange(kLevel, [this] {
        if (dialog.GetDlgItemText(kLevel) != L"1,") return;
        dialog.SetDlgItemText(kLevel, L"1.");
        dialog.Item<CEdit>(kLevel).SetSel(-1, -1);
    });
    // Without a delay "25" comes right behind the comma, so a correction that lost or misplaced
    // waiting keys would not end in "1.25".
    Xdo("type --delay 0 1,25");
    ExpectText(kLevel, L"1.25");
    Play();
}

TEST_P(RealInput, TheMouseWorksStockControls) {
    At(kMixed, "click 1", CPoint{6, 14});
    Expect([this] { return dialog.IsDlgButtonChecked(kMixed) == 0 && dialog.Item(kMixed).HasFocus(); });
    At(kRight, "click 1");
    At(kLeft, "click 1");
    ExpectReport(kLeft, BN_CLICKED);
    // Input arrives in order: once the later click on kLeft is reported, a report from kRight
    // would have come as well.
    Then([this] { EXPECT_FALSE(dialog.Reported(kRight, BN_CLICKED)); });
    At(kSpin, "click 1", CPoint{6, 4});
    ExpectText(kCount, L"1");

    At(kNames, "click --repeat 2 --delay 30 1", CPoint{20, 22});
    ExpectReport(kNames, LBN_DBLCLK);
    Then([this] { EXPECT_EQ(dialog.Item<CListBox>(kNames).GetCurText(), L"Колонна"); });

    // The item is added only as the list drops down. Choosing it with Down and Return shows that
    // the opened list holds what the handler inserted.
    dialog.OnControl(kColor, CBN_DROPDOWN, [this] { dialog.Item<CComboBox>(kColor).InsertString(1, L"Зелёный"); });
    At(kColor, "click 1");
    ExpectToolkitWindow();
    Xdo("key Down Return");
    ExpectText(kColor, L"Зелёный");
    ExpectReport(kColor, CBN_CLOSEUP);

    At(kLayer, "click 1", CPoint{dialog.Item(kLayer).GetClientRect().right - 8, 10});
    ExpectToolkitWindow();
    // Return closes the open list and must go no further: the 2 still lands behind the 4, and OK
    // is not pressed.
    Xdo("key 4 Return 2");
    ExpectText(kLayer, L"42");
    Then([this] { EXPECT_FALSE(dialog.Reported(IDOK, BN_CLICKED)); });
    Play();
}

// A list with nothing chosen takes the first arrow for the item that it stands on, as a list box does: the first of
// several, the only one of one.
TEST_P(RealInput, TheFirstArrowInAListChoosesTheItemItStandsOn) {
    const CListBox& names = dialog.Item<CListBox>(kNames);
    Then([this] { dialog.GotoDlgCtrl(kNames); });
    Xdo("key Down");
    Expect([&] { return names.GetCurSel() == 0; });
    ExpectReport(kNames, LBN_SELCHANGE);
    Xdo("key Down");
    Expect([&] { return names.GetCurSel() == 1; });
    Then([this] {
        auto& list = dialog.Item<CListBox>(kNames);
        list.ResetContent();
        list.AddString(L"Ферма");
        list.SetCurSel(-1);
    });
    Xdo("key Up");
    Expect([&] { return names.GetCurSel() == 0 && names.GetCurText() == L"Ферма"; });
    // Home and End go to the ends of the list, whatever is chosen.
    Then([this] {
        // These two join "Ферма", so the list has three items and End must choose index 2.
        auto& list = dialog.Item<CListBox>(kNames);
        for (const wchar_t* name : {L"Балка", L"Колонна"}) list.AddString(name);
        list.SetCurSel(-1);
    });
    Xdo("key End");
    Expect([&] { return names.GetCurSel() == 2; });
    Play();
}

// The toolkit opens no list without items; Esc must still reach the dialog, as it does once a list has closed.
TEST_P(RealInput, EscClosesTheDialogAfterTheArrowOfAnEmptyList) {
    Then([this] { dialog.Item<CComboBox>(kLayer).ResetContent(); });
    At(kLayer, "click 1", CPoint{dialog.Item(kLayer).GetClientRect().right - 8, 10});
    Xdo("key Escape");
    ExpectReport(IDCANCEL, BN_CLICKED);
    Play();
}

TEST_P(RealInput, TheMouseWorksAControlThatPaintsItself) {
    const CListCtrl& rows = dialog.Item<CListCtrl>(kRows);
    // Button 5 is one notch of the wheel downwards, here worth three rows.
    At(kRows, "click 5");
    Expect([&] { return rows.GetTopIndex() == 3; });
    // The drag also goes 200 pixels down, off the column heads, so the control has to follow the
    // mouse by capture and let go of it at the end.
    At(kRows, "mousedown 1 mousemove_relative -- -30 200 mouseup 1", CPoint{111, 8});
    Expect([&] { return rows.GetColumnWidth(0) == 80 && !CWnd::GetCapture(); });
    Play();
}

TEST_P(RealInput, AWindowShowsItsOwnCursorAndStepsThroughItsFrames) {
    using namespace std::chrono_literals;
    const auto frame = [](COLORREF color) { return CursorFrame{CBitmap({32, 32}, color), 40ms}; };
    const HCURSOR cursor = std::make_shared<Cursor>(Cursor{{frame(RGB(200, 0, 0)), frame(RGB(0, 0, 200))}, {}});
    // The colour of the cursor over the widget under the mouse, 0 while it is the toolkit's own.
    const auto shown = [] {
        const QWidget* widget = QApplication::widgetAt(QCursor::pos());
        // Black would also read as 0 below, so neither frame is black.
        if (!widget || !widget->testAttribute(Qt::WA_SetCursor)) return QRgb{0};
        return widget->cursor().pixmap().toImage().pixel(5, 5) & 0xFFFFFF;
    };
    Then([&] { dialog.Item(kRows).SetCursor(cursor); });
    At(kRows, "mousemove_relative 1 1");
    // Red, blue and red again: the cursor steps on and also starts over after its last frame. The
    // values are 0xRRGGBB, so 200 in the red channel reads as 0xC80000.
    Expect([&] { return shown() == 0xC80000; });
    Expect([&] { return shown() == 0x0000C8; });
    Expect([&] { return shown() == 0xC80000; });
    Then([&] { dialog.Item(kRows).SetCursor(nullptr); });
    At(kRows, "mousemove_relative 2 0");
    Expect([&] { return shown() == 0; });
    Play();
}

TEST_P(RealInput, AModalDialogBlocksItsOwnerAndGivesTheKeyboardBack) {
    SampleDialog modal;
    int result = 0;
    // DoModal returns only once the modal dialog closes, so the steps that follow are played
    // inside this handler.
    dialog.OnClick(kBrowse, [&] { result = modal.DoModal(); });
    At(kBrowse, "click 1");
    Expect([&] { return modal.IsWindowVisible(); });
    // Moved down so that the click meant for the owner's check box falls on the owner.
    Then([&] { modal.MoveWindow(modal.GetWindowRect() + CPoint{0, 150}); });
    At(kFromBase, "click 1", CPoint{6, 6});
    Xdo("key 7");
    Expect([&] { return modal.GetDlgItemText(kLevel) == L"7"; });
    Xdo("key Escape");
    Expect([&] { return result == IDCANCEL; });
    // Tab goes on from the control that had the keyboard before, so the 8 reaches kCount only if
    // the owner got its focus back.
    Xdo("key Tab 8");
    ExpectText(kCount, L"8");
    Play();
    EXPECT_FALSE(dialog.IsDlgButtonChecked(kFromBase));
}

TEST_P(RealInput, QuestionsAndMenusAreAnswered) {
    ASSERT_TRUE(os::WriteFile(L"C:\\Users\\User\\Documents\\plan.dwg", "0"));
    int answer = 0;
    int command = 0;
    std::optional<std::wstring> path;
    // Each question holds the handler until it is answered, so the steps below must answer them in
    // this order.
    dialog.OnClick(kBrowse, [&] {
        MessageBox(L"1\n7\n", MB_OK, L"Не определенные позиции");
        answer = MessageBox(L"Удалить?", MB_YESNO | MB_DEFBUTTON2);
        // The number is far above 65535, so it must come back whole and not cut to 16 bits.
        command = CMenu{{1, L"Нельзя", false}, {1231235999, L"Выбрать"}}.Choose(GetCursorPos() + CPoint{20, 20});
        path = AskOpenFileName({.filter = L"Чертежи|*.dwg", .defaultExtension = L"dwg"});
    });
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    At(kBrowse, "click 1");
    // No title bar shows a caption where no window manager draws one, so the box shows its own caption itself.
    Expect([&] { return box() && box()->text() == "Не определенные позиции"; });
    Then([&] {
        EXPECT_EQ(box()->informativeText(), "1\n7\n");
        // A short text leaves the title bar room for the whole caption.
        EXPECT_GE(box()->width(), TitleBarWidth(L"Не определенные позиции"));
    });
    Xdo("key Return");
    Expect([&] { return box() && box()->text() == "Удалить?" && box()->informativeText().isEmpty(); });
    // MB_DEFBUTTON2 makes the second button the default, so Return answers No.
    Xdo("key Return");
    Expect([&] { return answer == IDNO; });
    ExpectToolkitWindow();
    Xdo("key Up Return");
    Expect([&] { return command == 1231235999; });
    ExpectToolkitWindow();
    Xdo("key p l a n Return");
    Expect([&] { return path.has_value(); });
    Play();
    EXPECT_EQ(path, L"C:\\Users\\User\\Documents\\plan.dwg");
}

// A window manager reports a window a title bar lower than it stands, as one does when it maps a modal dialog. The
// toolkit, and the window layer after it, would believe the report until the window next moved: clicks would be
// taken for the controls a title bar higher.
TEST_P(RealInput, AWrongReportOfWhereTheWindowStandsIsPutRight) {
    // Needs a visible top-level widget, which the shown dialog provides.
    const auto frame = [] {
        const QWidgetList shown = QApplication::topLevelWidgets();
        return *std::ranges::find_if(shown, &QWidget::isVisible);
    };
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // Asks the X server itself where the window's corner lies on the root window, independent of
    // what the toolkit believes. The reply is the caller's to free.
    const auto stands = [=] {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, frame()->winId(), root, 0, 0), nullptr),
            &std::free);
        return QPoint(reply->dst_x, reply->dst_y);
    };
    CPoint before;
    Then([&] {
        before = dialog.GetWindowRect().TopLeft();
        const QRect believed = frame()->geometry();
        xcb_configure_notify_event_t report{.response_type = XCB_CONFIGURE_NOTIFY,
                                            .event = xcb_window_t(frame()->winId()),
                                            .window = xcb_window_t(frame()->winId()),
                                            .x = int16_t(believed.x()),
                                            .y = int16_t(believed.y() + 19),
                                            .width = uint16_t(believed.width()),
                                            .height = uint16_t(believed.height())};
        xcb_send_event(connection, false, frame()->winId(), XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&report));
        // Requests wait in a buffer until they are flushed.
        xcb_flush(connection);
    });
    // First the false report must be believed; otherwise the next condition could hold before the
    // event had even arrived.
    Expect([&] { return frame()->geometry().topLeft() != stands(); });
    Expect([&] { return frame()->geometry().topLeft() == stands() && dialog.GetWindowRect().TopLeft() == before; });
    At(kFromBase, "click 1", CPoint{6, 6});
    Expect([this] { return dialog.IsDlgButtonChecked(kFromBase) == 1; });
    Play();
}

TEST_P(RealInput, TheMenuBarAndResizingReachTheWindow) {
    constexpr int kOpen = 500;
    dialog.SetMenu({MenuItem::Popup(L"Файл", {{kOpen, L"Открыть\tCtrl+O"}})});
    std::vector<WPARAM> highlighted;
    dialog.OnMessage(WM_MENUSELECT, [&](WPARAM item, LPARAM) -> LRESULT {
        highlighted.push_back(item);
        return 0;
    });
    const CRect before = dialog.GetWindowRect();
    // A negative y lies above the client area, where the menu bar is.
    MouseAt([this]() -> const CWnd& { return dialog; }, "click 1", CPoint{15, -10});
    ExpectToolkitWindow();
    Xdo("key Down");
    Expect([&] { return std::ranges::count(highlighted, PackCommand(kOpen, 0)) > 0; });
    Xdo("key Return");
    ExpectReport(kOpen, BN_CLICKED);
    Expect([&] { return !highlighted.empty() && highlighted.back() == kMenuClosed; });
    // windowsize acts on the window found by getwindowfocus, so the menu must have closed first.
    Xdo("getwindowfocus windowsize 800 700");
    Expect(
        [&] { return dialog.GetWindowRect().Width() == 800 && dialog.Item(IDCANCEL).GetRectInParent().right > 770; });
    Play();
    EXPECT_EQ(dialog.GetWindowRect().TopLeft(), before.TopLeft());
}

RUN_UNDER_EACH_WINDOW_MANAGER(RealInput);

}  // namespace
