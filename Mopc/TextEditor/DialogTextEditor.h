// The window of the text editor. Whatever the user types or chooses shows in the drawing at once.
#pragma once

#include "Mopc/TextEditor/DialogFind.h"
#include "Mopc/TextEditor/EditedText.h"
#include "Platform/Editor/KeyboardLayout.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/GcUiDialog.h"
#include "Platform/Windows/MessageLoop.h"

struct NMUPDOWN;

namespace mopc {

class CDialogTextEditor : public CGcUiDialog {
public:
    explicit CDialogTextEditor(EditedText& edited);

    bool PreTranslateMessage(const MSG& message) override;
    void OnInitMenu(CMenu& menu) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnActivate(bool active, CWnd* other) override;
    void OnContextMenu(CWnd& clicked, CPoint screenPoint) override;
    bool OnKeepFocus() override { return true; }

private:
    void BindValue(int id, std::wstring_view refusal, void (EditedText::*set)(LineRange, double));
    void BindEditMenu();
    void BindSettingsMenu();
    LineRange SelectedLines() const;
    void ShowValues();
    void FollowSelection();
    void ReplaceText(std::wstring_view text);
    void ApplyFont();

    void OnTextChanged();
    void OnStyleChosen();
    void OnAlign(EditedText::Alignment alignment);
    void OnRenumber(NMUPDOWN& step);
    void ShowMenuHelp(int command);
    void OnUndo();
    void OnPaste();
    void OnSymbols();
    void OnFont();

    EditedText& edited_;
    CEdit edit_;
    CDialogFind find_{edit_};
    LoopHook selectionWatch_;
    LineRange shownLines_;
    std::vector<std::wstring> history_;  // the last is the text as it is
    int lastNumber_ = 0;
    HKL savedLayout_ = 0;   // active before the editor switched it
    bool filling_ = false;  // the edits are changed by the editor, not by the user
};

}  // namespace mopc
