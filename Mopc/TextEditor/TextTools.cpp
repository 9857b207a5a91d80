/*
 * Converts, renumbers and searches the editor's text. Nothing is kept between calls; Renumber()
 * hands its running number back through a reference. Rich Text is read by a temporary multi-line
 * text that is never added to a drawing.
 */
#include "Mopc/TextEditor/TextTools.h"

#include <cwctype>

#include "Platform/Database/Entities/MText.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace mopc {
namespace {

// À (192) becomes \U+00C0 and Ω (937) becomes \U+03A9, while à (224) and Я (1071) stay.
bool IsShownAsItIs(wchar_t c) {
    return c < 176 || c == L'°' || c == L'»' || (c >= 224 && c <= 255) || (c >= 1024 && c <= 1280) ||
           (c >= 8192 && c <= 9072);
}

// An index outside the text counts as no word character. Search::Find() relies on this at the
// start of a text, where `at - 1` wraps round to SIZE_MAX. Letters are told by having two cases,
// so an underscore ends a word.
bool IsWordCharacter(std::wstring_view text, size_t index) {
    if (index >= text.size()) return false;
    const std::wstring character(1, text[index]);
    return std::iswdigit(text[index]) || ToUpper(character) != ToLower(character);
}

// "\H2.5;" and "\H0.7x;" go, "\\H" stays.
std::wstring WithoutHeights(std::wstring_view codes) {
    std::wstring kept;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == L'\\' && i + 1 < codes.size() && codes[i + 1] == L'H') {
            // Stops on the semicolon, which the loop then steps over. Without one, the rest of the
            // text is dropped.
            i = std::min(codes.find(L';', i), codes.size() - 1);
            continue;
        }
        kept += codes[i];
        // An escaped pair is taken as one, so the H in "\\H" is plain text.
        if (codes[i] == L'\\' && i + 1 < codes.size()) kept += codes[++i];
    }
    return kept;
}

}  // namespace

std::wstring PastedRichText(std::string_view rtf) {
    GcDbMText imported;
    if (!imported.setContentsRTF(rtf)) return {};
    return Replace(WithoutHeights(imported.contents()), L"\\P", L"\r\n");
}

std::wstring ConvertForDisplay(std::wstring_view text) {
    std::wstring shown;
    for (const wchar_t c : text)
        shown += IsShownAsItIs(c) ? std::wstring(1, c) : Format(L"\\U+%04X", static_cast<int>(c));
    return shown;
}

std::wstring Renumber(std::wstring_view text, int step, int& lastNumber) {
    constexpr size_t kMostDigits = 9;
    std::vector<std::wstring> lines = Split(text, L'\n');
    for (std::wstring& line : lines) {
        const size_t digits = std::min(line.find_first_not_of(L"0123456789"), line.size());
        // Nine digits fit an int, so the conversion can't overflow; longer numbers are cut here
        // and passed over below. With step 1, "3. A" and "B" become "4. A" and "5. B".
        const int number = (digits > 0 ? ToInt(line.substr(0, std::min(digits, kMostDigits))) : lastNumber) + step;
        // With step -1 the line "1. A" would get 0, so it stays, and lastNumber does not move.
        if (line.empty() || digits > kMostDigits || number <= 0) continue;
        line.replace(0, digits, std::to_wstring(number) + (digits > 0 ? L"" : L". "));
        lastNumber = number;
    }
    return Join(lines, L"\n");
}

std::optional<size_t> Search::Find(std::wstring_view within, size_t from) const {
    const auto isHit = [&](size_t at) {
        const std::wstring_view part = within.substr(at, text.size());
        return (matchCase ? part == text : EqualsNoCase(part, text)) &&
               !(wholeWord && (IsWordCharacter(within, at - 1) || IsWordCharacter(within, at + text.size())));
    };
    // Also keeps the backward loop finite, as `end >= 0` holds for any size_t.
    if (text.empty()) return {};
    if (down) {
        for (size_t at = from; at + text.size() <= within.size(); ++at)
            if (isHit(at)) return at;
    } else {
        // In "a cat, cat" a search for "cat" back from 9 finds 2, because the hit at 7 ends at 10.
        for (size_t end = std::min(from, within.size()); end >= text.size(); --end)
            if (isHit(end - text.size())) return end - text.size();
    }
    return {};
}

}  // namespace mopc
