// What the text editor does to a text that needs neither a window nor a drawing.
#pragma once

#include <optional>
#include <string>

namespace mopc {

// Writes rare characters as "\U+XXXX", which any font of the editor can show.
std::wstring ConvertForDisplay(std::wstring_view text);

// Rich Text from another program as the codes of multi-line text, without its sizes, paragraphs ending with CR LF.
std::wstring PastedRichText(std::string_view rtf);

// Adds `step` to the number that each line begins with. A line without one goes on from `lastNumber`.
std::wstring Renumber(std::wstring_view lines, int step, int& lastNumber);

struct Search {
    std::wstring text;
    std::wstring replacement;
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;

    // Where the nearest hit begins: at or after `from`, or else so that it ends there at the latest.
    std::optional<size_t> Find(std::wstring_view within, size_t from) const;
};

}  // namespace mopc
