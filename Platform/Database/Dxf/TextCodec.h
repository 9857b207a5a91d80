// Texts as a file holds them. Since R2007 that is UTF-8, and before it the code page named in the header; in both,
// "\U+0416" stands for a character, "^J" for a control character (here the line feed) and "^ " for the caret itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace dxf {

// A text too long for one tag goes on in further tags of the same code; every piece but the last ends in this mark
// (U+2060, the word joiner), which other programs keep and do not show.
constexpr std::string_view kContinuationMark = "\xE2\x81\xA0";

class TextDecoder {
public:
    // Decodes UTF-8 alone.
    TextDecoder();
    // `codePage` is the value of $DWGCODEPAGE, such as "ANSI_1251"; an unknown one counts as Windows-1251.
    TextDecoder(std::string_view codePage, bool preferUtf8);

    std::wstring decode(std::string_view value) const;

private:
    std::wstring fromCodePage(std::string_view value) const;

    std::shared_ptr<void> m_converter;
    bool m_preferUtf8;
};

bool IsValidUtf8(std::string_view bytes);

enum class TextUse {
    kShown,  // "\U+0416" in it means the character, and may come back as that
    kData,   // must come back letter for letter
};

// Appends the text as UTF-8 with no raw control character.
void EncodeText(std::wstring_view text, TextUse use, std::string& out);

// How many bytes of an encoded text make up its first `characters` characters, without tearing an escape apart.
size_t EncodedPrefixSize(std::string_view encoded, size_t characters);

}  // namespace dxf
