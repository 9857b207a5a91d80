// Texts as a file holds them. Since R2007 that is UTF-8, and before it the code page named in the header; in both,
// "\U+0416" stands for a character, "^J" for a control character (here the line feed) and "^ " for the caret itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dxf {

// Earlier saves wrote a text longer than a line of the format's description in several tags of the same code, every
// piece but the last ending in this mark (U+2060, the word joiner), and the reader joins such pieces again. A text
// that ends in the character itself is written with it escaped.
constexpr std::string_view kContinuationMark = "\xE2\x81\xA0";

// Texts that a file spelt in a way of its own ("^a", "^?", a lone "^", a raw tab, "\U+0416" where UTF-8 would do),
// with that spelling in UTF-8. Such a text comes back as the file had it for as long as nobody changes it.
using Spellings = std::unordered_map<std::wstring, std::string>;

enum class TextUse {
    kShown,  // "\U+0416" in it means the character, and may come back as that
    kData,   // must come back letter for letter
    // Names a record, or is the name by which others find it: letter for letter too, and in the spelling of the file
    // that is written wherever it stands, never in one that the file read had (an older version's "\U+041E" for "О",
    // say), for a reader finds a record only by the name spelt alike.
    kName,
};

struct TextDecoder {
    int codePage = 0;                // an unknown one counts as Windows-1251
    bool prefersUtf8 = true;         // the code page then serves only for texts that are not valid UTF-8
    Spellings* spellings = nullptr;  // where to note the texts that the writer would spell otherwise
    // Versions before R2007 write a character that their code page lacks as "\U+0416", which is then no spelling of
    // the file's own: a version of UTF-8 holds the character itself.
    bool escapesForCodePage = false;
    // In a file that is UTF-8, a text with a broken sequence is still UTF-8: each broken sequence becomes U+FFFD and
    // this is called with the line of the text (0 when it is not known). Otherwise the text is read in the code page.
    std::function<void(int line)> onBrokenUtf8;

    // A name's spelling is not noted, since names are written in the usual way.
    std::wstring decode(std::string_view value, int line = 0, TextUse use = TextUse::kData) const;

private:
    std::wstring toWide(std::string_view value, int line) const;
    void noteSpelling(std::wstring_view text, const std::wstring& plain) const;
};

// Whether a file is UTF-8, save for a few sequences that a program broke (cutting a text through a character, say).
// Text in a code page has few characters of several bytes and many broken sequences. A file whose version says it is
// UTF-8 is taken at its word unless its broken sequences are more than one and outnumber those characters; an older
// one needs four such characters for each broken sequence.
bool IsMostlyUtf8(std::string_view file, bool saysUtf8);

// For a file that names no code page: Windows-1251, unless most of its words with 8-bit letters could not be Russian
// in it, and so are Windows-1252 ("Größe", "ÄÜÖ", "Ø45").
int GuessCodePage(std::string_view file);

// Appends the text as UTF-8 with no raw control character.
void EncodeText(std::wstring_view text, TextUse use, std::string& out);
// The same for a part of it, so that a long text can be written without its whole encoded copy: the characters from
// `from` on, to `until` or just beyond where an escape that begins before reaches further. Returns where it stopped,
// where the next part begins; the parts put together are the whole text encoded.
size_t EncodeText(std::wstring_view text, size_t from, size_t until, TextUse use, std::string& out);

// How many bytes of an encoded text make up its first `characters` characters, without tearing an escape apart.
size_t EncodedPrefixSize(std::string_view encoded, size_t characters);

}  // namespace dxf
