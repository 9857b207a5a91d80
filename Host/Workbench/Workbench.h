// The face of the host: fills its main window with the drawing view, the command line, the properties palette, the
// status bar and the menu. Whenever the input loop is about to wait, it brings them in line with the editor.
// It must be made after the Host and go before it.
#pragma once

#include "Host/Workbench/CommandPanel.h"
#include "Host/Workbench/DrawingView.h"
#include "Host/Workbench/MainMenu.h"
#include "Host/Workbench/PropertyPalette.h"
#include "Host/Workbench/StatusLine.h"
#include "Platform/Editor/Docking.h"
#include "Platform/Editor/Quit.h"
#include "Platform/Windows/MessageLoop.h"

class Workbench : private EditorObserver {
public:
    Workbench();

    // The user has closed the window, and has dealt with the unsaved drawings.
    bool IsClosed() const { return gcedHasQuit(); }
    const DrawingView& View() const { return view_; }

private:
    void OnMenuGroupsChanged() override { menuKey_.clear(); }

    void Update();
    void Arrange();
    void UpdateMenu();
    bool Filter(const MSG& message);
    bool OnShortcut(UINT key);

    CWnd& frame_;
    DrawingView view_;
    CommandPanel commands_;
    PropertyPalette palette_;
    StatusLine status_{view_};
    std::optional<MainMenu> menu_;

    // What the layout and the menu were last made for.
    CSize arrangedSize_;
    std::vector<DockedBar> arrangedBars_;
    std::wstring menuKey_;

    LoopHook idle_;
    LoopHook filter_;
};
