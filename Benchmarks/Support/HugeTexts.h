// The contents of a multi-line text of many characters, for benchmarks.
#pragma once

#include <string>

// Words of five to eight letters, in paragraphs of about 800 characters.
inline std::wstring ParagraphsOfWords(size_t length) {
    std::wstring contents;
    contents.reserve(length + 8);
    for (size_t word = 0; contents.size() < length; ++word) {
        contents.append(5 + word % 4, static_cast<wchar_t>(L'а' + word % 32));
        contents += word % 100 == 99 ? L"\\P" : L" ";
    }
    return contents;
}
