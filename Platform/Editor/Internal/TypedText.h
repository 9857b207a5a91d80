// Reading what is typed on the command line: words, LISP expressions, points and keywords.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Geometry/Point.h"

namespace editor {

enum class TextMode {
    kToken,  // up to a blank, or a whole LISP expression
    kWord,   // up to a blank
    kLine,
};

// Removes the first answer from the text, with the blank or line end that ends it, and returns it.
std::wstring TakeAnswer(std::wstring& text, TextMode mode);

bool IsLisp(std::wstring_view text);

// The length of the parenthesised expression that the text begins with; nothing while it is not closed.
std::optional<size_t> LispExpressionLength(std::wstring_view text);

// "x,y", "x,y,z" or "distance<degrees"; after "@", relative to `last`.
std::optional<GcGePoint3d> ParsePoint(std::wstring_view text, const GcGePoint3d& last);

struct KeywordMatch {
    int index;  // from 0
    std::wstring name;
};

// The list has the form of PromptOptions::keywords.
std::optional<KeywordMatch> MatchKeyword(std::wstring_view text, std::wstring_view keywordList);

}  // namespace editor
