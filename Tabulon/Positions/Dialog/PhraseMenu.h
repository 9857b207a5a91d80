// The menu of a phrase list: the user's phrases, and in a sub-menu those kept in the drawing, each list with an entry
// that opens it for editing.
#pragma once

#include <string>
#include <vector>

#include "Platform/Windows/Menu.h"

namespace tabulon {

// The user's phrases get `base` + i and their "<Добавить строку>" `base` - 1; the drawing's get `base` + 200 + i and
// theirs `base` + 199.
CMenu ShowDictionaryMenu(int base, const std::vector<std::wstring>& userPhrases,
                         const std::vector<std::wstring>& drawingPhrases);

}  // namespace tabulon
