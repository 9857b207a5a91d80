#include "Host/Workbench/CommandPanel.h"

#include "Platform/Editor/Selection.h"
#include "Platform/Editor/UserInput.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Graphics/Font.h"

namespace {

constexpr int kInputHeight = 26;
constexpr int kGap = 4;
constexpr int kShortestInput = 160;
constexpr size_t kKeptCharacters = 20'000;

// A blank ends an answer, as Enter does, except in a text and in LISP.
bool BlankSubmits(std::wstring_view typed) {
    const bool isLisp = typed.starts_with(L'(') || CurrentPrompt().starts_with(L'(');
    return CurrentlyExpectedInput() != ExpectedInput::kText && !isLisp;
}

}  // namespace

void CommandPanel::OnCreate() {
    history_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, {}, this, 1);
    prompt_.Create(WS_CHILD | WS_VISIBLE | SS_NOPREFIX, {}, this, 2);
    input_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {}, this, 3);
}

void CommandPanel::Arrange() {
    const CSize size = GetClientRect().Size();
    const int top = size.cy - kInputHeight;
    const int promptEnd =
        std::min(GetFont().TextExtent(prompt_.GetWindowText()).cx + 2 * kGap, size.cx - kShortestInput);
    history_.MoveWindow({0, 0, size.cx, top - 1});
    prompt_.MoveWindow({kGap, top, promptEnd, size.cy});
    input_.MoveWindow({promptEnd, top, size.cx, size.cy});
}

void CommandPanel::OnTextPrinted(std::wstring_view text) {
    printed_ += text;
    if (printed_.size() > 2 * kKeptCharacters) printed_.erase(0, printed_.size() - kKeptCharacters);
    hasNewText_ = true;
}

void CommandPanel::Update() {
    if (std::exchange(hasNewText_, false)) {
        history_.SetWindowText(Replace(Trim(printed_, L"\n"), L"\n", L"\r\n"));
        history_.SetSel(-1, -1);
    }
    if (const std::wstring prompt = Replace(CurrentPrompt(), L"\n", L" "); prompt != prompt_.GetWindowText()) {
        prompt_.SetWindowText(prompt);
        Arrange();
    }
}

bool CommandPanel::PreTranslateMessage(const MSG& message) {
    if (message.hwnd == history_.GetSafeHwnd() && message.message == WM_CHAR) {
        input_.SetFocus();
        input_.ReplaceSel(std::wstring(1, static_cast<wchar_t>(message.wParam)));
        return true;
    }
    return message.message == WM_KEYDOWN && OnInputKey(static_cast<UINT>(message.wParam));
}

bool CommandPanel::OnInputKey(UINT key) {
    const std::wstring& text = input_.GetWindowText();
    if (key == VK_RETURN || (key == VK_SPACE && BlankSubmits(text))) {
        Submit();
    } else if (key == VK_ESCAPE) {
        ShowInput(L"");
        PressEscape();
    } else if (key == VK_UP || key == VK_DOWN) {
        Recall(key == VK_UP ? 1 : -1);
    } else if (key == VK_DELETE && text.empty() && CurrentlyExpectedInput() == ExpectedInput::kCommand) {
        if (!gcedSSGetFirst().empty()) TypeLine(L"_ERASE");
    } else {
        return false;
    }
    return true;
}

// Enter alone repeats the last command.
void CommandPanel::Submit() {
    const std::wstring text = input_.GetWindowText();
    if (!text.empty() && (typed_.empty() || typed_.back() != text)) typed_.push_back(text);
    recalled_ = 0;
    ShowInput(L"");
    TypeLine(text.empty() && CurrentlyExpectedInput() == ExpectedInput::kCommand ? LastTypedCommand() : text);
}

void CommandPanel::Recall(int step) {
    recalled_ = std::clamp<int>(recalled_ + step, 0, static_cast<int>(typed_.size()));
    ShowInput(recalled_ == 0 ? L"" : typed_[typed_.size() - recalled_]);
}

void CommandPanel::ShowInput(std::wstring_view text) {
    input_.SetWindowText(text);
    input_.SetSel(-1, -1);
}
