// The host's main window and its drawing view as modules see them. They hold no picture: the workbench draws that.
#pragma once

#include "Platform/Windows/Wnd.h"

namespace editor {

// Turns Esc into a cancel.
class EditorWindow : public CWnd {
protected:
    void OnKeyDown(UINT key) override;
};

class MainFrame : public EditorWindow {
public:
    MainFrame();
    ~MainFrame() override;

    CWnd& View() { return view_; }

    bool hasQuit = false;

protected:
    void OnClose() override;
    void OnSetFocus(CWnd* /*previous*/) override { view_.SetFocus(); }
    void OnTimer(int id) override;

private:
    EditorWindow view_;
    int minutesSinceAutoSave_ = 0;
};

}  // namespace editor
