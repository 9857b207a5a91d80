// A text that the copies of its object share until one of them is given another. Undo copies an object before each
// change and a copy starts as the original's twin, so a multi-line text of millions of letters would otherwise cost its
// whole length at every move of it, and again for each step kept for undo.
#pragma once

#include <memory>
#include <string>

class SharedText {
public:
    SharedText() = default;
    SharedText(std::wstring text) : text_(std::make_shared<const std::wstring>(std::move(text))) {}
    SharedText(const wchar_t* text) : SharedText(std::wstring(text)) {}

    const std::wstring& get() const {
        static const std::wstring kEmpty;
        return text_ ? *text_ : kEmpty;
    }

    // A token that tells later whether a text is still this very one: a text given anew never is, even if it is equal.
    // It does not keep the characters.
    using Token = std::weak_ptr<const std::wstring>;
    Token token() const { return text_; }
    bool is(const Token& token) const { return !token.owner_before(text_) && !text_.owner_before(token); }

private:
    std::shared_ptr<const std::wstring> text_;
};
