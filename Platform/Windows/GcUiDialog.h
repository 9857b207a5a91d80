// The host's dialog class: it remembers where the user left it, and steps aside for a pick in the drawing.
#pragma once

#include "Platform/Windows/Dialog.h"

class CGcUiDialog : public CDialog {
public:
    using CDialog::CDialog;

    // The position, and the size if the user can change it, are kept under this name. Set it before OnInitDialog.
    void SetPersistenceName(std::wstring_view name) { persistenceName_ = name; }

    // Hides the dialog (for a page, the one it is in) and the modal dialogs under it, and gives the input to the
    // drawing.
    void BeginEditorCommand();
    // Shows them again.
    void CompleteEditorCommand();

protected:
    bool OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RestorePlacement();
    void SavePlacement() const;

    std::wstring persistenceName_;
    bool wasShown_ = false;
    std::vector<HWND> hiddenForEditor_;
};

// Steps the dialog aside for as long as it lives, as BeginEditorCommand and CompleteEditorCommand do.
class EditorCommandScope {
public:
    explicit EditorCommandScope(CGcUiDialog& dialog) : dialog_(dialog) { dialog.BeginEditorCommand(); }
    ~EditorCommandScope() { dialog_.CompleteEditorCommand(); }
    EditorCommandScope(const EditorCommandScope&) = delete;
    EditorCommandScope& operator=(const EditorCommandScope&) = delete;

private:
    CGcUiDialog& dialog_;
};
