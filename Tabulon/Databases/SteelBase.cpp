/*
 * Reads the grade groups by a two-state scan of the file's lines and numbers the grades by their
 * place in it, for sorting.
 */
#include "Tabulon/Databases/SteelBase.h"

#include "Platform/Os/Path.h"
#include "Platform/Os/TextFile.h"

namespace tabulon {

std::vector<SteelGroup> LoadSteels(std::wstring_view folder) {
    std::vector<SteelGroup> groups;
    const auto lines = os::ReadLines(os::JoinPath(folder, kSteelBaseFile));
    if (!lines) return groups;
    bool inGroup = false;
    for (const std::wstring& line : *lines) {
        // Any line outside a group, a blank one too, becomes the title of a new group.
        if (!inGroup) {
            groups.push_back({line});
            inGroup = true;
        } else if (line == L"/") {
            inGroup = false;
        } else {
            groups.back().steels.push_back(line);
        }
    }
    return groups;
}

std::map<std::wstring, int> RankSteels(const std::vector<SteelGroup>& groups) {
    std::map<std::wstring, int> ranks;
    for (size_t group = 0; group < groups.size(); ++group) {
        const std::vector<std::wstring>& steels = groups[group].steels;
        for (size_t place = 0; place < steels.size(); ++place) {
            // The third grade of the second group gets 203; the groups' ranks stay apart while
            // none holds more than 100 grades.
            ranks.emplace(steels[place], static_cast<int>((group + 1) * 100 + place + 1));
        }
    }
    return ranks;
}

}  // namespace tabulon
