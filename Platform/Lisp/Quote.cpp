/*
 * Escapes a text one character at a time into the form that the reader's readEscape undoes.
 */
#include "Platform/Lisp/Quote.h"

#include "Platform/Os/Format.h"

std::wstring QuoteLispString(std::wstring_view text) {
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        switch (c) {
            case L'"': quoted += L"\\\""; break;
            case L'\\': quoted += L"\\\\"; break;
            case L'\n': quoted += L"\\n"; break;
            case L'\r': quoted += L"\\r"; break;
            case L'\t': quoted += L"\\t"; break;
            // Three octal digits, padded with zeros, keep a digit that follows from being read as
            // part of the code: character 1 before "7" gives \0017.
            default: quoted += c < L' ' ? Format(L"\\%03o", static_cast<int>(c)) : std::wstring(1, c);
        }
    }
    return quoted + L'"';
}
