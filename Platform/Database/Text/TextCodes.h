// The control codes of single-line text: %%u, %%o and %%k switch a line under, over or through the text; %%c, %%d, %%p,
// %%%, %%nnn and \U+XXXX stand for one character each.
#pragma once

#include <string>
#include <string_view>

enum TextRule { kUnderline = 1, kOverline = 2, kStrikeThrough = 4 };

struct TextToken {
    wchar_t character = 0;  // 0 when the token switches a rule
    int switchedRule = 0;
};

// Takes one character or code off the front of a text that is not empty. With `raw` only \U+XXXX, which is a way of
// writing a character rather than a code, is decoded.
TextToken TakeTextToken(std::wstring_view& text, bool raw = false);

// The characters a single-line text shows: codes replaced by their symbols, rule switches dropped.
std::wstring ShownText(std::wstring_view text);

// The single-line text that shows these characters with these rules (TextRule bits).
std::wstring CodedText(std::wstring_view shown, int rules);
// The same without a copy where the characters need no codes: either `shown` itself or what was written to `buffer`.
std::wstring_view CodedText(std::wstring_view shown, int rules, std::wstring& buffer);
