#include "Tests/WalkThrough/WalkThrough.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "Host/Host.h"
#include "Host/Workbench/Workbench.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Qt/Desktop.h"
#include "Platform/Qt/Frame.h"
#include "Platform/Windows/Controls/ItemList.h"
#include "Platform/Windows/Desktop.h"
#include "Tests/Support/TestHome.h"

namespace {

// Single quotes for the shell, around any text.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The desktop's window around a top-level window of the product.
QWidget* WidgetOf(const CWnd& window) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* frame = dynamic_cast<const view::Frame*>(top);
        if (frame && frame->Window() == window.GetSafeHwnd()) return top;
    }
    return nullptr;
}

// The window manager keeps WM_STATE on every window that it manages: Normal, Iconic or Withdrawn.
bool IsInNormalState(const QWidget& widget) {
    const ProgramResult state = RunProgram("xprop -id " + std::to_string(widget.winId()) + " WM_STATE");
    return state.status == 0 && state.output.find("window state: Normal") != std::string::npos;
}

CWnd* FindControl(const CWnd& window, int id) {
    if (CWnd* control = window.GetDlgItem(id); control && control->IsWindowVisible()) return control;
    for (CWnd* child : window.GetChildren()) {
        if (!child->IsWindowVisible()) continue;
        if (CWnd* control = FindControl(*child, id)) return control;
    }
    return nullptr;
}

}  // namespace

bool IsMainWindowShown(bool askWindowManager) {
    const CWnd* frame = GetMainWindow();
    const QWidget* main = frame ? WidgetOf(*frame) : nullptr;
    if (!main || main->isMinimized() || !main->windowHandle() || !main->windowHandle()->isExposed()) return false;
    return !askWindowManager || IsInNormalState(*main);
}

WalkThrough::WalkThrough() = default;
WalkThrough::~WalkThrough() = default;

void WalkThrough::SetUp() {
    DesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // As the workbench program starts.
    os::SetShellHandler(OpenWithDesktop);
    host_ = std::make_unique<Host>();
    workbench_ = std::make_unique<Workbench>();
    SetInteractive(true);
    host_->StartWith({});
    ExpectInput(ExpectedInput::kCommand);
    ExpectMainWindowAlone();
    Checkpoint("start");
    Then([this] { Always([] { EXPECT_TRUE(IsMainWindowShown(false)) << "The main window has left the screen"; }); });
}

void WalkThrough::TearDown() {
    SetInteractive(false);
    os::SetShellHandler({});
    workbench_.reset();
    host_.reset();
    DesktopTest::TearDown();
}

void WalkThrough::Command(const std::string& line) {
    Type(line);
    Key("Return");
}

void WalkThrough::Type(const std::string& text) {
    Xdo("type --delay 15 " + Quoted(text));
}

void WalkThrough::Key(const std::string& keys) {
    Xdo("key --delay 40 " + keys);
}

void WalkThrough::MoveTo(const GcGePoint3d& point) {
    Then([this, point] { MoveMouse(workbench_->View(), workbench_->View().ToPixel(point), ""); });
}

void WalkThrough::Pick(const GcGePoint3d& point) {
    Then([this, point] { MoveMouse(workbench_->View(), workbench_->View().ToPixel(point), "click 1"); });
}

CWnd* WalkThrough::InputWindow() {
    if (CWnd* modal = GetBlockingDialog()) return modal;
    return GetActiveWindow();
}

CWnd* WalkThrough::Control(int id) {
    const CWnd* window = InputWindow();
    return window ? FindControl(*window, id) : nullptr;
}

void WalkThrough::ExpectWindowWith(int id, std::source_location where) {
    Expect(
        [id] {
            const CWnd* window = InputWindow();
            const QWidget* widget = window ? WidgetOf(*window) : nullptr;
            return Control(id) && widget && widget == QApplication::activeWindow();
        },
        where);
}

void WalkThrough::Click(int id) {
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click 1");
}

void WalkThrough::DoubleClick(int id) {
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click --repeat 2 --delay 60 1");
}

void WalkThrough::Fill(int id, const std::wstring& text, std::source_location where) {
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click 1");
    Key("ctrl+a BackSpace");
    if (!text.empty()) Type(ToUtf8(text));
    Expect([id, text] { return Control(id) && Control(id)->GetWindowText() == text; }, where);
}

void WalkThrough::ChooseRow(int id, const std::wstring& text, std::source_location where) {
    // The first row, then down to the one with the text.
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click 1", CPoint(12, 8));
    Then([id, text] {
        const auto* list = dynamic_cast<const CItemList*>(Control(id));
        ASSERT_TRUE(list) << "no list " << id;
        const int index = list->FindStringExact(-1, text);
        ASSERT_GE(index, 0) << ToUtf8(text);
        if (index > 0) RunProgram("xdotool key --delay 30 --repeat " + std::to_string(index) + " Down");
    });
    Expect(
        [id, text] {
            const auto* list = dynamic_cast<const CItemList*>(Control(id));
            return list && list->GetCurSel() >= 0 && list->GetText(list->GetCurSel()) == text;
        },
        where);
}

void WalkThrough::ExpectInput(ExpectedInput input, std::source_location where) {
    Expect([input] { return CurrentlyExpectedInput() == input; }, where);
}

void WalkThrough::ExpectPrinted(const std::wstring& text, std::source_location where) {
    Expect([this, text] { return printed_.find(text) != std::wstring::npos; }, where);
}

std::string WalkThrough::Printed() const {
    return ToUtf8(printed_);
}

void WalkThrough::Checkpoint(const std::string& name) {
    Then([this, name] {
        EXPECT_TRUE(IsMainWindowShown(true)) << "The main window is not on the screen at " << name;
        TakeShot(name);
    });
}

std::string WalkThrough::ReadSaved(const std::wstring& path) {
    const ProgramResult result = RunProgram("/usr/bin/python3 " + SourcePath("Tests/Support/audit_drawing.py") + " " +
                                            Quoted(os::NativePath(path)));
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}
