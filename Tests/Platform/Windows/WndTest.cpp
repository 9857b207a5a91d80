/*
 * Checks the rules of windows and the message loop: delivery order, timers, command binding,
 * filters, subclassing, focus, destruction and hit testing. Handlers bound to main_ or to local
 * windows record their calls, and RunPending delivers what was posted. Time passes through
 * AdvanceTimers, so no test waits for a real clock.
 */
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Tests/Platform/Windows/WindowTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using WndTest = WindowTest;

constexpr UINT kShownChild = WS_CHILD | WS_VISIBLE;
constexpr CRect kRect{10, 20, 110, 50};

TEST_F(WndTest, SentMessagesAnswerAtOnceAndPostedOnesWaitForTheLoop) {
    std::vector<WPARAM> received;
    main_.OnMessage(WM_USER, [&](WPARAM value, LPARAM) -> LRESULT {
        received.push_back(value);
        return 7;
    });
    main_.PostMessage(WM_USER, 1);
    main_.PostMessage(WM_USER, 2);
    // The send runs the handler on the spot and returns its 7, so 3 is recorded ahead of the two
    // messages posted earlier.
    EXPECT_EQ(main_.SendMessage(WM_USER, 3), 7);
    RunPending();
    EXPECT_THAT(received, ElementsAre(3, 1, 2));
}

TEST_F(WndTest, MessagesAndTimersOfADestroyedWindowAreDroppedEvenIfTheObjectGetsAnother) {
    CWnd window;
    int calls = 0;
    window.OnMessage(WM_USER, [&] { ++calls; });
    window.OnMessage(WM_TIMER, [&] { ++calls; });
    window.Create(kShownChild, kRect, &main_);
    const HWND first = window.GetSafeHwnd();
    window.PostMessage(WM_USER);
    window.SetTimer(1, 1000);
    window.DestroyWindow();
    window.Create(kShownChild, kRect, &main_);
    // The second window belongs to the same object and has the same handlers, so a message or
    // timer tied to the object instead of its first handle would be counted here. The old handle
    // turns false even though the object has a window again.
    AdvanceTimers(1s);
    RunPending();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(first);
}

TEST_F(WndTest, TimerRepeatsUntilKilled) {
    int ticks = 0;
    main_.OnMessage(WM_TIMER, [&] {
        // Killed from inside its own handler at the second tick, so the last two of the four
        // minutes add nothing.
        if (++ticks == 2) main_.KillTimer(5);
    });
    main_.SetTimer(5, 60'000);
    RunPending();
    EXPECT_EQ(ticks, 0);
    for (int minute = 0; minute < 4; ++minute) {
        AdvanceTimers(1min);
        RunPending();
    }
    EXPECT_EQ(ticks, 2);
}

TEST_F(WndTest, CommandsKeepTenDigitIdsAndTheLatestBindingWins) {
    std::vector<int> log;
    main_.OnClickRange(1000, 2'000'000'000, [&](int id) { log.push_back(id); });
    // Bound after the range that also covers 1500, so it wins and logs 0 instead of 1500. The
    // other id does not fit into 16 bits and must arrive whole.
    main_.OnClick(1500, [&] { log.push_back(0); });
    main_.PostCommand(1'231'235'999);
    main_.PostCommand(1500);
    RunPending();
    EXPECT_THAT(log, ElementsAre(1'231'235'999, 0));
}

TEST_F(WndTest, FilterSwallowsMessagesWhileItsHookLives) {
    int calls = 0;
    main_.OnMessage(WM_LBUTTONDBLCLK, [&] { ++calls; });
    const MSG doubleClick{main_.GetSafeHwnd(), WM_LBUTTONDBLCLK, 0, 0};
    {
        const LoopHook hook = AddMessageFilter([](const MSG& message) { return message.message == WM_LBUTTONDBLCLK; });
        EXPECT_FALSE(DeliverMessage(doubleClick));
    }
    EXPECT_TRUE(DeliverMessage(doubleClick));
    EXPECT_EQ(calls, 1);
}

TEST_F(WndTest, LoopDoesPostedThenIdleWorkBeforeItTakesInput) {
    std::string order;
    main_.OnMessage(WM_USER, [&] { order += 'p'; });
    // Trace: the first post gives p, this handler adds i and posts again, which gives the second
    // p. Now order is "pip", the handler returns false, and the loop turns to input, which adds u.
    const LoopHook idle = AddIdleHandler([&] {
        if (order != "p") return false;
        order += 'i';
        main_.PostMessage(WM_USER);
        return true;
    });
    main_.PostMessage(WM_USER);
    Expect({[&] { order += 'u'; }});
    EXPECT_TRUE(RunUntil([&] { return order.ends_with('u'); }));
    EXPECT_EQ(order, "pipu");
    EXPECT_FALSE(RunUntil([] { return false; }));
}

TEST_F(WndTest, ExceptionOfAHandlerIsReportedAndTheLoopGoesOn) {
    std::vector<std::string> log;
    SetExceptionReporter([&](const std::string& what) { log.push_back(what); });
    main_.OnClick(10, [] { throw std::runtime_error("broken"); });
    main_.OnClick(11, [&] { log.push_back("next"); });
    main_.PostCommand(10);
    main_.PostCommand(11);
    RunPending();
    // The reporter refers to the local log and must not outlive it.
    SetExceptionReporter(nullptr);
    EXPECT_THAT(log, ElementsAre("broken", "next"));
}

TEST_F(WndTest, SubclassKeepsTheStateAndHandsTheControlBackWhenItIsDeleted) {
    CWnd* stock = CWnd::CreateOwned(std::make_unique<CEdit>(), kShownChild, kRect, &main_, 5, L"текст");
    main_.Item<CEdit>(5).SetLimitText(9);
    {
        CEdit own;
        ASSERT_TRUE(own.SubclassDlgItem(5, main_));
        EXPECT_EQ(main_.GetDlgItem(5), &own);
        EXPECT_EQ(own.GetWindowText(), L"текст");
        EXPECT_EQ(own.GetLimitText(), 9);
        // The control already has a wrapper, so a second one is refused. When own goes out of
        // scope, the dialog item is the stock object again.
        EXPECT_FALSE(CEdit().SubclassDlgItem(5, main_));
    }
    EXPECT_EQ(main_.GetDlgItem(5), stock);
}

TEST_F(WndTest, ControlSeesItsNotificationFirstAndTheParentsAnswerComesBack) {
    struct Spin : CSpinButtonCtrl {
        std::optional<LRESULT> ownAnswer;
        std::optional<LRESULT> OnReflectedNotify(NMHDR&) override { return ownAnswer; }
    } spin;
    spin.Create(kShownChild, kRect, &main_, 5);
    main_.OnNotification<NMUPDOWN>(5, UDN_DELTAPOS, [](NMUPDOWN& step) { return step.iPos + 1; });
    NMUPDOWN step;
    step.iPos = 41;
    // An empty answer from OnReflectedNotify passes the notification on, and the parent returns 41
    // + 1. Once the control answers 3 itself, that value stands.
    EXPECT_EQ(spin.NotifyParent(UDN_DELTAPOS, step), 42);
    spin.ownAnswer = 3;
    EXPECT_EQ(spin.NotifyParent(UDN_DELTAPOS, step), 3);
}

// Like the editor of a cell: it refuses to lose the focus while it is empty, and otherwise deletes itself.
struct InPlaceEdit : CEdit {
    // Any key hands the focus to the parent, which is what brings OnKillFocus about.
    void OnKeyDown(UINT) override { GetParent()->SetFocus(); }
    void OnKillFocus(CWnd*) override { GetWindowText().empty() ? SetFocus() : DestroyWindow(); }
    // The object may be deleted here because its window is gone. It therefore has to come from
    // new, and the test asks main_ for child 5 afterwards instead of using its pointer.
    void PostNcDestroy() override { delete this; }
};

TEST_F(WndTest, EditorMayKeepTheFocusOrDeleteItselfWhenItLosesIt) {
    auto* edit = new InPlaceEdit;
    edit->Create(kShownChild, kRect, &main_, 5);
    edit->SetFocus();
    Play({L":key Enter"});
    EXPECT_EQ(FocusId(), 5);
    Play({L":set 5 x", L":key Enter"});
    EXPECT_EQ(main_.GetDlgItem(5), nullptr);
    EXPECT_TRUE(main_.HasFocus());
}

TEST_F(WndTest, ChildMayDestroyItsParentWhileItIsBeingDestroyed) {
    CWnd parent;
    CWnd child;
    parent.Create(kShownChild, kRect, &main_);
    child.Create(kShownChild, kRect, &parent);
    // Reached while the child is half destroyed; the parent then meets this same child among its
    // own children and must not destroy it twice.
    child.OnMessage(WM_DESTROY, [&] { parent.DestroyWindow(); });
    child.DestroyWindow();
    EXPECT_FALSE(parent.IsWindow() || child.IsWindow());
    EXPECT_THAT(main_.GetChildren(), testing::IsEmpty());
}

TEST_F(WndTest, PointsFindTheInnermostShownWindowThroughAClickThroughTip) {
    main_.MoveWindow({100, 200, 900, 800});
    CWnd outer;
    CWnd inner;
    CWnd tip;
    outer.Create(kShownChild, kRect, &main_);
    inner.Create(kShownChild, {5, 5, 25, 25}, &outer);
    tip.Create(WS_POPUP | WS_VISIBLE, {0, 0, 500, 500}, nullptr, 0, {}, WS_EX_TRANSPARENT);
    // Offsets add up through the parents: 100 + 10 + 5 = 115 and 200 + 20 + 5 = 225. The tip
    // covers the point 120, 230 too, but WS_EX_TRANSPARENT lets the search pass through it.
    EXPECT_EQ(inner.GetWindowRect(), CRect(115, 225, 135, 245));
    EXPECT_EQ(WindowFromPoint({120, 230}), &inner);
    EXPECT_EQ(GetActiveWindow(), &main_);

    inner.SetCapture();
    // Hiding the parent takes the capture from its child as well. The child keeps its own
    // WS_VISIBLE bit and still counts as not visible.
    outer.ShowWindow(SW_HIDE);
    EXPECT_EQ(WindowFromPoint({120, 230}), &main_);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(inner.HasStyle(WS_VISIBLE) && !inner.IsWindowVisible());
}

}  // namespace
