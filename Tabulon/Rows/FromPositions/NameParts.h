// The part of a drawn row's name that the user typed. A database element writes its name through the template of its
// class ("[НАИМЕНОВАНИЕ] $[№ПРОФИЛЯ]$ L=$[ДЛИНА]"); when such a row is loaded again, only what the template left
// variable goes back into the name field, so that writing it again does not repeat the rest.
#pragma once

#include <string>
#include <string_view>

#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {

// Where a piece of a template stands in the text, from `from` on; `after` gives the place just past it. A
// placeholder ("[№ПРОФИЛЯ]", "[НАИМЕНОВАНИЕ]", "[ДЛИНА]", "[ОБОЗНАЧЕНИЕ]", "[ГОСТ]") is looked for as the row's
// value. npos when it is not there.
size_t FindTemplatePart(std::wstring_view piece, std::wstring_view text, size_t from, bool after, const RowFields& row);

struct NameSplit {
    bool whole = false;  // the stored name is the composed one: the name field is the typed part already
    std::wstring part;   // otherwise what stands between the template's pieces; empty when they are not found
};
// The stored name against the name the row's fields compose.
NameSplit SplitNameByTemplate(const RowFields& row, std::wstring_view storedName);

}  // namespace tabulon
