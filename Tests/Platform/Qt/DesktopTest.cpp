#include "Tests/Platform/Qt/DesktopTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Platform/Qt/DesktopFocus.h"
#include "Platform/Qt/Toolkit.h"
#include "Platform/Windows/Desktop.h"

namespace {

constexpr std::chrono::seconds kPatience{30};

void RunXdotool(const std::string& arguments) {
    const ProgramResult result = RunProgram("LC_ALL=C.UTF-8 xdotool " + arguments);
    EXPECT_EQ(result.status, 0) << result.output;
}

using Environment = std::vector<std::pair<const char*, std::string>>;

// Starts a program that ends with this process, however it ends, with these variables added to its environment. Its
// output goes to `output`, else nowhere. Returns its process id, 0 when it could not be started.
pid_t StartCompanion(std::vector<const char*> command, int output = -1, const Environment& environment = {}) {
    command.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(output >= 0 ? output : nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        for (const auto& [name, value] : environment) setenv(name, value.c_str(), 1);
        execvp(command[0], const_cast<char* const*>(command.data()));
        _exit(127);
    }
    return std::max(child, pid_t(0));
}

// The first line that a companion writes; empty if it writes none.
std::string FirstLineOf(std::vector<const char*> command, pid_t& started, const Environment& environment = {}) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return "";
    started = StartCompanion(std::move(command), ends[1], environment);
    close(ends[1]);
    FILE* output = fdopen(ends[0], "r");
    char line[512] = "";
    const bool read = started && std::fgets(line, sizeof line, output);
    std::fclose(output);
    std::string text = read ? line : "";
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void Stop(pid_t& companion) {
    if (companion <= 0) return;
    kill(companion, SIGKILL);
    waitpid(companion, nullptr, 0);
    companion = 0;
}

// How the window manager names itself, at the start: icewm adds its version.
std::string NameOnScreen(WindowManager manager) {
    switch (manager) {
        case WindowManager::kOpenbox: return "Openbox\"";
        case WindowManager::kXfwm4: return "Xfwm4\"";
        case WindowManager::kFluxbox: return "Fluxbox\"";
        case WindowManager::kIcewm: return "IceWM ";
    }
    return "";
}

// The window manager names itself on the window that it keeps to show that it runs. The property stays on the root
// window after a manager has gone, but its window goes with it. The list of desktops comes later in its start, once
// it has said what it supports, which the toolkit reads as it opens the display.
bool WaitForWindowManager(WindowManager manager, pid_t& process, std::chrono::seconds patience) {
    const std::string ask =
        "xprop -id \"$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')\" _NET_WM_NAME"
        " && xdotool get_num_desktops";
    const std::string name = "\"" + NameOnScreen(manager);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(process, nullptr, WNOHANG) == process) {  // it gave up, as xfwm4 does without its settings
            process = 0;
            return false;
        }
        const ProgramResult answer = RunProgram(ask);
        if (answer.status == 0 && answer.output.find(name) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// What runs this process's desktop.
struct Desk {
    std::optional<WindowManager> manager;
    pid_t managerProcess = 0;
    bool managerHeld = false;
    // xfwm4 reads its settings through a session bus, which starts the service that keeps them and ends it as it
    // ends itself. The user's own settings are kept out: they are looked for in a folder that holds none, where
    // fluxbox and icewm write the ones they start with.
    pid_t bus = 0;
    std::string busAddress;
    std::string settings;
};

Desk desk;

// Empty once it has taken the screen, from the manager that had it before.
std::string StartWindowManager(WindowManager manager) {
    Stop(desk.managerProcess);
    desk.manager.reset();
    const Environment settings = {{"XDG_CONFIG_HOME", desk.settings}, {"NO_AT_BRIDGE", "1"}};  // nor accessibility
    if (manager == WindowManager::kXfwm4 && !desk.bus) {
        desk.busAddress =
            FirstLineOf({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, desk.bus, settings);
        if (desk.busAddress.empty()) return "dbus-daemon did not start";
    }
    Environment environment = settings;
    environment.emplace_back("DBUS_SESSION_BUS_ADDRESS", desk.busAddress);
    environment.emplace_back("HOME", desk.settings);  // fluxbox keeps its own in ~/.fluxbox
    environment.emplace_back("ICEWM_PRIVCFG", desk.settings + "/icewm");
    const auto start = [&] {
        switch (manager) {
            case WindowManager::kOpenbox: return StartCompanion({"openbox", "--replace", "--sm-disable"});
            case WindowManager::kXfwm4:
                return StartCompanion({"xfwm4", "--replace", "--compositor=off", "--sm-client-disable"}, -1,
                                      environment);
            case WindowManager::kFluxbox: {
                // Its style would set a picture behind the windows, with a program that is not there, which then says
                // so in a window.
                std::filesystem::create_directories(desk.settings + "/.fluxbox");
                std::ofstream(desk.settings + "/.fluxbox/overlay") << "background: none\n";
                return StartCompanion({"fluxbox"}, -1, environment);
            }
            case WindowManager::kIcewm: return StartCompanion({"icewm", "--replace"}, -1, environment);
        }
        return pid_t(0);
    };
    // On a loaded machine a window manager now and then never takes the screen: it is started again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        desk.managerProcess = start();
        if (!desk.managerProcess) return NameOf(manager) + " did not start";
        if (WaitForWindowManager(manager, desk.managerProcess, std::chrono::seconds(15))) {
            desk.manager = manager;
            return "";
        }
        Stop(desk.managerProcess);
    }
    return NameOf(manager) + " did not take the screen";
}

// Empty when the server and its window manager have started. The server is kept from starting afresh each time its
// last client leaves: the questions asked while the window manager starts come and go, and such a new start closes
// the connection of a window manager that is still being let in, which then gives up.
std::string StartVirtualDesktop(WindowManager manager, const std::string& settings) {
    pid_t server = 0;
    const std::string display =
        FirstLineOf({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"}, server);
    if (display.empty() || setenv("DISPLAY", (":" + display).c_str(), 1) != 0) return "Xvfb did not start";
    desk.settings = settings + "/.config";
    if (std::string failure = StartWindowManager(manager); !failure.empty()) return failure;
    return OpenDisplay() ? "" : "Qt could not open the display";
}

// Whether the windows are on the screen and one of them has the keyboard: for the X server too, since the toolkit
// may take a window for the active one before the window manager has handed the server's keyboard on, and keys typed
// until then go nowhere. An open menu holds the keyboard by a grab, without the focus.
bool IsScreenReady() {
    const auto isMapped = [](const QWidget* top) { return !top->isVisible() || top->windowHandle()->isExposed(); };
    if (!std::ranges::all_of(QApplication::topLevelWidgets(), isMapped)) return false;
    if (QApplication::activePopupWidget()) return true;
    const QWidget* active = QApplication::activeWindow();
    const view::DesktopFocus focus = view::GetDesktopFocus();
    return active && (!focus.known || focus.window == active);
}

// Where the keyboard is and which windows are shown, for the toolkit and for the window manager: what a failed step
// leaves besides its picture.
std::string DescribeDesktop() {
    const auto title = [](const QWidget* window) {
        return window ? "\"" + window->windowTitle().toStdString() + "\"" : std::string("none");
    };
    const view::DesktopFocus focus = view::GetDesktopFocus();
    const CWnd* active = GetActiveWindow();
    std::string text =
        "The window layer's active window: " +
        (active ? "\"" + QString::fromStdWString(active->GetWindowText()).toStdString() + "\"" : std::string("none")) +
        "\nThe toolkit's active window: " + title(QApplication::activeWindow()) +
        ", modal: " + title(QApplication::activeModalWidget()) +
        ", menu open: " + (QApplication::activePopupWidget() ? "yes" : "no") + "\nThe server's focus: " +
        (focus.window      ? title(focus.window)
         : focus.elsewhere ? "another program's window"
                           : "none") +
        "\nShown:";
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        text += " " + title(window) + (window->isMinimized() ? " minimised" : "") +
                (window->windowHandle()->isExposed() ? "" : " not exposed") + ";";
    }
    return text + "\nThe window manager's:\n" +
           RunProgram(
               "export LC_ALL=C.UTF-8; xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST_STACKING;"
               " for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*#//; s/,/ /g');"
               " do xprop -id $w _NET_WM_NAME _NET_WM_STATE WM_STATE | grep -v 'icon window'; done")
               .output;
}

}  // namespace

std::string NameOf(WindowManager manager) {
    switch (manager) {
        case WindowManager::kOpenbox: return "openbox";
        case WindowManager::kXfwm4: return "xfwm4";
        case WindowManager::kFluxbox: return "fluxbox";
        case WindowManager::kIcewm: return "icewm";
    }
    return "";
}

WindowManager DesktopTest::Manager() const {
    // A test of such a fixture written with TEST_F has no parameter.
    const auto* each = dynamic_cast<const UnderEachWindowManager*>(this);
    const bool hasParameter = testing::UnitTest::GetInstance()->current_test_info()->value_param() != nullptr;
    return each && hasParameter ? each->GetParam() : WindowManager::kOpenbox;
}

void DesktopTest::SetUp() {
    if (!qApp) {
        ASSERT_EQ(StartVirtualDesktop(Manager(), home_.NativeFolder()), "");
    } else if (desk.manager && desk.manager != Manager()) {  // the tests of one process run under several
        ASSERT_EQ(StartWindowManager(Manager()), "");
    }
    if (!OpenDisplay()) GTEST_SKIP() << "An earlier test has started Qt without a display; run this one on its own";
    InstallPictureDecoder();
    input_ = CreateQtInput();
    SetInputSource(input_.get());
}

void DesktopTest::TearDown() {
    HoldWindowManager(false);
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

void DesktopTest::ThenWhen(std::function<bool()> ready, std::function<void()> action) {
    steps_.push_back({std::move(ready), std::move(action), {}});
}

void DesktopTest::XdoNow(const std::string& arguments) {
    RunXdotool(arguments);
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

void DesktopTest::HoldWindowManager(bool held) {
    if (desk.managerProcess <= 0 || std::exchange(desk.managerHeld, held) == held) return;
    kill(desk.managerProcess, held ? SIGSTOP : SIGCONT);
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

void DesktopTest::ExpectMainWindowAlone(std::source_location where) {
    Expect([] { return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible) == 1; }, where);
}

void DesktopTest::Shot(const std::string& name) {
    Then([this, name] { TakeShot(name); });
}

// In the build tree, in a folder of the test's own: "desk/Suite.Test/03-name.png", or
// "desk/Suite.Test/xfwm4/03-name.png" for a test run under each window manager.
void DesktopTest::TakeShot(const std::string& name) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QString::fromStdString(BuildPath("desk/") + test.test_suite_name() + "." + test.name());
    if (shotCount_ == 0) QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString number = QString("%1").arg(++shotCount_, 2, 10, QChar('0'));
    const QString file = QString("%1/%2-%3.png").arg(folder, number, QString::fromStdString(name));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file));
}

namespace {

QImage GrabScreen(const CRect& rect) {
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.left, rect.top, rect.Width(), rect.Height()).toImage();
}

COLORREF ColorOf(QRgb color) {
    return RGB(qRed(color), qGreen(color), qBlue(color));
}

}  // namespace

COLORREF DesktopTest::ScreenPixel(CPoint screenPoint) {
    const QImage pixel = GrabScreen({screenPoint, CSize{1, 1}});
    return pixel.isNull() ? CLR_NONE : ColorOf(pixel.pixel(0, 0));
}

bool DesktopTest::ScreenShows(const CRect& screenRect, COLORREF color) {
    const QImage part = GrabScreen(screenRect);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (ColorOf(part.pixel(x, y)) == color) return true;
        }
    }
    return false;
}

bool DesktopTest::TakeStep() {
    if (steps_.empty()) return false;
    input_->Refresh();
    const auto now = std::chrono::steady_clock::now();
    if (!steps_.front().condition()) {
        if (now < deadline_) return false;
        ADD_FAILURE_AT(steps_.front().where.file_name(), steps_.front().where.line()) << "This never came true\n"
                                                                                      << DescribeDesktop();
        TakeShot("never");
        steps_.clear();
        SetInputSource(nullptr);  // cancels whatever is open
        return true;
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    deadline_ = now + kPatience;
    if (always_) always_();
    step.action();
    return true;
}

void DesktopTest::Play() {
    QTimer heartbeat;  // keeps the loop from waiting for input that only the next step will give
    // A window of the toolkit that runs a loop of its own holds the steps: the test fails, and such windows are
    // closed until the input loop is back.
    bool held = false;
    QObject::connect(&heartbeat, &QTimer::timeout, [this, &held] {
        if (!held && !steps_.empty() && std::chrono::steady_clock::now() > deadline_ + std::chrono::seconds(5)) {
            const QWidget* holder = QApplication::activeWindow();
            ADD_FAILURE() << "A window held the input loop: " << (holder ? holder->windowTitle().toStdString() : "");
            TakeShot("held");
            steps_.clear();
            held = true;
        }
        if (!held) return;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    heartbeat.start(10);
    deadline_ = std::chrono::steady_clock::now() + kPatience;
    const LoopHook hook = AddIdleHandler([this] { return TakeStep(); });
    RunUntil([this] { return steps_.empty(); });
    EXPECT_TRUE(steps_.empty()) << "The input ended early";
}
