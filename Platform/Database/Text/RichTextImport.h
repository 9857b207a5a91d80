// Reads Rich Text Format, as word processors put it on the clipboard, into the codes of multi-line text: typeface
// with bold and italic, underline, strike-through, colour and size per run, and paragraphs. Pictures, tables, fields'
// instructions and the like are left out; their visible text stays.
#pragma once

#include <string>
#include <string_view>

// Sizes become factors of the size of the first text ("\H1.5x;"); black, the default colour of a page, becomes the
// colour of the entity. Not Rich Text (no "{\rtf" at the start) gives an empty text.
std::wstring MTextFromRichText(std::string_view rtf);

// Whether the data begins as Rich Text does, in any case.
bool IsRichText(std::string_view data);
