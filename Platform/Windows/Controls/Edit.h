// The edit box. Its text is the window text; a multi-line one ends its lines with CR LF.
#pragma once

#include "Platform/Windows/Wnd.h"

struct TextSelection {
    int start = 0;
    int end = 0;  // where the caret is

    int First() const { return std::min(start, end); }
    int Last() const { return std::max(start, end); }
    // With both ends inside the text; -1 becomes its end.
    TextSelection Within(std::wstring_view text) const;
    bool operator==(const TextSelection&) const = default;
};

class CEdit : public CWnd {
public:
    TextSelection GetSel() const;
    // -1 stands for the end of the text, so (0, -1) selects all and (-1, -1) puts the caret at the end.
    void SetSel(int start, int end);
    // Replaces the selection, leaves the caret after the new text and reports the change.
    void ReplaceSel(std::wstring_view text);
    void SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const { return HasStyle(ES_READONLY); }
    // The most characters the user may enter; 0 for no limit.
    void SetLimitText(int limit);
    int GetLimitText() const;
    // How many pixels wide the caret is drawn; 0 is the usual width.
    void SetCaretWidth(int width);
    int GetCaretWidth() const;

    void Copy() const;
    void Cut();
    void Paste();

    // The user has changed the text to this.
    void UserEdit(std::wstring_view text, TextSelection selection);

    WindowKind Kind() const override { return WindowKind::Edit; }
    UINT OnGetDlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool ScriptSet(std::wstring_view text) override;

protected:
    void OnSetText() override;
    void OnSetFocus(CWnd* previous) override;
    void OnKillFocus(CWnd* next) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;

private:
    struct Data;

    void Type(std::wstring_view text);
    void Erase(int direction);
    void RunShortcut(UINT key);
};
