// For every caller that builds a LISP expression as text.
#pragma once

#include <string>
#include <string_view>

// The text as a LISP string, quotes included. Whatever it holds, it reads back as that one string, on one line.
std::wstring QuoteLispString(std::wstring_view text);
