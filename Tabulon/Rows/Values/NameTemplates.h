// Texts composed from the other fields of a row by a template: the name of a database element, and the attributes of
// the user's row blocks whose tags begin with "$". A template is split at "$"; an item that is a token such as
// "[ДЛИНА]" (in any case, blanks around it allowed) stands for a field, any other item is copied as it stands.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {

// What the template writes before and after the name. The suffix is this marker when nothing follows the name.
inline constexpr std::wstring_view kNameEndMarker = L"$$$END$$$";

struct NameAffixes {
    std::wstring prefix;  // both stay as given when the template has no "[НАИМЕНОВАНИЕ]"
    std::wstring suffix;
};

std::wstring ExpandNameTemplate(std::wstring_view nameTemplate, const RowFields& row, NameAffixes* affixes = nullptr);
// The name of the row: for an item, a mesh or a typed row its name and the bracket part of its number, for a database
// element the expansion of its template.
std::wstring ComposeRowName(const RowFields& row, NameAffixes* affixes = nullptr);
// The length is part of the name.
bool NameHasLengthField(const RowFields& row);

// Counted in running metres ("м. п.").
bool IsRunningMetre(const RowFields& row);
// Counted by a length or an area.
bool IsLengthRow(const RowFields& row);

// The templates of "calcatt.ini", by upper-case key: a tag, or a tag followed by "-L" (running metres) or "-K"
// (pieces). One map for the module; loading adds and replaces, but never removes.
using CalcAttTemplates = std::map<std::wstring, std::wstring>;
extern CalcAttTemplates gCalcAttTemplates;

// "calcatt.ini" beside the module.
std::wstring CalcAttFilePath();
// An empty line ends the file. Nothing changes when it cannot be read.
void LoadCalcAtt(CalcAttTemplates& templates = gCalcAttTemplates, std::wstring_view path = {});
// The text of a "$" attribute of the row; empty when no template applies.
std::wstring GetCalcAttText(std::wstring_view tag, const RowFields& row,
                            const CalcAttTemplates& templates = gCalcAttTemplates);

}  // namespace tabulon
