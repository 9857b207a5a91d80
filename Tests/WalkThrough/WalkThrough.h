// A designer's session in the real window: the host with the whole product, the workbench under a window manager,
// and a real keyboard and mouse. A walk-through lists what the person does, step by step, and checks after each one
// what the screen shows, what the command line said and, at the end, what the saved drawing holds.
//
// At every step the main window must still be on the screen: mapped, not minimised, and in the window manager's
// normal state. Each checkpoint leaves a picture in the build tree: desk/WalkThrough.NAME/NN-step.png.
#pragma once

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Geometry/Point.h"
#include "Tests/Platform/Qt/DesktopTest.h"

class Host;
class Workbench;

class WalkThrough : public DesktopTest, private EditorObserver {
protected:
    WalkThrough();
    ~WalkThrough() override;
    void SetUp() override;
    void TearDown() override;

    // Typed on the keyboard where the input is, followed by Enter.
    void Command(const std::string& line);
    void Type(const std::string& text);
    void Key(const std::string& keys);

    // The mouse in the drawing.
    void Pick(const GcGePoint3d& point);
    void MoveTo(const GcGePoint3d& point);

    // The window that has the input: a modal dialog, else the active window.
    static CWnd* InputWindow();
    // A control of that window, or of its visible page.
    static CWnd* Control(int id);
    // Waits until a window that has this control has the keyboard, in the product and on the desktop.
    void ExpectWindowWith(int id, std::source_location where = std::source_location::current());
    void Click(int id);
    void DoubleClick(int id);
    // Clicks into an edit, replaces its text with the keyboard and waits until the control has it.
    void Fill(int id, const std::wstring& text, std::source_location where = std::source_location::current());
    // Picks a row of a list with the mouse and the arrow keys.
    void ChooseRow(int id, const std::wstring& text, std::source_location where = std::source_location::current());

    void ExpectInput(ExpectedInput input, std::source_location where = std::source_location::current());
    void ExpectPrinted(const std::wstring& text, std::source_location where = std::source_location::current());

    // A picture of the screen, and the main window still shown as the window manager sees it.
    void Checkpoint(const std::string& name);

    // What was printed on the command line so far, in UTF-8 for readable failures.
    std::string Printed() const;

    // What an independent reader finds in a saved drawing: its faults, texts, attributes and XData.
    static std::string ReadSaved(const std::wstring& path);

private:
    void OnTextPrinted(std::wstring_view text) override { printed_ += text; }

    std::unique_ptr<Host> host_;
    std::unique_ptr<Workbench> workbench_;
    std::wstring printed_;
};

// Whether the main window is on the screen: shown, not minimised and exposed, in Qt's eyes and in the window
// manager's.
bool IsMainWindowShown(bool askWindowManager);
