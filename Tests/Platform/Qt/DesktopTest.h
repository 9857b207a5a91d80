// A fixture that works in real windows: an X server of its own under a window manager, with xdotool at the keyboard
// and the mouse.
//
// A test lists its steps and then plays them. They are taken from inside the input loop, one after the other, so they
// reach into modal dialogs and menus too.
//
// Window managers differ in where they put the keyboard when a window closes and in what they minimise together. A
// fixture that also derives from UnderEachWindowManager runs each of its tests under every one of them:
//
//     class RealWorkbench : public DesktopTest, public UnderEachWindowManager { ... };
//     TEST_P(RealWorkbench, ...) { ... }
//     RUN_UNDER_EACH_WINDOW_MANAGER(RealWorkbench);
//
// which makes tests named "RealWorkbench.Name/openbox" and "RealWorkbench.Name/xfwm4". What a task bar does is tried
// under fluxbox and icewm too, whose task bars are their own: RUN_UNDER_EVERY_WINDOW_MANAGER runs the tests under all
// four. Any other test runs under openbox.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <source_location>

#include "Platform/Qt/QtInput.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/TestHome.h"

enum class WindowManager { kOpenbox, kXfwm4, kFluxbox, kIcewm };

// The program's name, which also ends the names of the tests run under it.
std::string NameOf(WindowManager manager);
inline void PrintTo(WindowManager manager, std::ostream* out) {
    *out << NameOf(manager);
}

class UnderEachWindowManager : public testing::WithParamInterface<WindowManager> {};

#define RUN_UNDER_WINDOW_MANAGERS(fixture, ...)                       \
    INSTANTIATE_TEST_SUITE_P(, fixture, testing::Values(__VA_ARGS__), \
                             [](const testing::TestParamInfo<WindowManager>& info) { return NameOf(info.param); })
#define RUN_UNDER_EACH_WINDOW_MANAGER(fixture) \
    RUN_UNDER_WINDOW_MANAGERS(fixture, WindowManager::kOpenbox, WindowManager::kXfwm4)
#define RUN_UNDER_EVERY_WINDOW_MANAGER(fixture)                                                                 \
    RUN_UNDER_WINDOW_MANAGERS(fixture, WindowManager::kOpenbox, WindowManager::kXfwm4, WindowManager::kFluxbox, \
                              WindowManager::kIcewm)

class DesktopTest : public testing::Test {
protected:
    // The one that this test runs under.
    WindowManager Manager() const;

    void SetUp() override;
    void TearDown() override;

    // Waits until the condition holds; the test fails if it never does.
    void Expect(std::function<bool()> condition, std::source_location where = std::source_location::current());
    void Then(std::function<void()> action);
    // The same once `ready` holds, whether or not a window has the keyboard: for the mouse.
    void ThenWhen(std::function<bool()> ready, std::function<void()> action);
    void Xdo(const std::string& arguments);
    // The same at once, for use inside a step.
    static void XdoNow(const std::string& arguments);
    // Moves the mouse into a window, by default to its middle, and goes on with `arguments` there.
    void MouseAt(std::function<const CWnd&()> window, const std::string& arguments, std::optional<CPoint> point = {});
    // The same at once, for use inside a step.
    static void MoveMouse(const CWnd& window, CPoint point, const std::string& arguments);
    // Stops the window manager, or lets it go on with what came meanwhile, in order: one that takes its time, as on a
    // busy machine. It goes on by itself when the test ends.
    static void HoldWindowManager(bool held);
    // Waits until one of Qt's own dialogs or menus has the keyboard.
    void ExpectToolkitWindow(std::source_location where = std::source_location::current());
    // Waits until a menu with this item is open, and clicks the item.
    void ClickMenuItem(const std::wstring& text, std::source_location where = std::source_location::current());
    // Waits until the main window is alone on the screen: the product's picture at start-up has gone, and with it
    // what it would catch of the mouse.
    void ExpectMainWindowAlone(std::source_location where = std::source_location::current());
    // Keeps a picture of the screen in the build tree; one is also kept of a step that never comes true.
    void Shot(const std::string& name);

    // Checked at every step, before it acts.
    void Always(std::function<void()> check) { always_ = std::move(check); }

    void Play();

    // A picture of the screen now, as Shot keeps it.
    void TakeShot(const std::string& name);
    // The colour that the screen shows there.
    static COLORREF ScreenPixel(CPoint screenPoint);
    // Whether the colour shows anywhere in that part of the screen.
    static bool ScreenShows(const CRect& screenRect, COLORREF color);

private:
    struct Step {
        std::function<bool()> condition;
        std::function<void()> action;
        std::source_location where;
    };

    bool TakeStep();

    TestHome home_;
    std::unique_ptr<InputSource> input_;
    std::deque<Step> steps_;
    std::chrono::steady_clock::time_point deadline_;
    int shotCount_ = 0;
    std::function<void()> always_;
};
