// Name patterns. Letter case never matters.
#pragma once

#include <string_view>

// A file mask: "*" and "?"; "*.*" also matches names without a point.
bool MatchesMask(std::wstring_view name, std::wstring_view mask);

// A drawing-name pattern: "*", "?", "#" (digit), "@" (letter), "." (neither), "[a-c]", "[~a-c]", "`" (the next
// character as it is), "," between alternatives and a leading "~" that negates an alternative.
bool MatchesPattern(std::wstring_view text, std::wstring_view pattern);
