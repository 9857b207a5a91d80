/*
 * Reads the section texts of a specification into records and finds the section that takes a
 * position. ParseRazdelText cuts the text into records, optionally sorts their numbers into exact
 * numbers, patterns and ranges, and then hands out the columns. FindRazdel works on those sorted
 * lists alone, so it finds nothing in records parsed without parseNumbers.
 */
#include "Tabulon/Assembly/Razdel.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

struct Flags {
    bool underline = false;
    bool emptyRow = false;
    bool centre = false;
};

Flags ReadFlags(std::wstring_view prefix) {
    // A prefix shorter than three characters leaves the remaining flags off.
    const auto on = [&](size_t index) { return index < prefix.size() && prefix[index] == L'1'; };
    return {on(0), on(1), on(2)};
}

// A range is two whole numbers, neither of them 0, joined by "~"; anything else with a "~" stays a pattern.
void ParseNumbers(RazdelRecord& section) {
    for (const std::wstring& item : SystemUtil::SplitText(section.numbers, L',')) {
        const size_t tilde = item.find(L'~');
        // Tested before the "~", so an item holding both signs is a pattern. "1,5~9,М*" gives the
        // exact number "1", the range 5 to 9 and the pattern "М*".
        if (Contains(item, L"*")) {
            section.patterns.push_back(item);
        } else if (tilde == std::wstring::npos) {
            section.exactNumbers.push_back(item);
        } else {
            const int from = ToInt(std::wstring_view(item).substr(0, tilde));
            const int to = ToInt(std::wstring_view(item).substr(tilde + 1));
            if (tilde + 1 < item.size() && from != 0 && to != 0) {
                section.rangeFrom.push_back(from);
                section.rangeTo.push_back(to);
            } else {
                section.patterns.push_back(item);
            }
        }
    }
    section.nameLines = SystemUtil::SplitText(section.name, L'/');
}

}  // namespace

void ParseRazdelText(std::wstring_view sections, std::wstring_view columns, RazdelArray& target, bool parseNumbers) {
    Flags flags;
    if (const size_t hash = sections.find(L'#'); hash != std::wstring_view::npos) {
        flags = ReadFlags(sections.substr(0, hash));
        sections.remove_prefix(hash + 1);
    }
    const std::vector<std::wstring> items = SystemUtil::SplitText(sections, L'$');
    if (items.empty()) return;
    const std::wstring& defaultName = items.back();
    // The last item is the name of the default section, not a section, so the loop stops before
    // it.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        const size_t bar = items[i].find(L'|');
        if (bar == std::wstring::npos) continue;
        RazdelRecord section{.name = items[i].substr(0, bar), .numbers = items[i].substr(bar + 1)};
        section.isDefault = section.name == defaultName;
        section.underline = flags.underline;
        section.emptyRow = flags.emptyRow;
        section.centre = flags.centre;
        if (parseNumbers) ParseNumbers(section);
        target.push_back(std::move(section));
    }
    ParseRazdelColumns(columns, target);
}

void ParseRazdelColumns(std::wstring_view columns, RazdelArray& target) {
    const std::vector<std::wstring> entries = SystemUtil::SplitText(columns, L'$');
    // Paired by index from the front of the array; a record beyond the last entry keeps the
    // columns it had.
    for (size_t i = 0; i < entries.size() && i < target.size(); ++i) target[i].columns = entries[i];
}

bool MatchRazdelPattern(std::wstring_view position, std::wstring_view pattern) {
    // front() and back() need at least one character, and size() - 1 would wrap round.
    if (pattern.empty()) return false;
    if (pattern.front() == L'*' && pattern.back() == L'*') {
        // A lone "*" is its own front and back; like "**" it has nothing inside and takes any
        // position.
        const std::wstring_view inner = pattern.size() > 1 ? pattern.substr(1, pattern.size() - 2) : L"";
        return inner.empty() || Contains(position, inner);
    }
    return position.starts_with(pattern.substr(0, pattern.size() - 1));
}

int FindRazdel(const RazdelArray& sections, std::wstring_view position, std::wstring_view gost) {
    const std::wstring standard = TrimRight(gost, L"*");
    for (size_t i = 0; i < sections.size(); ++i) {
        for (const std::wstring& exact : sections[i].exactNumbers) {
            // Without the test for an empty standard, a position without one would match an empty
            // exact number.
            if (position == exact || (!standard.empty() && standard == exact)) return static_cast<int>(i);
        }
    }
    // Here the first section in order wins, and within a section its patterns go before its
    // ranges. Both ends of a range belong to it.
    for (size_t i = 0; i < sections.size(); ++i) {
        const RazdelRecord& section = sections[i];
        for (const std::wstring& pattern : section.patterns) {
            if (MatchRazdelPattern(position, pattern)) return static_cast<int>(i);
        }
        if (section.rangeFrom.empty()) continue;
        const int number = ToInt(position);
        for (size_t r = 0; r < section.rangeFrom.size(); ++r) {
            if (section.rangeFrom[r] <= number && number <= section.rangeTo[r]) return static_cast<int>(i);
        }
    }
    // The default section is not chosen here; the caller has to look for isDefault.
    return -1;
}

}  // namespace tabulon
