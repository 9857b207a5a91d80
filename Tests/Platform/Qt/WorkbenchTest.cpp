// The whole program as a designer meets it: the workbench with the product loaded, under a real keyboard and mouse.
#include <signal.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <charconv>

#include "Host/Host.h"
#include "Host/Workbench/Workbench.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Docking.h"
#include "Platform/Editor/KeyboardLayout.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Qt/DesktopFocus.h"
#include "Platform/Qt/Pictures.h"
#include "Platform/Windows/Controls/ListCtrl.h"
#include "Platform/Windows/Controls/TabCtrl.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Graphics/Bitmap.h"
#include "Platform/Windows/Graphics/SystemColors.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Platform/Qt/DesktopTest.h"
#include "Tests/Support/HostTest.h"

namespace {

QWidget* FrameOf(const CWnd& window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle().toStdWString() == window.GetWindowText()) return top;
    }
    return nullptr;
}

class RealWorkbench : public DesktopTest, public UnderEachWindowManager {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareHome();
        host_.emplace();
        workbench.emplace();
        host_->StartWith({});
        curDoc()->setView({{20, 10}, 60});
        ExpectInput(ExpectedInput::kCommand);
        ExpectMainWindowAlone();
    }

    void TearDown() override {
        workbench.reset();
        host_.reset();
        DesktopTest::TearDown();
    }

    void ExpectInput(ExpectedInput input, std::source_location where = std::source_location::current()) {
        Expect([input] { return CurrentlyExpectedInput() == input; }, where);
    }

    // Moves the mouse to a point of the drawing, and goes on with `arguments` there.
    void MouseOver(GcGePoint3d point, const std::string& arguments = {}) {
        Then([=, this] { MoveMouse(workbench->View(), workbench->View().ToPixel(point), arguments); });
    }

    bool HasInkAt(const GcGePoint3d& point) const {
        const CBitmap picture = TakeWindowPicture(*gcedGetDrawingView());
        const CPoint pixel = workbench->View().ToPixel(point);
        const auto isInk = [&](int down) { return picture.GetPixel(pixel + CPoint{0, down}) != picture.GetPixel({}); };
        return isInk(-1) || isInk(0) || isInk(1);
    }

    CPoint PointerInView() const {
        const QPoint at = QCursor::pos();
        return workbench->View().ScreenToClient(CPoint{at.x(), at.y()});
    }

    // The cross of model space has its arms through the pointer.
    void ExpectCrossAtPointer() const {
        constexpr COLORREF kCross = RGB(230, 230, 230);
        constexpr int kAlongArm = 30;
        const CBitmap picture = TakeWindowPicture(*gcedGetDrawingView());
        for (const CPoint arm : {CPoint{-kAlongArm, 0}, CPoint{kAlongArm, 0}, CPoint{0, -kAlongArm}})
            EXPECT_EQ(picture.GetPixel(PointerInView() + arm), kCross)
                << "beside the pointer by " << arm.x << "," << arm.y;
    }

    // Before the host starts.
    virtual void PrepareHome() {}

    std::optional<Workbench> workbench;

private:
    std::optional<Host> host_;
};

TEST_P(RealWorkbench, ALevelMarkIsTypedFilledInPickedAndSeen) {
    constexpr int kLevel = 261;
    const GcGePoint3d onLevelLine(17, 0);
    Then([&] { EXPECT_FALSE(HasInkAt(onLevelLine)); });
    Xdo("type 'otm_qn '");
    Expect([] { return GetBlockingDialog(); });
    MouseAt([]() -> const CWnd& { return *GetBlockingDialog()->GetDlgItem(kLevel); }, "click 1 type 12,5");
    Expect([] { return GetBlockingDialog()->GetDlgItem(kLevel)->GetWindowText() == L"12,5"; });
    Xdo("key Return");
    ExpectInput(ExpectedInput::kPoint);

    MouseOver({0, 0}, "click 1");
    MouseOver({15, 10});
    Expect([&] { return Count() == 0 && HasInkAt(onLevelLine); });  // the preview
    Xdo("click 1");
    Expect([] { return Count() > 0; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Then([&] {
        EXPECT_THAT(Texts(), ElementsAre(L"+12.500"));
        EXPECT_THAT(One<GcDbLine>().startPoint(), IsNear(2.5, 0, 0.1));
        EXPECT_THAT(One<GcDbLine>().endPoint(), IsNear(18, 0, 0.1));
        EXPECT_TRUE(HasInkAt(onLevelLine));
    });

    MouseOver(onLevelLine, "click 1");
    Expect([] { return gcedSSGetFirst().size() == 1; });
    Xdo("key Delete");
    MouseOver({40, 30});
    Expect([&] { return Count<GcDbLine>() == 0 && !HasInkAt(onLevelLine); });
    Xdo("key ctrl+z");
    Expect([&] { return Count<GcDbLine>() == 1 && HasInkAt(onLevelLine); });
    Play();
}

TEST_P(RealWorkbench, APickSnapsToAnEndAndClosingAsksAboutTheChanges) {
    Xdo("type 'line 0,0 30.123,20.456  '");
    Expect([] { return Count() == 1 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Xdo("key Return");  // repeats the command
    ExpectInput(ExpectedInput::kPoint);
    MouseOver({30.5, 20.2}, "click 1");
    MouseOver({40, 0}, "click 1 click 3");
    ClickMenuItem(L"Ввод");
    ExpectInput(ExpectedInput::kCommand);
    Then([] {
        EXPECT_THAT(Last<GcDbLine>().startPoint(), IsAt(30.123, 20.456));
        gcedGetGcadFrame()->PostMessage(WM_CLOSE);
    });
    ExpectToolkitWindow();
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Play();
}

// QUIT and EXIT, typed as in any drafting program, close as the window does: after the question about the changes.
TEST_P(RealWorkbench, QuitAndExitCloseAsTheWindowDoes) {
    Xdo("type 'line 0,0 10,10  '");
    Expect([] { return Count() == 1 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Xdo("type 'quit '");
    ExpectToolkitWindow();
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Xdo("type 'exit '");
    ExpectToolkitWindow();
    Shot("question");
    Then([] {  // "Нет", with the mouse
        const QWidget* box = QApplication::activeModalWidget();
        const auto* no = box ? box->findChild<QWidget*>("no") : nullptr;
        ASSERT_TRUE(no);
        const QPoint at = no->mapToGlobal(no->rect().center());
        XdoNow("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
    });
    Expect([this] { return workbench->IsClosed(); });
    Play();
    EXPECT_FALSE(gcedGetGcadFrame()->IsWindowVisible());
}

// The user is asked about a changed drawing while it is on the screen, not while another one is.
TEST_P(RealWorkbench, QuittingShowsEachChangedDrawingWhileAskingAboutIt) {
    GcApDocument* changed = nullptr;
    Xdo("type 'line 0,0 10,10  '");
    Expect([] { return Count() == 1 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Then([&] {
        changed = curDoc();
        gcDocManager().newDocument();
    });
    Expect([&] { return curDoc() != changed && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Then([] { gcedGetGcadFrame()->PostMessage(WM_CLOSE); });
    ExpectToolkitWindow();
    Then([&] { EXPECT_EQ(curDoc(), changed); });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Play();
}

TEST_P(RealWorkbench, ThePositionDialogTakesTheNumberAsSoonAsItOpens) {
    constexpr int kUpperText = 201;
    Xdo("type 'pos_qn '");
    Expect([] { return GetBlockingDialog(); });
    Xdo("type 7");
    Expect([] {
        const CWnd* focus = CWnd::GetFocus();
        return focus && focus->GetDlgCtrlID() == kUpperText && focus->GetWindowText() == L"7";
    });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The row editor stays open beside the drawing; what is typed right after opening it is the row's first value.
TEST_P(RealWorkbench, TheRowEditorTakesTheRowAsSoonAsItOpens) {
    constexpr int kPosition = 201;
    const auto focusedText = [] {
        const CWnd* focus = CWnd::GetFocus();
        return focus && focus->GetDlgCtrlID() == kPosition ? std::optional(focus->GetWindowText()) : std::nullopt;
    };
    Xdo("type 'textspec_qn '");
    Expect([&] { return focusedText().has_value(); });
    Xdo("type 12");
    Expect([&] { return focusedText() == L"12"; });
    Play();
}

// A drawing opens at the view it was saved with; one saved looking elsewhere is shown whole.
TEST_P(RealWorkbench, ADrawingOpensWhereItWasLeftOrWholeWhenThatShowsNothingOfIt) {
    const GcGePoint3d start(10'000, 10'000), end(10'200, 10'100);
    Then([&] {
        AddLine(start.x, start.y, end.x, end.y);
        ASSERT_TRUE(curDoc()->saveCopy(L"C:\\далеко.dxf"));  // with the view of the fixture, at 20,10
        curDoc()->setView({{10'150, 10'075}, 20});
        ASSERT_TRUE(curDoc()->saveCopy(L"C:\\близко.dxf"));
        ASSERT_TRUE(gcDocManager().openDocument(L"C:\\далеко.dxf"));
    });
    Expect([] { return curDoc()->isNamed() && curDoc()->hasView(); });
    Then([&] {
        EXPECT_THAT(curDoc()->view().center, IsNear(10'100, 10'050, 10));
        EXPECT_TRUE(HasInkAt(start + (end - start) / 2));
        ASSERT_TRUE(gcDocManager().openDocument(L"C:\\близко.dxf"));
    });
    Expect([] { return curDoc()->isNamed() && curDoc()->hasView(); });
    Then([&] {
        EXPECT_THAT(curDoc()->view().center, IsNear(10'150, 10'075, 1e-6));
        EXPECT_NEAR(curDoc()->view().height, 20, 1e-6);
        EXPECT_TRUE(HasInkAt(GcGePoint3d(10'150, 10'075)));
    });
    Play();
}

// A keyboard with a Latin, a Russian and a Ukrainian layout: the text editor (by its default "RusKeys") and the
// position dialog (with "RUS_KEYS" on) switch to the Russian one while they are open, the editor to the Ukrainian one
// with "RusKeys" 2, and each gives the Latin one back as it closes.
TEST_P(RealWorkbench, TheTextEditorAndThePositionDialogSwitchToTheRussianLayout) {
    constexpr int kEditor = 210;
    const auto isOpen = [](const char* command) -> std::function<bool()> {
        if (std::string_view(command) == "pos_qn") return [] { return GetBlockingDialog() != nullptr; };
        return [] { return CWnd::GetFocus() && CWnd::GetFocus()->GetDlgCtrlID() == kEditor; };
    };
    // Opens the window with `command`, and closes it again after `setUp`.
    const auto openAndClose = [&](const char* command, HKL layoutWhileOpen, std::function<void()> setUp) {
        Then(std::move(setUp));
        Xdo(std::string("type '") + command + " '");
        Expect(isOpen(command));
        Then([=] { EXPECT_EQ(GetKeyboardLayout(), layoutWhileOpen); });
        Xdo("key Escape");
        ExpectInput(ExpectedInput::kCommand);
        Then([] { EXPECT_EQ(GetKeyboardLayout(), kLayoutEnglish); });
    };
    openAndClose("tv", kLayoutRussian, [] {
        ASSERT_EQ(RunProgram("setxkbmap -layout us,ru,ua").status, 0);
        EXPECT_EQ(GetKeyboardLayout(), kLayoutEnglish);
        gcedSSSetFirst({Add<GcDbText>(GcGePoint3d(0, 0), L"ш", 3.0)});
    });
    openAndClose("pos_qn", kLayoutRussian, [] { CDrawEntity::WriteUserIni(L"Position", L"RUS_KEYS", L"1"); });
    openAndClose("tv", kLayoutUkrainian, [] {
        CDrawEntity::WriteUserIni(L"TextEditor", L"RusKeys", L"2");
        gcedSSSetFirst({One<GcDbText>().objectId()});
    });
    Play();
}

// A view changed by a command rather than by the mouse moves the drawing under a pointer that stays put: the cross
// stays with the pointer, the snap mark of a point no longer under it goes, and the rubber band runs to the point that
// is now under it. Twice: by 'ZOOM typed at the prompt, and by code while the prompt waits.
TEST_P(RealWorkbench, TheCrossAndItsRubberBandFollowTheViewChangedUnderThePointer) {
    constexpr COLORREF kSnapMark = RGB(60, 220, 60);
    const auto countOf = [](const CBitmap& picture, COLORREF color) {
        int count = 0;
        for (int y = 0; y < picture.Size().cy; ++y)
            for (int x = 0; x < picture.Size().cx; ++x) count += picture.GetPixel({x, y}) == color;
        return count;
    };
    // The band from 0,0 runs to the point under the pointer, as the picture of the view shows; the pointer's cross is
    // where the pointer is, and no end of a line is marked.
    const auto expectCrossAndBandAt = [&](const GcGePoint3d& underPointer, std::source_location where) {
        Expect(
            [=, this] {
                const auto inkAt = [&](double share) {
                    return HasInkAt(GcGePoint3d() + underPointer.asVector() * share);
                };
                return curDoc()->view().height == 30 && CurrentlyExpectedInput() == ExpectedInput::kPoint &&
                       inkAt(0.5) && inkAt(0.75);
            },
            where);
        Then([=, this] {
            SCOPED_TRACE(testing::Message() << where.file_name() << ":" << where.line());
            ExpectCrossAtPointer();
            EXPECT_EQ(countOf(TakeWindowPicture(*gcedGetDrawingView()), kSnapMark), 0);
            EXPECT_THAT(*workbench->View().Cursor(), IsNear(underPointer.x, underPointer.y, 0.1));
        });
    };
    Xdo("type 'line 0,0 10,0  '");
    Expect([] { return Count() == 1 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Xdo("type 'line 0,0 '");
    Expect([] { return CurrentPrompt().find(L"Следующая точка") != std::wstring::npos; });
    MouseOver({5, 5});       // the pointer may be where the last test left it, and a move there would be no move
    MouseOver({10.2, 0.1});  // snaps to the end of the line
    Expect([this] { return workbench->View().Cursor() == GcGePoint3d(10, 0, 0); });
    Then([&] { EXPECT_GT(countOf(TakeWindowPicture(*gcedGetDrawingView()), kSnapMark), 0); });
    // Twice as large about the middle, 20,10: the pointer, over 10.2,0.1 before, is over 15.1,5.05 now.
    Xdo("type \"'zoom _scale 2 \"");
    expectCrossAndBandAt({15.1, 5.05, 0}, std::source_location::current());
    Shot("zoomed");
    Then([] { curDoc()->setView({{25, 0}, 30}); });  // moved by 5,-10
    expectCrossAndBandAt({20.1, -4.95, 0}, std::source_location::current());
    Shot("moved");
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// A dialog opened from the keyboard blocks the drawing, which drops the pointer's moves while it is open. Once the
// dialog has closed, the cross and the point the prompts follow are where the pointer is now, before the mouse moves.
TEST_P(RealWorkbench, TheCrossFindsThePointerMovedWhileADialogWasOpen) {
    const GcGePoint3d before(10, 5), corners[] = {{-5, 35}, {45, 35}, {-5, -15}, {45, -15}};
    GcGePoint3d moved;
    const auto cursorNear = [this](const GcGePoint3d& point) {
        const std::optional<GcGePoint3d> cursor = workbench->View().Cursor();
        return cursor && cursor->distanceTo(point) < 0.1;
    };
    MouseOver({5, 5});  // the pointer may be where the last test left it, and a move there would be no move
    MouseOver(before);
    Expect([&] { return cursorNear(before); });
    Xdo("type otm_qn");
    Xdo("key Return");
    Expect([] { return GetBlockingDialog(); });
    // To a corner of the drawing well away from the dialog.
    Then([&] {
        CRect clear = GetBlockingDialog()->GetWindowRect();
        clear.InflateRect(40, 40);
        CRect inside = workbench->View().GetClientRect();
        inside.DeflateRect(50, 50);
        for (const GcGePoint3d& corner : corners) {
            const CPoint pixel = workbench->View().ToPixel(corner);
            if (!inside.PtInRect(pixel) || clear.PtInRect(workbench->View().ClientToScreen(pixel))) continue;
            moved = corner;
            return MoveMouse(workbench->View(), pixel, {});
        }
        ADD_FAILURE() << "the dialog covers every corner of the drawing";
    });
    Expect([&] { return PointerInView() == workbench->View().ToPixel(moved); });
    Then([&] { EXPECT_TRUE(cursorNear(before)) << "the drawing took a move while the dialog was open"; });
    Shot("moved while open");
    Xdo("key Escape");
    Expect([&] {
        return !GetBlockingDialog() && CurrentlyExpectedInput() == ExpectedInput::kCommand && cursorNear(moved);
    });
    Then([this] { ExpectCrossAtPointer(); });
    Shot("closed");
    Play();
}

// What the window manager changes: it decides for itself what a minimised dialog takes with it.
class ManagedWorkbench : public RealWorkbench {
protected:
    static const CWnd* WindowCalled(std::wstring_view caption) {
        for (const CWnd* window : TopLevelWindows())
            if (window->GetWindowText() == caption) return window;
        return nullptr;
    }

    // On the screen as the desktop has it: mapped, not minimised, and not covered by nothing at all.
    static bool IsOnScreen(const CWnd* window) {
        for (const QWidget* frame : QApplication::topLevelWidgets()) {
            if (window && frame->isVisible() &&
                frame->windowTitle() == QString::fromStdWString(window->GetWindowText()))
                return !frame->isMinimized() && frame->windowHandle()->isExposed();
        }
        return false;
    }

    // The loop goes on meanwhile.
    void Pause(std::chrono::milliseconds time) {
        auto since = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
        Expect([since, time] {
            const auto now = std::chrono::steady_clock::now();
            if (!*since) *since = now;
            return now - **since >= time;
        });
    }

    // The window leaves the screen while the drawing waits for a pick, and after Esc it comes back with the keyboard;
    // the drawing's window stays on the screen throughout. The cancelled pick may bring a message first.
    void ExpectStepAside(std::function<const CWnd*()> window, std::wstring prompt, bool messageFollows,
                         std::source_location where = std::source_location::current()) {
        Expect([=] { return CurrentlyExpectedInput() == ExpectedInput::kEntities && !IsOnScreen(window()); }, where);
        Pause(std::chrono::milliseconds(500));  // for the window manager to do what it would do
        Then([=] {
            SCOPED_TRACE(testing::Message() << where.file_name() << ":" << where.line());
            EXPECT_TRUE(IsOnScreen(gcedGetGcadFrame()));
            EXPECT_TRUE(HasKeyboard(gcedGetGcadFrame()));
            EXPECT_THAT(CurrentPrompt(), HasSubstr(prompt));
        });
        Xdo("key Escape");
        if (messageFollows) {
            ExpectToolkitWindow(where);
            Pause(std::chrono::milliseconds(300));  // for the window manager to give it the keyboard
            Xdo("key Return");
        }
        Expect([=] { return IsOnScreen(window()) && HasKeyboard(window()); }, where);
        Then([] { EXPECT_TRUE(IsOnScreen(gcedGetGcadFrame())); });
    }

    // In the window layer, in the toolkit and on the X server, which may differ from what the toolkit believes.
    static bool HasKeyboard(const CWnd* window) {
        const QWidget* active = QApplication::activeWindow();
        return window && active && active->windowTitle() == QString::fromStdWString(window->GetWindowText()) &&
               GetActiveWindow() == window && view::GetDesktopFocus().window == active;
    }

    static std::function<const CWnd&()> ControlOf(std::function<const CWnd*()> window, int id) {
        return [window, id]() -> const CWnd& { return *window()->GetDlgItem(id); };
    }

    // A control of the dialog or of one of its pages.
    static const CWnd* Find(const CWnd* window, int id) {
        for (const CWnd* child : window ? window->GetChildren() : std::vector<CWnd*>()) {
            if (!child->IsWindowVisible()) continue;
            if (child->GetDlgCtrlID() == id) return child;
            if (const CWnd* found = Find(child, id)) return found;
        }
        return nullptr;
    }

    static std::function<const CWnd&()> ControlIn(std::function<const CWnd*()> window, int id) {
        return [window, id]() -> const CWnd& { return *Find(window(), id); };
    }

    // The window has the keyboard, and still has it once the window manager has done what it would do.
    void ExpectKeyboardStaysWith(std::function<const CWnd*()> window,
                                 std::source_location where = std::source_location::current()) {
        Expect([window] { return IsOnScreen(window()) && HasKeyboard(window()); }, where);
        Pause(std::chrono::milliseconds(500));
        Then([window, where] {
            SCOPED_TRACE(testing::Message() << where.file_name() << ":" << where.line());
            EXPECT_TRUE(HasKeyboard(window()));
        });
    }
    // The main window gets the keyboard as a window manager's late choice would give it, while the manager is held; the
    // window layer keeps the window it chose, and the manager goes on.
    void GiveTheMainWindowTheKeyboardAsTheHeldManagerWould(std::function<const CWnd*()> chosen) {
        ThenWhen([] { return true; },
                 [] { XdoNow("windowfocus --sync " + std::to_string(FrameOf(*gcedGetGcadFrame())->winId())); });
        Expect([] { return QApplication::activeWindow() == FrameOf(*gcedGetGcadFrame()); });
        Pause(std::chrono::milliseconds(300));  // for the window layer to take it up
        ThenWhen([] { return true; },
                 [chosen] {
                     EXPECT_TRUE(GetActiveWindow() == chosen())
                         << "The window manager's choice was taken for the user's";
                     HoldWindowManager(false);
                 });
    }
    // The take-off holds a row that no file keeps when the main window's close is asked for: it asks about the row.
    static const CWnd* TakeOff() { return WindowCalled(L"Данные для технической спецификации металла"); }
    void CloseWithARowInTheTakeOff() {
        constexpr int kAddGroup = 392, kTable = 270;
        Xdo("type 'tsm_qn '");
        ExpectKeyboardStaysWith(TakeOff);
        MouseAt(ControlOf(TakeOff, kAddGroup), "click 1");
        Expect([] { return Find(TakeOff(), kTable) && Find(TakeOff(), kTable)->ScriptPrint().find(L"1") == 0; });
        Then([] { gcedGetGcadFrame()->PostMessage(WM_CLOSE); });  // as the window's close box
        ExpectToolkitWindow();
    }
};

// The right button opens the drawing's menu, which names what it repeats and undoes; at a prompt it gives Enter.
TEST_P(ManagedWorkbench, TheRightButtonOpensTheMenuOfTheDrawing) {
    Xdo("type 'line 0,0 10,0  '");
    Expect([] { return Count() == 1 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    MouseOver({20, 20}, "click 3");
    ClickMenuItem(L"Повторить LINE");
    ExpectInput(ExpectedInput::kPoint);
    MouseOver({0, 10}, "click 1");
    MouseOver({10, 10}, "click 1 click 3");
    ClickMenuItem(L"Ввод");
    Expect([] { return Count() == 2 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    MouseOver({20, 20}, "click 3");
    ClickMenuItem(L"Отменить LINE");
    Expect([] { return Count() == 1; });
    Then([] { EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(10, 0)); });
    Play();
}

// The row editor steps aside while the user picks, and the drawing with its prompt stays in view.
TEST_P(ManagedWorkbench, TheRowEditorStepsAsideForAPickAndComesBack) {
    constexpr int kCopyRows = 229;
    const auto editor = [] { return WindowCalled(L"Заполнение спецификаций"); };
    Xdo("type 'spec_qn '");
    ExpectStepAside(editor, L"Выберите объекты", true);
    MouseAt([&]() -> const CWnd& { return *editor()->GetDlgItem(kCopyRows); }, "click 1");
    ExpectStepAside(editor, L"Выберите объекты", false);
    Play();
}

// On a busy machine the window manager may take up the closing of the message only after the editor has come back,
// and hand the keyboard to the drawing, the message's owner, before it puts the editor on the screen. Here it is held
// while the message is answered and the keyboard is handed on for it; the window layer keeps the editor active, and
// once the manager goes on, the editor has the keyboard.
TEST_P(ManagedWorkbench, TheRowEditorTakesTheKeyboardBackFromAWindowManagerLateToChoose) {
    const auto editor = [] { return WindowCalled(L"Заполнение спецификаций"); };
    Xdo("type 'spec_qn '");
    Expect([&] { return CurrentlyExpectedInput() == ExpectedInput::kEntities && !IsOnScreen(editor()); });
    Pause(std::chrono::milliseconds(500));  // for the window manager to do what it would do
    Xdo("key Escape");
    ExpectToolkitWindow();
    Pause(std::chrono::milliseconds(300));  // for the window manager to give it the keyboard
    Then([] {
        HoldWindowManager(true);
        XdoNow("key Return");
    });
    // The window layer shows the editor again, which no window manager puts on the screen yet.
    Expect([&] { return editor() && editor()->IsWindowVisible() && !QApplication::activeModalWidget(); });
    GiveTheMainWindowTheKeyboardAsTheHeldManagerWould(editor);
    Expect([&] { return IsOnScreen(editor()) && HasKeyboard(editor()); });
    Pause(std::chrono::milliseconds(500));  // for the window manager to do what it would do
    Then([&] { EXPECT_TRUE(HasKeyboard(editor())); });
    Shot("back");
    Play();
}

// The editor's cross marks where its next row goes while it is at work. It leaves with the editor for a pick, which
// may be cancelled, and when the drawing takes the input; whichever window the window manager activates, no cross is
// left in the drawing.
TEST_P(ManagedWorkbench, TheRowEditorsCrossLeavesWhenTheDrawingHasTheInput) {
    constexpr int kInsertPoint = 208, kPositions = 306;
    const auto editor = [] { return WindowCalled(L"Заполнение спецификаций"); };
    const auto cross = [] {
        GcGePoint3dArray middles;
        for (const Overlay::Vector& vector : CurrentOverlay().vectors)
            middles.push_back(vector.from + (vector.to - vector.from) / 2);
        return middles;
    };
    Xdo("type 'spec_qn '");
    ExpectStepAside(editor, L"Выберите объекты", true);
    MouseAt([&]() -> const CWnd& { return *editor()->GetDlgItem(kInsertPoint); }, "click 1");
    Expect([] { return CurrentPrompt().find(L"Укажите точку вставки") != std::wstring::npos; });
    MouseOver({10, 10}, "click 1");
    Expect([&] { return IsOnScreen(editor()) && HasKeyboard(editor()) && cross().size() == 2; });
    Then([&] { EXPECT_THAT(cross(), testing::Each(IsNear(10, 10, 0.5))); });
    Shot("cross");

    MouseAt([&]() -> const CWnd& { return *editor()->GetDlgItem(kPositions); }, "click 1");
    Expect([&] { return CurrentlyExpectedInput() == ExpectedInput::kEntities && !IsOnScreen(editor()); });
    Then([&] { EXPECT_THAT(cross(), IsEmpty()); });
    Xdo("key Escape");
    ExpectToolkitWindow();
    Pause(std::chrono::milliseconds(300));  // for the window manager to give it the keyboard
    Xdo("key Return");
    Expect([&] { return IsOnScreen(editor()) && HasKeyboard(editor()); });
    Pause(std::chrono::milliseconds(500));  // for the window manager to do what it would do
    MouseOver({30, 30}, "click 1");
    Expect([&] { return HasKeyboard(gcedGetGcadFrame()) && cross().empty(); });
    Shot("drawing");
    Xdo("key Escape");  // the click began a selection box
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

TEST_P(ManagedWorkbench, ThePositionDialogStepsAsideForAPickAndComesBack) {
    constexpr int kPickMark = 310;
    const std::wstring caption = L"Установка позиции - <Конструкция не задана>";
    const auto dialog = [&] { return WindowCalled(caption); };
    Xdo("type 'pos_qn '");
    Expect([&] { return IsOnScreen(dialog()) && HasKeyboard(dialog()); });
    MouseAt([&]() -> const CWnd& { return *dialog()->GetDlgItem(kPickMark); }, "click 1");
    ExpectStepAside(dialog, L"Выберите объект для редактирования", false);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The area dialog stays open beside a prompt for points, which keeps the keyboard as the dialog opens: the dialog
// takes it only from a click into it, or while the pointer is over it. On the drawing, what is typed is the next point,
// and the heights keep what they hold.
class AreaDialog : public ManagedWorkbench {
protected:
    enum Control { kHeight1 = 227, kResult1 = 248, kDecimals = 253 };

    static const CWnd* Dialog() { return WindowCalled(L"Площадь поверхности (периметр)"); }
    static std::wstring Text(int id) { return Dialog()->GetDlgItem(id)->GetWindowText(); }
    static const CWnd& View() { return *gcedGetDrawingView(); }

    // The command waits for the next point of a wall that starts at 0,0, and the dialog is up.
    void StartWithThePointerOverTheDrawing() {
        MouseAt(View, "mousemove_relative 5 5", CPoint(40, 40));
        Xdo("type 'areap_qn '");
        ExpectInput(ExpectedInput::kPoint);
        Xdo("type '0,0 '");
        Expect([] { return IsOnScreen(Dialog()) && CurrentPrompt().find(L"следующую") != std::wstring::npos; });
    }

    // The window manager draws as active the window that it names on the root, which must be the one that has the
    // keyboard, however it got it: a title bar that says otherwise misleads about where typing goes.
    static bool DrawnActive(const CWnd* window) {
        const QWidget* frame = window ? FrameOf(*window) : nullptr;
        const std::string said = RunProgram("xprop -root _NET_ACTIVE_WINDOW").output;
        const size_t at = said.find("# 0x");
        return frame && at != std::string::npos && std::stoul(said.substr(at + 2), nullptr, 16) == frame->winId();
    }
};

TEST_P(AreaDialog, LeavesTheKeyboardAtThePromptUntilThePointerIsOverIt) {
    StartWithThePointerOverTheDrawing();
    ExpectKeyboardStaysWith(gcedGetGcadFrame);
    Then([] { EXPECT_TRUE(DrawnActive(gcedGetGcadFrame())); });
    Shot("opened");
    Xdo("type '4000,0 '");
    Expect([] { return Text(kResult1) == L"0.84"; });  // 4000 × 0.0001 × 2.1
    Then([] { EXPECT_EQ(Text(kHeight1), L"2.1"); });
    Shot("typed-point");
    // Clicked into, it keeps what it has taken while the pointer is over it.
    MouseAt(ControlOf(Dialog, kDecimals), "click 1");
    Expect([] { return HasKeyboard(Dialog()) && DrawnActive(Dialog()); });
    MouseAt(ControlOf(Dialog, kDecimals), "mousemove_relative 5 0 key ctrl+a type 1");
    Expect([] { return Text(kResult1) == L"0.8"; });
    Then([] { EXPECT_TRUE(HasKeyboard(Dialog()) && DrawnActive(Dialog())); });
    Shot("decimals-typed");
    // A click on the drawing picks the next point and gives the keyboard back.
    MouseAt(View, "click 1", CPoint(40, 40));
    Expect([] { return Text(kResult1) != L"0.8"; });
    ExpectKeyboardStaysWith(gcedGetGcadFrame);
    Then([] { EXPECT_TRUE(DrawnActive(gcedGetGcadFrame())); });
    Shot("drawing-clicked");
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Then([] { EXPECT_FALSE(Dialog()); });
    Play();
}

// The dialog opens over the middle of the main window, where the pointer rests on the drawing: it keeps the keyboard.
TEST_P(AreaDialog, TakesTheKeyboardWhenItOpensUnderThePointer) {
    Then([] {
        const CPoint middle = gcedGetGcadFrame()->GetWindowRect().CenterPoint();
        XdoNow("mousemove " + std::to_string(middle.x) + " " + std::to_string(middle.y) + " mousemove_relative 1 1");
    });
    Xdo("type 'areap_qn 0,0 '");
    Expect([] { return IsOnScreen(Dialog()); });
    Then([] { ASSERT_TRUE(Dialog()->GetWindowRect().PtInRect(GetCursorPos())); });
    ExpectKeyboardStaysWith(Dialog);
    Shot("opened");
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The take-off holds rows that no file keeps: closing the program asks about them, as the take-off's own close box
// does, and "Отмена" keeps the program, the take-off and its rows, with the keyboard there.
TEST_P(ManagedWorkbench, QuittingAsksAboutTheRowsOfTheTakeOff) {
    const auto takeOff = TakeOff;
    CloseWithARowInTheTakeOff();
    Shot("question");
    Then([] {
        const QWidget* box = QApplication::activeModalWidget();
        EXPECT_THAT(box ? box->findChild<QLabel*>("qt_msgbox_label")->text().toStdWString() : L"",
                    HasSubstr(L"Сохранить изменнения в файле?"));
    });
    Xdo("key Escape");
    ExpectKeyboardStaysWith(takeOff);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Play();
}

// With no drawing left the take-off stays on the screen and works on, and closing the program asks about its rows:
// «Отмена» keeps the program and the take-off, with the keyboard there.
TEST_P(ManagedWorkbench, TheTakeOffOutlivesTheLastDrawing) {
    constexpr int kAddGroup = 392, kTable = 270;
    const auto takeOff = TakeOff;
    const auto table = [] { return Find(TakeOff(), kTable) ? Find(TakeOff(), kTable)->ScriptPrint() : L""; };
    Xdo("type 'tsm_qn '");
    ExpectKeyboardStaysWith(takeOff);
    MouseAt(ControlOf(takeOff, kAddGroup), "click 1");
    Expect([&] { return table().starts_with(L"1"); });
    Then([] { gcDocManager().closeDocument(curDoc(), GcApDocManager::Unsaved::kDiscard); });
    Expect([] { return gcDocManager().documentCount() == 0; });
    Pause(std::chrono::milliseconds(500));  // for the window manager to do what it would do
    Then([] { EXPECT_TRUE(IsOnScreen(TakeOff())); });
    MouseAt(ControlOf(takeOff, kAddGroup), "click 1");
    Expect([&] { return table().find(L"\n2\t") != std::wstring::npos; });
    Shot("no drawing");
    Then([] { gcedGetGcadFrame()->PostMessage(WM_CLOSE); });
    ExpectToolkitWindow();
    Xdo("key Escape");
    ExpectKeyboardStaysWith(takeOff);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Play();
}

// On a busy machine the window manager may hand the keyboard to the main window, by its own choice, only after the
// question has closed and the take-off has been given the keyboard again; the toolkit meanwhile takes the question's
// owner for active by itself. Here the manager is held while the question is answered, and the main window is given
// the keyboard once the program has given it to the take-off, as the manager's late choice would.
TEST_P(ManagedWorkbench, TheTakeOffKeepsTheKeyboardAfterTheQuestionFromAWindowManagerLateToChoose) {
    const auto takeOff = TakeOff;
    CloseWithARowInTheTakeOff();
    Pause(std::chrono::milliseconds(300));  // for the window manager to give it the keyboard
    Then([] {
        HoldWindowManager(true);
        XdoNow("key Escape");
    });
    Expect([] { return !QApplication::activeModalWidget(); });
    Pause(std::chrono::milliseconds(1000));  // for the program to have given the take-off the keyboard
    GiveTheMainWindowTheKeyboardAsTheHeldManagerWould(takeOff);
    ExpectKeyboardStaysWith(takeOff);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Play();
}

// A dialog opened from another and closed with a click on its OK gives the keyboard back to the one that opened it,
// on the desktop too: a window manager may hand it to the main window, which the open dialogs block.
TEST_P(ManagedWorkbench, ADialogClosedWithTheMouseGivesTheKeyboardBackToTheOneThatOpenedIt) {
    constexpr int kOk = 1, kDatabase = 207, kBases = 208, kClasses = 209, kElements = 210, kSteelButton = 213;
    constexpr int kSteelGroups = 211, kSteels = 210, kSteel = 212;
    constexpr CPoint kFirstRow{12, 8};
    const auto position = [] { return WindowCalled(L"Установка позиции - <Конструкция не задана>"); };
    const auto base = [] { return WindowCalled(L"База данных"); };
    const auto steel = [] { return WindowCalled(L"Сталь"); };
    Xdo("type 'pos_qn '");
    ExpectKeyboardStaysWith(position);
    MouseAt(ControlIn(position, kDatabase), "click 1");
    ExpectKeyboardStaysWith(base);
    // The second part, "Двутавры", has a steel.
    for (const auto& [list, keys] :
         {std::pair(kBases, " key Down"), std::pair(kClasses, ""), std::pair(kElements, "")}) {
        Expect([&, list] { return Find(base(), list) && Find(base(), list)->ScriptPrint() != L""; });
        MouseAt(ControlIn(base, list), std::string("click 1") + keys, kFirstRow);
    }
    MouseAt(ControlIn(base, kSteelButton), "click 1");
    ExpectKeyboardStaysWith(steel);
    for (const int list : {kSteelGroups, kSteels}) {
        Expect([&, list] { return Find(steel(), list) && Find(steel(), list)->ScriptPrint() != L""; });
        MouseAt(ControlIn(steel, list), "click 1", kFirstRow);
    }
    MouseAt(ControlIn(steel, kOk), "click 1");
    Expect([&] { return !steel() && base() && Find(base(), kSteel)->GetWindowText() != L""; });
    ExpectKeyboardStaysWith(base);
    MouseAt(ControlIn(base, kOk), "click 1");
    Expect([&] { return !base(); });
    ExpectKeyboardStaysWith(position);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The same for one of the toolkit's dialogs: the text editor's "Формат шрифта".
TEST_P(ManagedWorkbench, TheTextEditorGetsTheKeyboardBackFromItsFontDialog) {
    constexpr int kEditor = 210;
    const auto editor = [] { return WindowCalled(L"Редактор текста"); };
    const auto place = [](QWidget* widget, QPoint point) {
        const QPoint at = widget->mapToGlobal(point);
        return "mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1";
    };
    Then([] { gcedSSSetFirst({Add<GcDbText>(GcGePoint3d(0, 0), L"ш", 3.0)}); });
    Xdo("type 'tv '");
    Expect([] { return CWnd::GetFocus() && CWnd::GetFocus()->GetDlgCtrlID() == kEditor; });
    ExpectKeyboardStaysWith(editor);
    Then([&] {
        auto* bar = FrameOf(*editor())->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        for (QAction* action : bar->actions()) {
            if (action->text().remove('&') == "Настройки") XdoNow(place(bar, bar->actionGeometry(action).center()));
        }
    });
    ClickMenuItem(L"Формат шрифта");
    Expect([] { return QApplication::activeModalWidget() && !QApplication::activePopupWidget(); });
    Then([&] {
        auto* buttons = QApplication::activeModalWidget()->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Ok));
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        XdoNow(place(ok, ok->rect().center()));
    });
    Expect([] { return !QApplication::activeModalWidget(); });
    ExpectKeyboardStaysWith(editor);
    Xdo("type z");  // over the text, which the editor opens selected
    Expect([editor] { return editor()->GetDlgItem(kEditor)->GetWindowText() == L"z"; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The context menus of the lists in the product's dialogs, opened with the right button where their owners say.
class ListMenus : public ManagedWorkbench {
protected:
    // The edit or the drop-down that a tree-list opens over a cell.
    static const CWnd* InPlaceEditor(const CWnd* list) {
        constexpr int kEdit = 501, kDropDown = 502;
        for (const CWnd* child : list ? list->GetChildren() : std::vector<CWnd*>()) {
            if (child->IsWindowVisible() && (child->GetDlgCtrlID() == kEdit || child->GetDlgCtrlID() == kDropDown))
                return child;
        }
        return nullptr;
    }

    // The items of the open menu: "-" for a separator, a greyed one in brackets.
    static std::vector<std::wstring> MenuItems() {
        std::vector<std::wstring> items;
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            const std::wstring text = action->text().toStdWString();
            items.push_back(action->isSeparator() ? L"-" : action->isEnabled() ? text : L"(" + text + L")");
        }
        return items;
    }

    // Near the top left corner by default: the middle of the screen may still have the splash of the product.
    void RightClick(std::function<const CWnd&()> control, CPoint point = {40, 60}) {
        MouseAt(std::move(control), "click 3", point);
    }

    void ExpectMenu(testing::Matcher<std::vector<std::wstring>> items,
                    std::source_location where = std::source_location::current()) {
        Expect([] { return !MenuItems().empty(); }, where);
        Then([items, where] {
            SCOPED_TRACE(testing::Message() << where.file_name() << ":" << where.line());
            EXPECT_THAT(MenuItems(), items);
        });
    }

    static const CWnd* Dialog() { return GetBlockingDialog(); }

    // Types the command and waits for the window that it leaves open beside the drawing.
    std::function<const CWnd*()> OpenWindow(const std::string& command, std::wstring caption) {
        const auto window = [caption] { return WindowCalled(caption); };
        Xdo("type '" + command + " '");
        Expect([window] { return IsOnScreen(window()); });
        return window;
    }
};

TEST_P(ListMenus, TheTakeOffTableOffersItsRowCommands) {
    constexpr int kTable = 270;
    constexpr CPoint kProfileOfFirstRow{110, 62};
    const auto takeOff = OpenWindow("tsm_qn", L"Данные для технической спецификации металла");
    RightClick(ControlOf(takeOff, kTable));
    ExpectMenu(ElementsAre(L"Добавить группу", L"Вставить группу", L"(Удалить группу)", L"Добавить конструкцию", L"-",
                           L"Добавить строку", L"Удалить строку", L"-", L"Копировать в буфер", L"Вырезать в буфер",
                           L"Вставить из буфера", L"Сделать копию записи", L"-", L"(Переместить вверх)",
                           L"(Переместить вниз)", L"(Сделать группой/подгруппой)", L"(Перенумеровать строки)"));
    ClickMenuItem(L"Добавить группу");
    Expect([&] { return !takeOff()->GetDlgItem(kTable)->ScriptPrint().empty(); });
    RightClick(ControlOf(takeOff, kTable), kProfileOfFirstRow);  // a cell with an editor and a button
    ExpectMenu(testing::AllOf(testing::Contains(L"Переместить вверх"), testing::Contains(L"Перенумеровать строки")));
    Then([&] { EXPECT_FALSE(InPlaceEditor(takeOff()->GetDlgItem(kTable))); });
    Xdo("key Escape");
    Expect([] { return !QApplication::activePopupWidget(); });
    Pause(std::chrono::milliseconds(200));
    Then([&] { EXPECT_FALSE(InPlaceEditor(takeOff()->GetDlgItem(kTable))); });
    Play();
}

TEST_P(ListMenus, TheComponentsOfAnItemAreAddedCopiedAndDeletedFromTheirMenu) {
    constexpr int kComponents = 257;
    const auto rows = [] {
        const std::wstring text = Dialog()->GetDlgItem(kComponents)->ScriptPrint();
        return text.empty() ? 0 : std::ranges::count(text, L'\n') + 1;
    };
    Xdo("type 'redkgi_qn '");
    Expect([] { return Dialog() && Dialog()->GetDlgItem(kComponents); });
    RightClick(ControlOf(Dialog, kComponents));
    ExpectMenu(ElementsAre(L"Добавить запись", L"(Скопировать запись)", L"(Удалить запись)", L"(Удалить все записи)"));
    ClickMenuItem(L"Добавить запись");
    Expect([&] { return rows() == 1; });
    RightClick(ControlOf(Dialog, kComponents), {40, 30});
    ExpectMenu(ElementsAre(L"Добавить запись", L"Скопировать запись", L"Удалить запись", L"Удалить все записи"));
    ClickMenuItem(L"Скопировать запись");
    Expect([&] { return rows() == 2; });
    RightClick(ControlOf(Dialog, kComponents), {40, 30});
    ClickMenuItem(L"Удалить все записи");
    Expect([&] { return rows() == 0; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

TEST_P(ListMenus, TheCableListMarksItsCablesFromItsMenu) {
    constexpr int kList = 270;
    const auto cables = OpenWindow("elcable_qn", L"Кабели");
    RightClick(ControlOf(cables, kList));
    ExpectMenu(ElementsAre(L"(Переименовать кабель)", L"Отметить все кабели", L"Снять все отметки кабелей"));
    ClickMenuItem(L"Отметить все кабели");
    Expect([&] { return IsOnScreen(cables()) && !QApplication::activePopupWidget(); });
    Play();
}

TEST_P(ListMenus, TheItemFilesOfTheBaseDialogOpenTheirMenuOnceOneIsSelected) {
    constexpr int kDatabase = 207, kTabs = 228, kFiles = 232;
    constexpr CPoint kItemsTab{143, 10}, kSecondFile{60, 24};
    const auto files = []() -> const CWnd& { return *Find(Dialog(), kFiles); };
    Xdo("type 'pos_qn '");
    Expect([] { return Find(Dialog(), kDatabase); });
    MouseAt([]() -> const CWnd& { return *Find(Dialog(), kDatabase); }, "click 1");
    Expect([] { return Dialog() && Dialog()->GetWindowText() == L"База данных"; });
    MouseAt(ControlOf(Dialog, kTabs), "click 1", kItemsTab);
    Expect([] { return Find(Dialog(), kFiles); });
    RightClick(files, kSecondFile);  // opens nothing while no file is selected
    MouseAt(files, "click 1 click 3", kSecondFile);
    ExpectMenu(ElementsAre(L"Только для этого чертежа", L"Преобразовать в относительный/абсолютный путь"));
    ClickMenuItem(L"Преобразовать в относительный/абсолютный путь");
    ExpectToolkitWindow();                  // a drawing that has not been saved has no folder to be relative to
    Pause(std::chrono::milliseconds(300));  // for the window manager to give it the keyboard
    Xdo("key Return");
    Expect([] { return Dialog() && Dialog()->GetWindowText() == L"База данных" && HasKeyboard(Dialog()); });
    Xdo("key Escape");
    Expect([] { return Dialog() && Dialog()->GetWindowText() != L"База данных" && HasKeyboard(Dialog()); });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The tab control is asked by the stock messages, as the module's own class is not seen from here.
TEST_P(ListMenus, TheTabsOfTheBaseDialogSwitchItsPagesUnderTheMouse) {
    constexpr int kDatabase = 207, kTabs = 228, kMeshType = 245;
    constexpr CPoint kMeshesTab{205, 10};
    const auto tabs = []() -> const CWnd& { return *Find(Dialog(), kTabs); };
    const auto current = [] { return const_cast<CWnd*>(Find(Dialog(), kTabs))->SendMessage(TCM_GETCURSEL); };
    Xdo("type 'pos_qn '");
    Expect([] { return Find(Dialog(), kDatabase); });
    MouseAt([]() -> const CWnd& { return *Find(Dialog(), kDatabase); }, "click 1");
    Expect([] { return Dialog() && Dialog()->GetWindowText() == L"База данных"; });
    MouseAt(tabs, "click 1", kMeshesTab);
    Expect([current] { return current() == 2 && Find(Dialog(), kMeshType); });
    Shot("meshes");
    Xdo("key Escape");
    Expect([] { return Dialog() && Dialog()->GetWindowText() != L"База данных"; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// Docked to the right edge, so that its menu opens to the left of the pointer.
class DocumentBarMenu : public ListMenus {
protected:
    void PrepareHome() override {
        for (const auto& [key, value] : {std::pair(L"Show", L"1"), std::pair(L"Position", L"3")})
            os::WriteIni(L"C:\\Quorin\\App\\Quorin++.ini", L"DocBar", key, value);
    }
};

TEST_P(DocumentBarMenu, TheBarOffersClosingVersionsAndItsSettingsBesideItself) {
    constexpr int kTabs = 248;
    const auto tabs = []() -> const CWnd& { return DockedBars().at(0).window.Get()->Item(kTabs); };
    Expect([] { return !DockedBars().empty() && DockedBars().at(0).window.Get()->IsWindowVisible(); });
    RightClick(tabs, {8, 20});
    ExpectMenu(ElementsAre(L"Закрыть документ", L"Открыть папку документа", L"-", L"Сохранить версию",
                           L"Сохранить версию и закрыть", L"Открыть папку с версиями", L"-", L"Настройки"));
    Then([] { EXPECT_LE(QApplication::activePopupWidget()->geometry().right(), QCursor::pos().x()); });
    ClickMenuItem(L"Настройки");
    Expect([] { return Dialog() != nullptr; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The frame of the examples: marks of three positions, with their levels and specification.
class FrameMenus : public ListMenus {
protected:
    void PrepareHome() override {
        const std::string folder = os::NativePath(L"C:\\");
        const ProgramResult made = RunProgram("cd '" + folder + "' && '" + BuildPath("bin/quorin") + "' --script '" +
                                              SourcePath("Examples/frame.script") + "' --home '" + folder + "made'");
        ASSERT_EQ(made.status, 0) << made.output;
    }

    void OpenFrame() {
        Then([] { ASSERT_TRUE(gcDocManager().openDocument(L"C:\\frame.dwg")); });
        Expect([] { return curDoc()->isNamed() && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    }
};

// Which menu opens depends on the row and the column that the click lands on.
TEST_P(FrameMenus, TheSpecificationListOffersAMenuForEachKindOfRow) {
    constexpr int kList = 270;
    constexpr CPoint kTopRow{120, 31}, kNewNumberOfTopRow{880, 31}, kFirstPosition{120, 49};
    const auto checked = [] {
        const std::wstring rows = Dialog()->GetDlgItem(kList)->ScriptPrint();
        int count = 0;
        for (size_t at = rows.find(L"[x]"); at != std::wstring::npos; at = rows.find(L"[x]", at + 1)) ++count;
        return count;
    };
    OpenFrame();
    Xdo("type 'spec_qn all  '");
    Expect([] { return Dialog() && Dialog()->GetWindowText() == L"Формирование спецификации"; });
    RightClick(ControlOf(Dialog, kList), kFirstPosition);
    ExpectMenu(ElementsAre(L"Выделить на чертеже", L"Удалить", L"-", L"Снять выделение с нулевых", L"Снять все",
                           L"Выделить все", L"-", L"Свернуть всё", L"Развернуть всё"));
    ClickMenuItem(L"Снять все");
    Expect([&] { return checked() == 0; });
    RightClick(ControlOf(Dialog, kList), kTopRow);
    ExpectMenu(ElementsAre(L"Снять выделение с нулевых", L"Снять все", L"Выделить все", L"-", L"Свернуть всё",
                           L"Развернуть всё"));
    ClickMenuItem(L"Выделить все");
    Expect([&] { return checked() == 4; });
    RightClick(ControlOf(Dialog, kList), kNewNumberOfTopRow);
    ExpectMenu(ElementsAre(L"Перенумеровать позиции"));
    Xdo("key Escape");
    Expect([] { return !QApplication::activePopupWidget(); });
    Xdo("key Escape");
    Expect([] { return !Dialog(); });
    Play();
}

// A right click selects the cell under it and opens the menu, and opens no editor. Nor does the cell look like one:
// the cell that the keys act on has the dotted frame of the keyboard focus while the list has the keyboard, and none
// once a click elsewhere has taken it. An editor that is open ends when the menu opens.
TEST_P(FrameMenus, ARightClickInTheSpecificationListSelectsAndOpensTheMenuOnly) {
    constexpr int kList = 270, kFindText = 391, kCountColumn = 7, kFirstPositionLine = 1;
    constexpr CPoint kCountOfFirstPosition{830, 49}, kCountOfSecondPosition{830, 67};
    const auto list = [] { return Dialog()->GetDlgItem(kList); };
    // The share of the pixels just inside the top of the cell that differ from the row's colour: 0 where no frame is
    // drawn, about a half for a dotted one, 1 for a solid one.
    const auto frameInk = [list] {
        const CRect cell = dynamic_cast<CListCtrl&>(*list()).GetSubItemRect(kFirstPositionLine, kCountColumn);
        const CBitmap picture = TakeWindowPicture(*list());
        double most = 0;
        for (const int inset : {1, 2}) {
            int inked = 0;
            for (int x = cell.left + 4; x < cell.right - 4; ++x)
                inked += picture.GetPixel({x, cell.top + inset}) != GetSysColor(COLOR_HIGHLIGHT);
            most = std::max(most, inked / double(cell.Width() - 8));
        }
        return most;
    };
    const auto expectMenuAlone = [&](CPoint cell, std::source_location where = std::source_location::current()) {
        RightClick(ControlOf(Dialog, kList), cell);
        Expect([] { return !MenuItems().empty(); }, where);
        Then([list, where] {
            SCOPED_TRACE(testing::Message() << where.file_name() << ":" << where.line());
            EXPECT_FALSE(InPlaceEditor(list()));
        });
        Xdo("key Escape");
        Expect([] { return !QApplication::activePopupWidget(); }, where);
        Pause(std::chrono::milliseconds(200));
        Then([list, where] {
            SCOPED_TRACE(testing::Message() << where.file_name() << ":" << where.line());
            EXPECT_FALSE(InPlaceEditor(list()));
        });
    };
    OpenFrame();
    Xdo("type 'spec_qn all  '");
    Expect([] { return Dialog() && Dialog()->GetWindowText() == L"Формирование спецификации"; });
    expectMenuAlone(kCountOfFirstPosition);
    Then([&] { EXPECT_THAT(frameInk(), testing::AllOf(testing::Gt(0.3), testing::Lt(0.7))); });
    MouseAt(ControlOf(Dialog, kFindText), "click 1");
    Expect([&] { return frameInk() == 0; });
    expectMenuAlone(kCountOfFirstPosition);  // on the cell that has the focus already
    MouseAt(ControlOf(Dialog, kList), "click --repeat 2 --delay 60 1", kCountOfSecondPosition);
    Expect([list] { return InPlaceEditor(list()); });
    expectMenuAlone(kCountOfFirstPosition);
    Xdo("key Escape");
    Expect([] { return !Dialog(); });
    Play();
}

// As the title bar's button and the task bar do.
void AskToMinimise(const CWnd& window) {
    if (const QWidget* frame = FrameOf(window)) RunProgram("xdotool windowminimize " + std::to_string(frame->winId()));
}

// A panel along the bottom of the screen, of another program: where a task bar's button is clicked, which then asks
// the window manager to activate the window of the button.
class TaskBar {
public:
    TaskBar() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t values[] = {0xd0d0d0};
        bar_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, bar_, screen->root, 0,
                          static_cast<int16_t>(screen->height_in_pixels - kHeight), screen->width_in_pixels, kHeight, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        const xcb_atom_t type = Atom("_NET_WM_WINDOW_TYPE");
        const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, bar_, type, XCB_ATOM_ATOM, 32, 1, &dock);
        // Its place is its own: a window manager would otherwise choose one.
        constexpr uint32_t kPlaceAndSizeGiven = 1 | 2 | 4 | 8;
        const uint32_t hints[18] = {kPlaceAndSizeGiven, 0, static_cast<uint32_t>(screen->height_in_pixels - kHeight),
                                    screen->width_in_pixels, kHeight};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, bar_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                            32, 18, hints);
        xcb_map_window(connection_, bar_);
        xcb_flush(connection_);
        center_ = {screen->width_in_pixels / 2, screen->height_in_pixels - kHeight / 2};
    }
    ~TaskBar() { xcb_disconnect(connection_); }

    // For xdotool: the pointer onto the bar.
    std::string PointerOnto() const {
        return "mousemove " + std::to_string(center_.x) + " " + std::to_string(center_.y);
    }
    // As a click on the button of that window: the window manager is asked to activate it.
    std::string ClickOn(const CWnd& window) const { return ClickOn(*FrameOf(window)); }
    std::string ClickOn(const QWidget& frame) const {
        return PointerOnto() + " windowactivate " + std::to_string(frame.winId());
    }

private:
    static constexpr uint16_t kHeight = 20;

    xcb_atom_t Atom(std::string_view name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* connection_;
    xcb_window_t bar_;
    CPoint center_;
};

// The buttons of the task bar that fluxbox and icewm draw themselves, one for each of the program's windows that is
// listed there, from left to right in the order the windows were first shown; none under another window manager.
class OwnTaskBar {
public:
    explicit OwnTaskBar(WindowManager manager) : connection_(view::DesktopConnection()), manager_(manager) {}

    // Where the window's button is, on the screen.
    std::optional<QPoint> ButtonOf(const QWidget& frame) {
        const std::vector<QRect> buttons = Buttons();
        std::vector<xcb_window_t> listed;
        for (const xcb_window_t client : Words(Root(), "_NET_CLIENT_LIST"))
            if (!Words(client, "WM_STATE").empty()) listed.push_back(client);
        const auto found = std::ranges::find(listed, frame.winId());
        if (buttons.size() != listed.size() || found == listed.end()) return std::nullopt;
        return buttons[found - listed.begin()].center();
    }

private:
    template <typename Reply>
    using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    std::vector<xcb_window_t> Words(xcb_window_t window, std::string_view name) const {
        const Owned<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr),
            &std::free);
        if (!atom || !atom->atom) return {};
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, atom->atom, XCB_ATOM_ANY, 0, 256), nullptr),
            &std::free);
        if (!reply || reply->format != 32) return {};
        const auto* words = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        return {words, words + xcb_get_property_value_length(reply.get()) / 4};
    }

    std::vector<xcb_window_t> Children(xcb_window_t window) const {
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr), &std::free);
        if (!tree) return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        std::vector<xcb_window_t> shown;
        for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
            const Owned<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, children[index]),
                                                nullptr),
                &std::free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) shown.push_back(children[index]);
        }
        return shown;
    }

    QRect ScreenRect(xcb_window_t window) const {
        const Owned<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
        const Owned<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, Root(), 0, 0),
                                            nullptr),
            &std::free);
        if (!geometry || !origin) return {};
        return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    }

    std::string Name(xcb_window_t window) const {
        const Owned<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr),
            &std::free);
        if (!reply) return "";
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return {text, text + xcb_get_property_value_length(reply.get())};
    }

    // icewm names the pane of its bar that holds the buttons. fluxbox names none of its windows: its bar lies along
    // the foot of the screen, and the buttons fill its widest part.
    std::optional<xcb_window_t> Pane() const {
        const QRect screen = ScreenRect(Root());
        std::vector<xcb_window_t> level = Children(Root());
        for (int depth = 0; depth < 4 && manager_ == WindowManager::kIcewm; ++depth) {
            std::vector<xcb_window_t> next;
            for (const xcb_window_t window : level) {
                if (Name(window) == "TaskPane") return window;
                std::ranges::copy(Children(window), std::back_inserter(next));
            }
            level = std::move(next);
        }
        if (manager_ != WindowManager::kFluxbox) return std::nullopt;
        const auto widest = [this](const std::vector<xcb_window_t>& windows) {
            return std::ranges::max(windows, {}, [this](xcb_window_t window) { return ScreenRect(window).width(); });
        };
        std::erase_if(level, [&](xcb_window_t window) {
            const QRect rect = ScreenRect(window);
            return !Words(window, "WM_STATE").empty() || rect.width() < screen.width() / 2 ||
                   rect.bottom() < screen.bottom() - 2 || rect.top() < screen.bottom() - 50 || Children(window).empty();
        });
        return level.empty() ? std::nullopt : std::optional(widest(Children(widest(level))));
    }

    std::vector<QRect> Buttons() const {
        std::vector<QRect> buttons;
        if (const std::optional<xcb_window_t> pane = Pane())
            for (const xcb_window_t button : Children(*pane)) buttons.push_back(ScreenRect(button));
        std::ranges::sort(buttons, {}, &QRect::left);
        return buttons;
    }

    xcb_connection_t* connection_;
    WindowManager manager_;
};

// A small window of another program in the corner of the screen, which the window manager gives the keyboard as it
// opens, and which goes with this object.
class OtherProgramsWindow {
public:
    OtherProgramsWindow() {
        const ProgramResult started = RunProgram("xmessage -geometry +0+0 ' ' >/dev/null 2>&1 & echo $!");
        std::from_chars(started.output.data(), started.output.data() + started.output.size(), process_);
    }
    ~OtherProgramsWindow() {
        if (process_ > 0) kill(process_, SIGTERM);
    }
    OtherProgramsWindow(const OtherProgramsWindow&) = delete;
    OtherProgramsWindow& operator=(const OtherProgramsWindow&) = delete;

private:
    pid_t process_ = 0;
};

// The program's windows that the desktop shows, as frames.
std::vector<QWidget*> ShownFrames() {
    std::vector<QWidget*> frames;
    for (const CWnd* window : TopLevelWindows())
        if (window->IsWindowVisible())
            if (QWidget* frame = FrameOf(*window)) frames.push_back(frame);
    return frames;
}

// Whichever of the program's windows the user minimises, and whichever is active then, all of them go down and stay
// down; brought back from the task bar, they all come back where they were, and the one that was active has the
// keyboard again.
class MinimisedTogether : public ManagedWorkbench {
protected:
    void MinimiseAndBringBack(std::function<const CWnd*()> minimised, std::function<const CWnd*()> active) {
        MinimiseAndBringBackBy([minimised] { AskToMinimise(*minimised()); }, active);
    }
    // They come back through the main window, as from its button on a task bar, unless `bringBack` says otherwise.
    void MinimiseAndBringBackBy(std::function<void()> minimise, std::function<const CWnd*()> active,
                                std::function<void()> bringBack = {}) {
        if (!bringBack) bringBack = [] { XdoNow("windowactivate " + std::to_string(FrameOf(*MainWindow())->winId())); };
        auto count = std::make_shared<size_t>(0);
        auto places = std::make_shared<std::vector<std::pair<HWND, CRect>>>();
        const auto all = [count](bool down) {
            const std::vector<QWidget*> shown = ShownFrames();
            return shown.size() == *count && std::ranges::all_of(shown, [down](const QWidget* frame) {
                       return frame->isMinimized() == down && (down || frame->windowHandle()->isExposed());
                   });
        };
        ExpectKeyboardStaysWith(active);
        Then([=] {
            *count = ShownFrames().size();
            EXPECT_GE(*count, 2u);
            for (const CWnd* window : TopLevelWindows())
                if (window->IsWindowVisible()) places->emplace_back(window->GetSafeHwnd(), window->GetWindowRect());
        });
        TakeAllDown(minimise, [all] { return all(true); });
        ThenWhen([] { return true; }, bringBack);
        Expect([=] { return all(false); });
        ExpectKeyboardStaysWith(active);
        // Where they were: a window manager that animates their coming back moves them through other places first.
        Then([places] {
            for (const auto& [window, place] : *places) {
                ASSERT_TRUE(window);
                EXPECT_EQ(window.Get()->GetWindowRect(), place)
                    << QString::fromStdWString(window.Get()->GetWindowText()).toStdString();
            }
        });
        Shot("back");
    }

    // Takes the windows down, and waits until they are, and long enough for a window that would come back to have done
    // so. A loaded window manager now and then lets the request go, or brings the windows back for one it took late,
    // so it is made again while the windows are not all down.
    void TakeAllDown(std::function<void()> minimise, std::function<bool()> allDown,
                     std::source_location where = std::source_location::current()) {
        auto askedAt = std::make_shared<std::chrono::steady_clock::time_point>();
        auto downSince = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
        ThenWhen([] { return true; },
                 [=] {
                     *askedAt = std::chrono::steady_clock::now();
                     minimise();
                 });
        Expect(
            [=] {
                const auto now = std::chrono::steady_clock::now();
                if (allDown()) {
                    if (!*downSince) *downSince = now;
                    return now - **downSince > std::chrono::seconds(1);
                }
                downSince->reset();
                if (now - *askedAt > std::chrono::seconds(3)) {
                    *askedAt = now;
                    minimise();
                }
                return false;
            },
            where);
        ThenWhen([] { return true; }, [this] { TakeShot("down"); });
    }

    static const CWnd* MainWindow() { return gcedGetGcadFrame(); }
    static const CWnd* RowEditor() { return WindowCalled(L"Заполнение спецификаций"); }
};

TEST_P(MinimisedTogether, TheMainWindowWhileItIsActive) {
    Xdo("type 'textspec_qn '");
    Expect([] { return IsOnScreen(RowEditor()) && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Then([] {  // a click on the main window's title bar
        const QRect frame = FrameOf(*MainWindow())->frameGeometry();
        XdoNow("mousemove " + std::to_string(frame.center().x()) + " " + std::to_string(frame.top() + 5) + " click 1");
    });
    MinimiseAndBringBack(MainWindow, MainWindow);
    Play();
}

TEST_P(MinimisedTogether, TheMainWindowWhileTheRowEditorIsActive) {
    Xdo("type 'textspec_qn '");
    MinimiseAndBringBack(MainWindow, RowEditor);
    Play();
}

TEST_P(MinimisedTogether, TheMainWindowWhileTheTakeOffIsActive) {
    Xdo("type 'tsm_qn '");
    MinimiseAndBringBack(MainWindow, TakeOff);
    Play();
}

// A modal dialog blocks the main window, whose title bar still minimises it.
TEST_P(MinimisedTogether, TheMainWindowWhileADialogIsActive) {
    constexpr int kLevel = 261;
    Xdo("type 'otm_qn '");
    MinimiseAndBringBack(MainWindow, GetBlockingDialog);
    Xdo("type 7");
    Expect([] { return GetBlockingDialog()->GetDlgItem(kLevel)->GetWindowText() == L"7"; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The main window's own button: the window manager gives the main window the keyboard as the button goes down, and
// minimises it as the button comes up.
TEST_P(MinimisedTogether, TheMainWindowByTheButtonOfItsTitleBarWhileADialogIsActive) {
    // Where the button stands, from the right and the top of the window's inside, in each window manager's own theme.
    const QPoint button = Manager() == WindowManager::kOpenbox ? QPoint(43, 11) : QPoint(56, 13);
    Xdo("type 'otm_qn '");
    MinimiseAndBringBackBy(
        [button] {
            const QRect inside = FrameOf(*MainWindow())->geometry();
            const QPoint at(inside.x() + inside.width() - button.x(), inside.y() - button.y());
            XdoNow("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
        },
        GetBlockingDialog);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// A task bar's button minimises its window when that window is active; a modal dialog keeps the keyboard from the
// window it blocks, and the click on the blocked window's button minimises them all as well. A second click brings
// them back.
TEST_P(MinimisedTogether, TheMainWindowFromTheTaskBarWhileADialogIsActive) {
    constexpr int kLevel = 261;
    const auto bar = std::make_shared<TaskBar>();
    Xdo("type 'otm_qn '");
    MinimiseAndBringBackBy([bar] { XdoNow(bar->ClickOn(*MainWindow())); }, GetBlockingDialog);
    Xdo("type 7");
    Expect([] { return GetBlockingDialog()->GetDlgItem(kLevel)->GetWindowText() == L"7"; });
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// What else hands the blocked main window the keyboard leaves every window up and the dialog with the keyboard: a
// click in the window, the task bar's button while another program has the keyboard, which brings the program to the
// front, and switching windows by the keyboard while the pointer rests on the task bar.
TEST_P(MinimisedTogether, OtherWaysToTheBlockedWindowLeaveTheDialogTheKeyboard) {
    const auto bar = std::make_shared<TaskBar>();
    const auto other = std::make_shared<std::optional<OtherProgramsWindow>>();
    std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"a click in the drawing",
         [this] {
             Then([] {
                 const CRect view = gcedGetDrawingView()->GetWindowRect();
                 XdoNow("mousemove " + std::to_string(view.left + 50) + " " + std::to_string(view.top + 50) +
                        " click 1");
             });
         }},
    };
    // Under xfwm4 here the main window and the dialog then pass the keyboard to and fro for good: the window manager
    // gives it back to the main window each time the dialog takes it.
    if (Manager() == WindowManager::kOpenbox) {
        ways.emplace_back("the task bar from another program", [this, bar, other] {
            Then([other] { other->emplace(); });
            Expect([] { return view::GetDesktopFocus().elsewhere && !QApplication::activeWindow(); });
            Pause(std::chrono::milliseconds(500));
            ThenWhen([] { return view::GetDesktopFocus().elsewhere; }, [bar] { XdoNow(bar->ClickOn(*MainWindow())); });
        });
    }
    // Last: the keyboard's switch is recent for a while after.
    ways.emplace_back("Alt+Tab", [this, bar] {
        Then([bar] { XdoNow(bar->PointerOnto() + " keydown alt key Tab sleep 0.3 keyup alt"); });
    });
    Xdo("type 'otm_qn '");
    for (const auto& [way, handOn] : ways) {
        ExpectKeyboardStaysWith(GetBlockingDialog);
        handOn();
        Pause(std::chrono::milliseconds(1500));
        Then([way] {
            SCOPED_TRACE(way);
            for (const QWidget* frame : ShownFrames()) EXPECT_FALSE(frame->isMinimized());
        });
        ExpectKeyboardStaysWith(GetBlockingDialog);
    }
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// A tool window minimised by itself takes the others along, and when the program comes back through the main window
// the tool window has the keyboard again. The pointer rests outside the program's windows: xfwm4 hands the keyboard
// to the main window as the tool window goes down, before it says that the tool window has gone.
TEST_P(MinimisedTogether, TheTakeOffItself) {
    Xdo("type 'tsm_qn '");
    Xdo("mousemove 1275 895");
    MinimiseAndBringBack(TakeOff, TakeOff);
    Play();
}

TEST_P(MinimisedTogether, TheRowEditorItself) {
    Xdo("type 'textspec_qn '");
    Xdo("mousemove 1275 895");
    MinimiseAndBringBack(RowEditor, RowEditor);
    Play();
}

// Some window managers give a dialog a minimise button of their own.
TEST_P(MinimisedTogether, ADialogItself) {
    Xdo("type 'otm_qn '");
    MinimiseAndBringBack(GetBlockingDialog, GetBlockingDialog);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// Brought back from the dialog's own button on a task bar, by a window manager that also gives the keyboard to the
// main window as it maps it again: they stay up, and the dialog has the keyboard. That is no click on the main
// window's button, though the pointer is on the bar.
TEST_P(MinimisedTogether, ADialogItselfBroughtBackFromItsButtonOnATaskBar) {
    const auto bar = std::make_shared<TaskBar>();
    Xdo("type 'otm_qn '");
    const auto fromTheBar = [bar] {
        XdoNow(bar->ClickOn(*GetBlockingDialog()));
        // The main window is mapped again by the program, which goes on meanwhile.
        const std::string main = std::to_string(FrameOf(*MainWindow())->winId());
        RunProgram("(for i in $(seq 300); do xdotool windowfocus " + main +
                   " 2>/dev/null && break; sleep 0.01; done) >/dev/null 2>&1 &");
    };
    MinimiseAndBringBackBy([] { AskToMinimise(*GetBlockingDialog()); }, GetBlockingDialog, fromTheBar);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// The button of a window on the task bar: the window manager's own where it has one, else the panel of another
// program.
class MinimisedFromTheTaskBar : public MinimisedTogether {
protected:
    void SetUp() override {
        MinimisedTogether::SetUp();
        if (!HasOwnTaskBar()) bar_ = std::make_shared<TaskBar>();
    }

    bool HasOwnTaskBar() const { return Manager() == WindowManager::kFluxbox || Manager() == WindowManager::kIcewm; }

    // At once, for use inside a step; false if the window has no button.
    bool ClickOnTheButtonOfNow(const QWidget& frame) {
        if (!HasOwnTaskBar()) {
            XdoNow(bar_->ClickOn(frame));
            return true;
        }
        const std::optional<QPoint> at = OwnTaskBar(Manager()).ButtonOf(frame);
        if (at) XdoNow("mousemove " + std::to_string(at->x()) + " " + std::to_string(at->y()) + " click 1");
        return at.has_value();
    }

    void ClickOnTheButtonOf(std::function<const QWidget*()> frame,
                            std::source_location where = std::source_location::current()) {
        const auto button = [this, frame] {
            return !HasOwnTaskBar() || (frame() && OwnTaskBar(Manager()).ButtonOf(*frame()));
        };
        Expect(button, where);
        ThenWhen([] { return true; }, [this, frame] { ClickOnTheButtonOfNow(*frame()); });
    }

    static const QWidget* MainFrame() { return FrameOf(*MainWindow()); }

    // The program's windows on the desktop, the toolkit's own among them.
    static bool AllShown(bool down) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::ranges::all_of(windows, [down](const QWidget* window) {
            return !window->isVisible() ||
                   !(window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) ||
                   (window->isMinimized() == down && (down || window->windowHandle()->isExposed()));
        });
    }

    // The window of the toolkit has the keyboard, on the X server too.
    static bool ToolkitWindowHasKeyboard() {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal == QApplication::activeWindow() && view::GetDesktopFocus().window == modal;
    }

    void MinimiseAndBringBackTheQuestion();

    std::shared_ptr<TaskBar> bar_;
};

// A question keeps the keyboard from the main window, whose button on the task bar still takes the program down, the
// question with it; its second click brings them all back, the question in front and holding the keyboard.
void MinimisedFromTheTaskBar::MinimiseAndBringBackTheQuestion() {
    ExpectToolkitWindow();
    Pause(std::chrono::milliseconds(500));
    Expect(ToolkitWindowHasKeyboard);
    Shot("question");
    TakeAllDown([this] { ClickOnTheButtonOfNow(*MainFrame()); }, [] { return AllShown(true); });
    ClickOnTheButtonOf(MainFrame);
    Expect([] { return AllShown(false) && ToolkitWindowHasKeyboard(); });
    Pause(std::chrono::milliseconds(500));
    Then([] {
        EXPECT_TRUE(ToolkitWindowHasKeyboard());
        // The program's windows from the bottom up.
        const std::string stacking = RunProgram("xprop -root _NET_CLIENT_LIST_STACKING").output;
        std::vector<WId> ours;
        for (size_t at = stacking.find("0x"); at != std::string::npos; at = stacking.find("0x", at + 2))
            if (const WId window = std::stoul(stacking.substr(at), nullptr, 16); QWidget::find(window))
                ours.push_back(window);
        ASSERT_FALSE(ours.empty()) << stacking;
        EXPECT_EQ(ours.back(), QApplication::activeModalWidget()->winId()) << stacking;
    });
    Shot("back");
}

TEST_P(MinimisedFromTheTaskBar, TheMainWindowWhileAQuestionIsOpen) {
    Xdo("type 'line 0,0 10,10  '");
    Expect([] { return Count() == 1 && CurrentlyExpectedInput() == ExpectedInput::kCommand; });
    Xdo("type 'quit '");
    MinimiseAndBringBackTheQuestion();
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Then([this] { EXPECT_FALSE(workbench->IsClosed()); });
    Play();
}

// A message over a dialog of the window layer's. Under xfwm4 here the request of another program's panel to activate
// the main window, blocked twice over, now and then has the windows come back as soon as they are down, again and
// again.
TEST_P(MinimisedFromTheTaskBar, TheMainWindowWhileAMessageOverADialogIsOpen) {
    if (Manager() == WindowManager::kXfwm4) GTEST_SKIP() << "xfwm4 brings the windows back for another panel's request";
    constexpr int kScale = 253;
    Xdo("type 'brline_qn 0,0 p '");
    ExpectKeyboardStaysWith(GetBlockingDialog);
    Xdo("key ctrl+a type x");
    Expect([] { return GetBlockingDialog()->GetDlgItem(kScale)->GetWindowText() == L"x"; });
    Xdo("key Return");
    MinimiseAndBringBackTheQuestion();
    Then([] {
        const auto* text = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
        EXPECT_TRUE(text && text->text().contains("Введите число")) << (text ? text->text().toStdString() : "");
    });
    Xdo("key Return");
    ExpectKeyboardStaysWith(GetBlockingDialog);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

// A tool window that goes down from its own button on the task bar takes the others along, and brought back by that
// button it has the keyboard again, in the control that had it.
TEST_P(MinimisedFromTheTaskBar, AToolWindowBroughtBackByItsOwnButtonHasTheKeyboardWhereItWas) {
    constexpr int kHeight2 = 229;
    const auto dialog = [] { return WindowCalled(L"Площадь поверхности (периметр)"); };
    const auto height2 = [dialog] { return dialog()->GetDlgItem(kHeight2)->GetWindowText(); };
    const auto frame = [dialog] { return FrameOf(*dialog()); };
    Xdo("type 'areap_qn 0,0 '");
    Expect([dialog] { return IsOnScreen(dialog()) && CurrentlyExpectedInput() == ExpectedInput::kPoint; });
    MouseAt(ControlOf(dialog, kHeight2), "click 1");
    ExpectKeyboardStaysWith(dialog);
    Xdo("key ctrl+a type 5");
    Expect([height2] { return height2() == L"5"; });
    Shot("typed");
    // Under a window manager without a task bar of its own, from its title bar.
    TakeAllDown(
        [this, dialog, frame] {
            if (!HasOwnTaskBar()) return AskToMinimise(*dialog());
            ClickOnTheButtonOfNow(*frame());
        },
        [] { return AllShown(true); });
    ClickOnTheButtonOf(frame);
    Expect([dialog] { return AllShown(false) && HasKeyboard(dialog()); });
    ExpectKeyboardStaysWith(dialog);
    Xdo("type 7");
    Expect([height2] { return height2() == L"57"; });
    Then([dialog] { EXPECT_TRUE(HasKeyboard(dialog())); });
    Shot("back");
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

TEST_P(MinimisedFromTheTaskBar, TheMainWindowWhileADialogIsOpen) {
    Xdo("type 'otm_qn '");
    const auto click = [this] { ClickOnTheButtonOfNow(*MainFrame()); };
    MinimiseAndBringBackBy(click, GetBlockingDialog, click);
    Xdo("key Escape");
    ExpectInput(ExpectedInput::kCommand);
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(RealWorkbench);
RUN_UNDER_EACH_WINDOW_MANAGER(MinimisedTogether);
RUN_UNDER_EACH_WINDOW_MANAGER(ManagedWorkbench);
RUN_UNDER_EACH_WINDOW_MANAGER(ListMenus);
RUN_UNDER_EACH_WINDOW_MANAGER(DocumentBarMenu);
RUN_UNDER_EACH_WINDOW_MANAGER(FrameMenus);
RUN_UNDER_EVERY_WINDOW_MANAGER(AreaDialog);
RUN_UNDER_EVERY_WINDOW_MANAGER(MinimisedFromTheTaskBar);

}  // namespace
