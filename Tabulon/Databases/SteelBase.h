// The steel base "СТАЛИ.txt", which lies beside the material bases: groups of steel grades, each a title line, one
// grade per line and a closing "/". The grade dialog shows it and the take-off sheets put their grades in its order;
// both read it here, so that they see the same grades. Lines are taken whole and as they stand, blanks included.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

inline constexpr std::wstring_view kSteelBaseFile = L"СТАЛИ.txt";

struct SteelGroup {
    std::wstring name;
    std::vector<std::wstring> steels{};
};

// In file order; nothing when the folder holds no steel base.
std::vector<SteelGroup> LoadSteels(std::wstring_view folder);

// The rank of every grade: 100 x the number of its group + its place in the group, both counted from 1. A grade
// listed twice keeps its first rank.
std::map<std::wstring, int> RankSteels(const std::vector<SteelGroup>& groups);

}  // namespace tabulon
