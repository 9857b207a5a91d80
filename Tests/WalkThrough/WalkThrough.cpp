/*
 * Plays a person at the keyboard and mouse: input goes out through Xdo and MouseAt, and Expect
 * then waits until the product's own state shows the effect. Points and controls that depend on
 * the session are passed as lambdas and read when their step runs, not when the test lists it.
 * InputWindow and Control look the windows up afresh, because dialogs open and close between
 * steps. SetUp creates the host and the workbench that the steps work on, and TearDown takes them
 * down in reverse.
 */
#include "Tests/WalkThrough/WalkThrough.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <fstream>

#include "Host/Host.h"
#include "Host/Workbench/Workbench.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Qt/Desktop.h"
#include "Platform/Qt/DesktopFocus.h"
#include "Platform/Qt/Frame.h"
#include "Platform/Windows/Controls/ItemList.h"
#include "Platform/Windows/Desktop.h"
#include "Tests/Support/TestHome.h"

namespace {

// Single quotes for the shell, around any text.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'. Empty text gives '', still an
    // argument to the shell.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The desktop's window around a top-level window of the product.
QWidget* WidgetOf(const CWnd& window) {
    // Matched by window handle. Null when no top-level frame holds this window, as for a child
    // control.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const auto* frame = dynamic_cast<const view::Frame*>(top);
        if (frame && frame->Window() == window.GetSafeHwnd()) return top;
    }
    return nullptr;
}

// The window manager keeps WM_STATE on every window that it manages: Normal, Iconic or Withdrawn.
bool IsInNormalState(const QWidget& widget) {
    // When xprop fails, the window counts as not normal.
    const ProgramResult state = RunProgram("xprop -id " + std::to_string(widget.winId()) + " WM_STATE");
    return state.status == 0 && state.output.find("window state: Normal") != std::string::npos;
}

// Depth first: a visible control of the window itself wins over one deeper down. Hidden children
// are passed over with all they contain, so a control on a page that is not showing is not found.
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
    // This starts a program, so it comes last and only on request: the standing check from SetUp
    // passes false, Checkpoint passes true.
    return !askWindowManager || IsInNormalState(*main);
}

WalkThrough::WalkThrough() = default;
WalkThrough::~WalkThrough() = default;

void WalkThrough::SetUp() {
    DesktopTest::SetUp();
    // A skip or a fatal failure in the base returns only from the base's SetUp, so it is checked
    // again before the host starts. TearDown then resets empty pointers, which does nothing.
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
    // Added as a step after the first checkpoint, because until then the main window may not be on
    // the screen yet.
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
    // The two dashes end the options, so that text such as -5 is typed and not read as an option.
    Xdo("type --delay 15 -- " + Quoted(text));
}

void WalkThrough::Key(const std::string& keys) {
    // Left unquoted, so that several names can be given and are pressed in turn, as with "ctrl+a
    // BackSpace".
    Xdo("key --delay 40 " + keys);
}

void WalkThrough::MoveTo(const GcGePoint3d& point) {
    // The pixel is worked out when the step runs, so zooms made by earlier steps count.
    Then([this, point] { MoveMouse(workbench_->View(), workbench_->View().ToPixel(point), ""); });
}

void WalkThrough::Pick(const GcGePoint3d& point) {
    Pick([point] { return point; });
}

// A click activates the window, so the main window need not have the keyboard before it.
void WalkThrough::Pick(std::function<GcGePoint3d()> point) {
    ThenWhen([] { return IsMainWindowShown(false); },
             [this, point] { MoveMouse(workbench_->View(), workbench_->View().ToPixel(point()), "click 1"); });
}

CWnd* WalkThrough::InputWindow() {
    if (CWnd* modal = GetBlockingDialog()) return modal;
    CWnd* active = GetActiveWindow();
    // With the main window active there is no input window, and Control gives null. Conditions
    // that wait for a dialog test for that.
    return active != GetMainWindow() ? active : nullptr;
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
            // The toolkit may take a window for the active one that the X server has not given the keyboard.
            return Control(id) && widget && widget == QApplication::activeWindow() &&
                   view::GetDesktopFocus().window == widget;
        },
        where);
}

// The control is dereferenced when the step runs, so a wait that has seen it, such as
// ExpectWindowWith, must come before.
void WalkThrough::Click(int id) {
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click 1");
}

void WalkThrough::DoubleClick(int id) {
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click --repeat 2 --delay 60 1");
}

void WalkThrough::Fill(int id, const std::wstring& text, std::source_location where) {
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click 1");
    // Without this wait the keys that erase could go to the control that had the focus before.
    Expect([id] { return Control(id) && Control(id)->HasFocus(); }, where);
    // Erased key by key: a held modifier would be one more thing that can go wrong between two windows.
    Then([id] {
        const size_t length = Control(id)->GetWindowText().size();
        // End comes first because the click may leave the caret inside the text. A field with
        // "100" gets End and three BackSpaces; an empty one gets no keys.
        if (length > 0) XdoNow("key End key --delay 20 --repeat " + std::to_string(length) + " BackSpace");
    });
    if (!text.empty()) Type(ToUtf8(text));
    // The text must match exactly, so a control that rewrites what is typed would keep this
    // waiting.
    Expect([id, text] { return Control(id) && Control(id)->GetWindowText() == text; }, where);
}

// The row of a list whose text is `text`, blanks around it aside; -1 when there is none.
static int RowOf(int id, const std::wstring& text) {
    // A missing control, or one that is not an item list, gives null here and so -1 below. Of
    // equal rows the first is taken.
    const auto* list = dynamic_cast<const CItemList*>(WalkThrough::Control(id));
    for (int row = 0; list && row < list->GetCount(); ++row)
        if (Trim(list->GetText(row)) == text) return row;
    return -1;
}

void WalkThrough::ChooseRow(int id, const std::wstring& text, std::source_location where) {
    Expect([id, text] { return RowOf(id, text) >= 0; }, where);
    // The first row, then down to the one with the text.
    MouseAt([id]() -> const CWnd& { return *Control(id); }, "click 1", CPoint(12, 8));
    Then([id, text] {
        // Row 3 takes three presses of Down; row 0 is already chosen by the click.
        if (const int row = RowOf(id, text); row > 0)
            XdoNow("key --delay 30 --repeat " + std::to_string(row) + " Down");
    });
    Expect(
        [id, text] {
            const auto* list = dynamic_cast<const CItemList*>(Control(id));
            return list && list->GetCurSel() == RowOf(id, text);
        },
        where);
}

void WalkThrough::CommandWithValue(const std::string& command, int field, const std::wstring& value, ExpectedInput then,
                                   std::source_location where) {
    constexpr int kOk = 1;
    Command(command);
    // The caller's place is handed on, so that a failed wait points to the test and not to this
    // helper.
    ExpectWindowWith(field, where);
    Fill(field, value, where);
    Click(kOk);
    ExpectInput(then, where);
}

void WalkThrough::ZoomExtents() {
    Command("zoom");
    Command("e");
    ExpectPrinted(L"<Границы>: e");
}

void WalkThrough::SaveWith(const std::string& command, const std::wstring& path) {
    Command(command);
    AnswerFileDialog(path);
    ExpectInput(ExpectedInput::kCommand);
}

void WalkThrough::DrawLine(std::function<GcGePoint3d()> from, std::function<GcGePoint3d()> to) {
    Command("line");
    ExpectInput(ExpectedInput::kPoint);
    Then([from, to] {
        const auto typed = [](const GcGePoint3d& p) { return Format(L"%.10g,%.10g", p.x, p.y); };
        // Spaces act as Enter here. From (0, 0) to (0, 3000) it types "0,0 0,3000" and two spaces:
        // the first of them enters the second point, the last ends the command.
        XdoNow("type --delay 15 -- " + Quoted(ToUtf8(typed(from()) + L" " + typed(to()) + L"  ")));
    });
    ExpectInput(ExpectedInput::kCommand);
}

void WalkThrough::DrawMarkedFrame() {
    constexpr int kScale = 271;
    CommandWithValue("scale_qn", kScale, L"50", ExpectedInput::kCommand);
    DrawLine([] { return GcGePoint3d(0, 0); }, [] { return GcGePoint3d(0, 3000); });
    DrawLine([] { return GcGePoint3d(0, 3000); }, [] { return GcGePoint3d(6000, 3000); });
    ZoomExtents();
    // Picked half way up the column, clear of the beam that meets it at (0, 3000), so that one
    // line alone is selected. Its length, 3000, is what the dialog must show.
    MarkFromBase([] { return GcGePoint3d(0, 1500); }, L"3000",
                 {L"1", L"2", L"Двутавры", L"Двутавр", L"25К2", L"ГОСТ 27772-2021", L"С345"},
                 [] { return GcGePoint3d(0, 1200); }, [] { return GcGePoint3d(800, 2000); });
    MarkFromBase([] { return GcGePoint3d(3000, 3000); }, L"6000",
                 {L"2", L"1", L"Швеллеры", L"Швеллер", L"20П", L"ГОСТ 27772-2021", L"С255"},
                 [] { return GcGePoint3d(4500, 3000); }, [] { return GcGePoint3d(5200, 2300); });
}

void WalkThrough::MarkFromBase(std::function<GcGePoint3d()> element, const std::wstring& length, const Mark& mark,
                               std::function<GcGePoint3d()> start, std::function<GcGePoint3d()> shelf) {
    constexpr int kOk = 1;
    constexpr int kUpperText = 201, kCount = 204, kLength = 209, kDatabase = 207;
    // Numbers repeat between the windows: 209 is the length in one and the classes in another, 210
    // the elements and then the steels. Each holds only while its own window has the input, hence
    // the ExpectWindowWith after each change of window.
    constexpr int kBases = 208, kClasses = 209, kElements = 210, kSteel = 212, kSteelButton = 213;
    constexpr int kSteelGroups = 211, kSteels = 210;
    Pick(element);
    // The command works on this selection, so it is typed only once exactly one element is
    // selected.
    Expect([] { return gcedSSGetFirst().size() == 1; });
    Command("pos_qn");
    ExpectWindowWith(kUpperText);
    Fill(kUpperText, mark.number);
    Fill(kCount, mark.count);
    // The length is not typed: the dialog has to have read it from the element.
    Expect([length] { return Control(kLength) && Control(kLength)->GetWindowText() == length; });
    Click(kDatabase);
    ExpectWindowWith(kBases);
    ChooseRow(kBases, mark.base);
    ChooseRow(kClasses, mark.kind);
    ChooseRow(kElements, mark.size);
    Click(kSteelButton);
    ExpectWindowWith(kSteelGroups);
    ChooseRow(kSteelGroups, mark.steelStandard);
    ChooseRow(kSteels, mark.steel);
    Click(kOk);
    // The bases are back under the input, so the steel window is gone and kSteel can be read.
    ExpectWindowWith(kBases);
    const std::wstring steel = mark.steel + L" " + mark.steelStandard;
    Expect([steel] { return Control(kSteel)->GetWindowText() == steel; });
    Checkpoint("database");
    Click(kOk);
    ExpectWindowWith(kUpperText);
    Checkpoint("position-dialog");
    Click(kOk);  // the picture "Установить позицию"
    ExpectInput(ExpectedInput::kPoint);
    Pick(start);
    Pick(shelf);
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("position");
}

void WalkThrough::AnswerFileDialog(const std::wstring& path, std::source_location where) {
    const auto nameHasKeyboard = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && qobject_cast<const QLineEdit*>(focus) && qobject_cast<const QFileDialog*>(focus->window());
    };
    // Keys go wherever the focus is, so nothing is typed until an edit of the file dialog has it.
    Expect(nameHasKeyboard, where);
    Key("ctrl+a BackSpace");
    Type(ToUtf8(path));
    Expect(
        [nameHasKeyboard, path] {
            return nameHasKeyboard() &&
                   qobject_cast<const QLineEdit*>(QApplication::focusWidget())->text() == QString::fromStdWString(path);
        },
        where);
    Key("Return");
    // Any modal window left open, such as a further question, keeps this waiting.
    Expect([] { return !QApplication::activeModalWidget(); }, where);
}

void WalkThrough::ExpectInput(ExpectedInput input, std::source_location where) {
    Expect([input] { return CurrentlyExpectedInput() == input; }, where);
}

void WalkThrough::ExpectPrinted(const std::wstring& text, std::source_location where) {
    // Searches all that was printed since the start, so text that an earlier command printed ends
    // the wait at once.
    Expect([this, text] { return printed_.find(text) != std::wstring::npos; }, where);
}

std::string WalkThrough::Printed() const {
    return ToUtf8(printed_);
}

void WalkThrough::Checkpoint(const std::string& name) {
    Then([this, name] {
        // An expectation that does not stop the step, so the picture is taken even when the window
        // is gone.
        EXPECT_TRUE(IsMainWindowShown(true)) << "The main window is not on the screen at " << name;
        TakeShot(name);
    });
}

std::string WalkThrough::ReadSaved(const std::wstring& path) {
    const ProgramResult result = RunProgram("/usr/bin/python3 " + SourcePath("Tests/Support/audit_drawing.py") + " " +
                                            Quoted(os::NativePath(path)));
    // A failed run is reported, and its output still goes back for the caller's own checks.
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}

std::string WalkThrough::ReadFile(const std::wstring& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
    std::ifstream file(os::NativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
