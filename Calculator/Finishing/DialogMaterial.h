// The finishing materials and the room types of a drawing: two lists of names in its dictionaries. Rooms refer to
// their entries by id.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CWnd;

namespace calculator {

inline constexpr std::wstring_view kMaterialDict = L"QUORIN_MATERIAL";
inline constexpr std::wstring_view kRoomTypeDict = L"QUORIN_TYPE_ROOM";
inline const std::wstring kNoEntryId = L"0";

struct NamedEntry {
    std::wstring name;
    std::wstring id;
};

// Sorted by name.
std::vector<NamedEntry> ReadNameDictionary(std::wstring_view dictionary);
std::optional<std::wstring> FindName(std::wstring_view dictionary, std::wstring_view id);

// Lets the user edit the list and choose from it. Gives the id; nothing when he cancels.
std::optional<std::wstring> ChooseEntry(CWnd& parent, std::wstring_view dictionary, const std::wstring& currentId);

}  // namespace calculator
