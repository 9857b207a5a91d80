/*
 * Edits the window text through a selection whose second end is the caret. Typed characters,
 * erasing, pasting and scripts pass through Type, which applies the read-only style and the length
 * limit before ReplaceSel changes the text and notifies the parent. UserEdit instead takes a whole
 * new text, cuts it to the limit and reports it only if it differs. Positions are clamped when set
 * and again when read, as the text may have become shorter in between.
 */
#include "Platform/Windows/Controls/Edit.h"

#include <algorithm>
#include <utility>

#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/StockKeys.h"
#include "Platform/Windows/Desktop.h"

namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";

}  // namespace

struct CEdit::Data : ControlState {
    TextSelection selection;
    int limit = 0;
    int caretWidth = 0;
};

TextSelection TextSelection::Within(std::wstring_view text) const {
    const auto clamp = [length = Length(text)](int position) {
        // Negative positions mean the end. The two ends are not sorted, because the second is the
        // caret: in "abc", {9, 1} becomes {3, 1}.
        return position < 0 ? length : std::min(position, length);
    };
    return {clamp(start), clamp(end)};
}

TextSelection CEdit::GetSel() const {
    return State<Data>().selection.Within(GetWindowText());
}

void CEdit::SetSel(int start, int end) {
    State<Data>().selection = TextSelection{start, end}.Within(GetWindowText());
}

// Checks neither the read-only style nor the limit; Type does that before calling it.
void CEdit::ReplaceSel(std::wstring_view text) {
    const TextSelection selection = GetSel();
    const int caret = selection.First() + Length(text);
    StoreWindowText(Left(GetWindowText(), selection.First()).append(text) + Mid(GetWindowText(), selection.Last()));
    SetSel(caret, caret);
    NotifyParent(EN_CHANGE);
}

void CEdit::SetReadOnly(bool readOnly) {
    ModifyStyle(ES_READONLY, readOnly ? UINT{ES_READONLY} : 0);
}

void CEdit::SetLimitText(int limit) {
    State<Data>().limit = std::max(limit, 0);
}

int CEdit::GetLimitText() const {
    return State<Data>().limit;
}

void CEdit::SetCaretWidth(int width) {
    if (std::exchange(State<Data>().caretWidth, std::max(width, 0)) != std::max(width, 0)) Invalidate();
}

int CEdit::GetCaretWidth() const {
    return State<Data>().caretWidth;
}

void CEdit::Copy() const {
    const TextSelection selection = GetSel();
    // With nothing selected, the clipboard keeps what it holds.
    if (selection.start == selection.end || HasStyle(ES_PASSWORD)) return;
    os::WriteClipboard({Mid(GetWindowText(), selection.First(), selection.Last() - selection.First()), std::nullopt});
}

void CEdit::Cut() {
    Copy();
    // In a read-only box Type does nothing, so cutting there amounts to copying.
    if (GetSel().start != GetSel().end) Type({});
}

void CEdit::Paste() {
    const auto text = os::ReadClipboard().text;
    // A single-line box takes the text up to its first CR or LF.
    if (text) Type(HasStyle(ES_MULTILINE) ? *text : text->substr(0, text->find_first_of(kLineEnd)));
}

void CEdit::UserEdit(std::wstring_view text, TextSelection selection) {
    if (GetLimitText() > 0) text = text.substr(0, GetLimitText());
    const bool changed = text != GetWindowText();
    StoreWindowText(text);
    SetSel(selection.start, selection.end);
    if (changed) NotifyParent(EN_CHANGE);
}

bool CEdit::ScriptSet(std::wstring_view text) {
    if (IsReadOnly() || (HasStyle(ES_NUMBER) && !std::ranges::all_of(text, IsDigit))) return false;
    // With everything selected, Type replaces the whole text under the same limit as typing.
    SetSel(0, -1);
    Type(HasStyle(ES_MULTILINE) ? Replace(text, L"\\n", kLineEnd) : std::wstring(text));
    return true;
}

void CEdit::OnSetText() {
    SetSel(0, 0);
    NotifyParent(EN_CHANGE);
}

void CEdit::OnSetFocus(CWnd*) {
    NotifyParent(EN_SETFOCUS);
}

void CEdit::OnKillFocus(CWnd*) {
    NotifyParent(EN_KILLFOCUS);
}

void CEdit::OnKeyDown(UINT key) {
    if (LeftToWidget(*this, WM_KEYDOWN, key)) return;
    if (IsKeyDown(VK_CONTROL)) return RunShortcut(key);
    const TextSelection selection = GetSel();
    // With Shift the start stays as the anchor and just the caret end moves; otherwise both ends
    // move and the selection collapses.
    const auto moveCaret = [&](int position) { SetSel(IsKeyDown(VK_SHIFT) ? selection.start : position, position); };
    switch (key) {
        case VK_BACK: return Erase(-1);
        case VK_DELETE: return Erase(1);
        case VK_HOME: return moveCaret(0);
        case VK_END: return moveCaret(-1);
        // The lower bound matters: from position 0, -1 would send the caret to the end of the
        // text. A step too far right needs none, as SetSel cuts it back.
        case VK_LEFT: return moveCaret(std::max(selection.end - 1, 0));
        case VK_RIGHT: return moveCaret(selection.end + 1);
        default: return CWnd::OnKeyDown(key);
    }
}

void CEdit::OnChar(wchar_t character) {
    if (HasStyle(ES_NUMBER) && character >= L' ' && !IsDigit(character)) return;
    if (LeftToWidget(*this, WM_CHAR, character)) return;
    if (character == L'\r' && HasStyle(ES_MULTILINE)) return Type(kLineEnd);
    if (character >= L' ') Type({&character, 1});
}

// Replaces the selection as far as the user may.
void CEdit::Type(std::wstring_view text) {
    if (IsReadOnly()) return;
    // Counts the characters that stay. With a limit of 10, 8 characters and 3 of them selected, 5
    // stay and 5 may come in. The bound at 0 below is for a text already longer than the limit,
    // where a negative count would become a huge one in substr.
    const int kept = Length(GetWindowText()) - (GetSel().Last() - GetSel().First());
    ReplaceSel(GetLimitText() > 0 ? text.substr(0, std::max(GetLimitText() - kept, 0)) : text);
}

// Erases the selection, or else the character before (-1) or after (1) the caret.
void CEdit::Erase(int direction) {
    const int caret = GetSel().end;
    if (IsReadOnly()) return;
    if (GetSel().start == caret) {
        const bool atLineEnd = direction > 0 ? Mid(GetWindowText(), caret).starts_with(kLineEnd)
                                             : Left(GetWindowText(), caret).ends_with(kLineEnd);
        // Selects the neighbour to erase, taking CR LF as one. In "a\r\nb" with the caret at 3,
        // erasing backwards selects 3 to 1 and leaves "ab". At position 0 the bound keeps the
        // selection empty; -1 would select the whole text.
        SetSel(caret, std::max(caret + direction * (atLineEnd ? Length(kLineEnd) : 1), 0));
    }
    if (GetSel().start != GetSel().end) Type({});
}

void CEdit::RunShortcut(UINT key) {
    switch (key) {
        case 'A': return SetSel(0, -1);
        case 'C': return Copy();
        case 'X': return Cut();
        case 'V': return Paste();
        case VK_RETURN: return HasStyle(ES_MULTILINE) ? Type(kLineEnd) : void();
        default: return;
    }
}
