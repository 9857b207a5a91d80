// The bracket notation of names and column templates: "[...]" holds the local name or the column title, what stands
// before a "$" does not count, and "{" begins a part that is cut off. "Каркас плоский [КР-1]" has two names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

bool HasBracketName(std::wstring_view text);
// The whole text when it has no brackets.
std::wstring GetBracketName(std::wstring_view text);
std::wstring GetBracketNameNoBrace(std::wstring_view text);
std::wstring GetNameBeforeBracket(std::wstring_view text);
// The name before the bracket of a text that has a bracket name, when that name is neither empty nor a number
// (CheckNumberText): "Кол. [К1]" has "Кол. ", "1,5[К1]" and "[К1]" have none.
std::optional<std::wstring> GetTitleBeforeBracket(std::wstring_view text);
// The name before the bracket unless that is a number; else the last word.
std::wstring GetColumnTitle(std::wstring_view text);

}  // namespace tabulon
