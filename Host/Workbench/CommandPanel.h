// The command line: what has been printed, the prompt, and the line being typed, with its history.
#pragma once

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/Static.h"

class CommandPanel : public CWnd, private EditorObserver {
public:
    // Shows what has been printed and asked since the last call.
    void Update();

    bool PreTranslateMessage(const MSG& message) override;

protected:
    void OnCreate() override;
    void OnSize(CSize) override { Arrange(); }
    void OnSetFocus(CWnd*) override { input_.SetFocus(); }

private:
    void OnTextPrinted(std::wstring_view text) override;

    void Arrange();
    bool OnInputKey(UINT key);
    void Submit();
    void Recall(int step);
    void ShowInput(std::wstring_view text);

    CEdit history_;
    CStatic prompt_;
    CEdit input_;
    std::wstring printed_;
    bool hasNewText_ = false;
    std::vector<std::wstring> typed_;
    int recalled_ = 0;  // how many lines back the input comes from
};
