// A designer's session in the real window: the host with the whole product, the workbench under a window manager,
// and a real keyboard and mouse. A walk-through lists what the person does, step by step, and checks after each one
// what the screen shows, what the command line said and, at the end, what the saved drawing holds.
//
// Each runs under every window manager. At every step the main window must still be on the screen: mapped, not
// minimised, and in the window manager's normal state. Each checkpoint leaves a picture in the build tree:
// desk/Suite.Test/MANAGER/NN-step.png.
#pragma once

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Geometry/Point.h"
#include "Tests/Platform/Qt/DesktopTest.h"

class Host;
class Workbench;

class WalkThrough : public DesktopTest, public UnderEachWindowManager, private EditorObserver {
protected:
    WalkThrough();
    ~WalkThrough() override;
    void SetUp() override;
    void TearDown() override;

    // Typed on the keyboard where the input is, followed by Enter. Letters that the keyboard's layout lacks, such as
    // Cyrillic ones under the US layout of the test's server, reach only the product's own controls.
    void Command(const std::string& line);
    void Type(const std::string& text);
    void Key(const std::string& keys);

    // The mouse in the drawing.
    void Pick(const GcGePoint3d& point);
    void Pick(std::function<GcGePoint3d()> point);
    void MoveTo(const GcGePoint3d& point);

    // The window that has the input: a modal dialog, else the active window unless that is the main one.
    static CWnd* InputWindow();

public:
    // A control of that window, or of its visible page.
    static CWnd* Control(int id);

protected:
    // Waits until a window that has this control has the keyboard, in the product and on the desktop.
    void ExpectWindowWith(int id, std::source_location where = std::source_location::current());
    void Click(int id);
    void DoubleClick(int id);
    // Clicks into an edit, replaces its text with the keyboard and waits until the control has it.
    void Fill(int id, const std::wstring& text, std::source_location where = std::source_location::current());
    // Picks a row of a list with the mouse and the arrow keys.
    void ChooseRow(int id, const std::wstring& text, std::source_location where = std::source_location::current());

    // Types the command, fills the one field of its dialog, presses OK and waits for `then`.
    void CommandWithValue(const std::string& command, int field, const std::wstring& value, ExpectedInput then,
                          std::source_location where = std::source_location::current());
    // ZOOM E, until done.
    void ZoomExtents();
    // SAVEAS or QSAVE answered in the file dialog, until the command line is back.
    void SaveWith(const std::string& command, const std::wstring& path);

    // LINE, with the two points typed.
    void DrawLine(std::function<GcGePoint3d()> from, std::function<GcGePoint3d()> to);

    // Selects the element at a point with the mouse and marks it with POS_QN, number, count and the base's part and
    // steel chosen in the dialogs, then places the mark at two points. The dialog must take `length` from the element.
    struct Mark {
        std::wstring number, count, base, kind, size, steelStandard, steel;
    };
    void MarkFromBase(std::function<GcGePoint3d()> element, const std::wstring& length, const Mark& mark,
                      std::function<GcGePoint3d()> start, std::function<GcGePoint3d()> shelf);

    // At 1:50, a column 3 m high and a beam 6 m long on it, marked 1 (25К2, two of them) and 2 (20П) from the bases.
    void DrawMarkedFrame();

    // Types a path into the open file dialog, as a user who knows where the file goes types it, and Enter.
    void AnswerFileDialog(const std::wstring& path, std::source_location where = std::source_location::current());

    void ExpectInput(ExpectedInput input, std::source_location where = std::source_location::current());
    void ExpectPrinted(const std::wstring& text, std::source_location where = std::source_location::current());

    // A picture of the screen, and the main window still shown as the window manager sees it.
    void Checkpoint(const std::string& name);

    // What was printed on the command line so far, in UTF-8 for readable failures.
    std::string Printed() const;

    // What an independent reader finds in a saved drawing: its faults, texts, attributes and XData.
    static std::string ReadSaved(const std::wstring& path);
    // The saved file as it lies on the disk.
    static std::string ReadFile(const std::wstring& path);

private:
    void OnTextPrinted(std::wstring_view text) override { printed_ += text; }

    std::unique_ptr<Host> host_;
    std::unique_ptr<Workbench> workbench_;
    std::wstring printed_;
};

// Whether the main window is on the screen: shown, not minimised and exposed, in Qt's eyes and in the window
// manager's.
bool IsMainWindowShown(bool askWindowManager);
