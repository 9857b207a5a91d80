// The sections of a specification: each has a heading and a rule that says which positions fall into it; one is the
// default and takes what no rule catches. A managed specification keeps them as two texts:
//
//     "101#Сборочные единицы|1~20$Материалы|М*,0*$Материалы"      the sections, the last item naming the default
//     "111111000$111000000"                                        per section, the columns its rows show
//
// The flags before "#" are underline, an empty row between sections and centring.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Characters that no name or numbers text may hold: they separate the texts, which the definition then embeds.
inline constexpr std::wstring_view kRazdelForbiddenChars = L"|$#;";
// Stands in both texts when the rows could not be written as texts.
inline constexpr std::wstring_view kRazdelError = L"*ERROR*";

struct RazdelRecord {
    std::wstring name;     // the heading, "/" between its lines
    std::wstring numbers;  // as entered: "1,2,5~9,МН-*"
    std::wstring columns;  // the column flags of its rows; empty when not set
    bool isDefault = false;
    bool underline = false;
    bool emptyRow = false;
    bool centre = false;

    // Filled only when the text is parsed for use.
    std::vector<std::wstring> patterns;  // items with "*", and ranges that do not read as two numbers
    std::vector<std::wstring> exactNumbers;
    std::vector<int> rangeFrom;
    std::vector<int> rangeTo;  // beside rangeFrom
    std::vector<std::wstring> nameLines;
};

// In the order of the text, which is the order in which the rules are tried.
using RazdelArray = std::vector<RazdelRecord>;

// Appends the sections of the text to the array, which is not cleared. A text that breaks the format is read as far as
// it goes.
void ParseRazdelText(std::wstring_view sections, std::wstring_view columns, RazdelArray& target, bool parseNumbers);
// Gives the records their columns, entry by entry.
void ParseRazdelColumns(std::wstring_view columns, RazdelArray& target);

// "*text*" finds the text anywhere in the position, "МН-*" wants the position to begin with "МН-".
bool MatchRazdelPattern(std::wstring_view position, std::wstring_view pattern);
// The index of the section that takes the position, -1 when none. Exact numbers of all sections come before any
// pattern or range; a trailing "*" of the standard does not count.
int FindRazdel(const RazdelArray& sections, std::wstring_view position, std::wstring_view gost);

}  // namespace tabulon
