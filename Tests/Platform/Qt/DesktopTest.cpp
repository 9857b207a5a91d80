#include "Tests/Platform/Qt/DesktopTest.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "Platform/Qt/Toolkit.h"
#include "Platform/Windows/Desktop.h"

namespace {

constexpr std::chrono::seconds kPatience{30};

// The server ends by itself when this process, its last client, does.
bool StartVirtualDesktop() {
    FILE* server = popen("Xvfb -displayfd 1 -terminate -screen 0 1280x900x24 -nolisten tcp 2>/dev/null &", "r");
    int display = 0;
    const bool started = std::fscanf(server, "%d", &display) == 1 && std::fgetc(server) == '\n';
    pclose(server);
    return started && setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1) == 0;
}

// Whether the windows are on the screen and one of them has the keyboard.
bool IsScreenReady() {
    const auto isMapped = [](const QWidget* top) { return !top->isVisible() || top->windowHandle()->isExposed(); };
    const bool hasKeyboard = QApplication::activeWindow() || QApplication::activePopupWidget();
    return hasKeyboard && std::ranges::all_of(QApplication::topLevelWidgets(), isMapped);
}

void RunXdotool(const std::string& arguments) {
    const ProgramResult result = RunProgram("LC_ALL=C.UTF-8 xdotool " + arguments);
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace

void DesktopTest::SetUp() {
    if (!qApp) {
        ASSERT_TRUE(StartVirtualDesktop() && OpenDisplay()) << "Xvfb did not start";
    }
    if (!OpenDisplay()) GTEST_SKIP() << "An earlier test has started Qt without a display; run this one on its own";
    InstallPictureDecoder();
    input_ = CreateQtInput();
    SetInputSource(input_.get());
}

void DesktopTest::TearDown() {
    SetInputSource(nullptr);
    ResetWindows();
    input_.reset();
}

void DesktopTest::Expect(std::function<bool()> condition, std::source_location where) {
    steps_.push_back({std::move(condition), [] {}, where});
}

void DesktopTest::Then(std::function<void()> action) {
    steps_.push_back({IsScreenReady, std::move(action), {}});
}

void DesktopTest::Xdo(const std::string& arguments) {
    Then([arguments] { RunXdotool(arguments); });
}

void DesktopTest::MouseAt(std::function<const CWnd&()> window, const std::string& arguments,
                          std::optional<CPoint> point) {
    Then([=] { MoveMouse(window(), point.value_or(window().GetClientRect().CenterPoint()), arguments); });
}

void DesktopTest::MoveMouse(const CWnd& window, CPoint point, const std::string& arguments) {
    const CPoint at = window.ClientToScreen(point);
    RunXdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + arguments);
}

void DesktopTest::ExpectToolkitWindow(std::source_location where) {
    Expect(
        [] {
            const QWidget* modal = QApplication::activeModalWidget();
            return QApplication::activePopupWidget() || (modal && modal == QApplication::activeWindow());
        },
        where);
}

void DesktopTest::ClickMenuItem(const std::wstring& text, std::source_location where) {
    const auto place = [wanted = QString::fromStdWString(text)]() -> std::optional<QPoint> {
        const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            if (action->text() == wanted && action->isEnabled())
                return menu->mapToGlobal(menu->actionGeometry(action).center());
        }
        return std::nullopt;
    };
    Expect([place] { return place().has_value(); }, where);
    Then([place] {
        const QPoint at = place().value_or(QPoint());
        RunXdotool("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
    });
}

bool DesktopTest::TakeStep() {
    if (steps_.empty()) return false;
    input_->Refresh();
    const auto now = std::chrono::steady_clock::now();
    if (!steps_.front().condition()) {
        if (now < deadline_) return false;
        ADD_FAILURE_AT(steps_.front().where.file_name(), steps_.front().where.line()) << "This never came true";
        steps_.clear();
        SetInputSource(nullptr);  // cancels whatever is open
        return true;
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    deadline_ = now + kPatience;
    step.action();
    return true;
}

void DesktopTest::Play() {
    QTimer heartbeat;  // keeps the loop from waiting for input that only the next step will give
    heartbeat.start(10);
    deadline_ = std::chrono::steady_clock::now() + kPatience;
    const LoopHook hook = AddIdleHandler([this] { return TakeStep(); });
    RunUntil([this] { return steps_.empty(); });
    EXPECT_TRUE(steps_.empty()) << "The input ended early";
}
