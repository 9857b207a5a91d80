/*
 * Loads and saves the colour table and answers look-ups between element keys and colours or
 * linetypes. A list goes from the drawing, or from the user's default, through LoadColorItems into
 * two maps of the document data, which EnsureDocColorTable fills. The Find functions read those
 * maps without loading them, so EnsureDocColorTable has to run first. Saving empties the maps, and
 * the next EnsureDocColorTable builds them again.
 */
#include "Tabulon/Positions/ColorItems.h"

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/DocData.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kDrawingItemsKey = L"DictColorItems";
constexpr std::wstring_view kSection = L"ColorItems";
constexpr std::wstring_view kUseKey = L"bUseColors";

// The maps are ordered by colour or linetype, so a search by element has to walk the values. Case
// is ignored, and of several entries for one element the first in map order wins.
template <class Map>
auto FindByKey(const Map& map, const ElementKey& element) {
    const std::wstring key = MakeColorItemKey(element);
    for (auto it = map.begin(); it != map.end(); ++it)
        if (EqualsNoCase(it->second, key)) return it;
    return map.end();
}

}  // namespace

std::wstring MakeColorItemKey(const ElementKey& element) {
    return element.file + L"#" + element.klass + L"#" + element.profile + L"#" + element.steel;
}

bool SplitColorItemKey(std::wstring_view key, ElementKey& element) {
    const int first = Find(key, L'#');
    // A search that fails leaves the later ones at -1, so the function returns before element is
    // touched. A fourth "#" is not looked for and stays in the steel text.
    const int second = first < 0 ? -1 : Find(key, L'#', first + 1);
    const int third = second < 0 ? -1 : Find(key, L'#', second + 1);
    if (third < 0) return false;
    element.file = std::wstring(key.substr(0, first));
    element.klass = std::wstring(key.substr(first + 1, second - first - 1));
    element.profile = std::wstring(key.substr(second + 1, third - second - 1));
    element.steel = std::wstring(key.substr(third + 1));
    return true;
}

std::wstring SplitAtStar(std::wstring& colorPart) {
    // "3*" becomes "3" without a linetype, "3*DASHED" splits into "3" and "DASHED", and "*DASHED"
    // leaves an empty colour.
    colorPart = TrimRight(colorPart, L"*");
    const int star = Find(colorPart, L'*');
    if (star < 0) return {};
    std::wstring linetype = colorPart.substr(star + 1);
    colorPart.resize(star);
    return linetype;
}

ColorItems LoadColorItems() {
    ColorItems table;
    table.items = CDrawEntity::LoadStringListSetting(kDrawingItemsKey);
    table.useColors = CDrawEntity::GetSettingInt(kSection, kUseKey, 0) != 0;
    // A list of the drawing that is there but empty counts as none.
    if (table.items.empty()) table.items = CDrawEntity::LoadStringList(kSection, L"Item", kSection, L"nItems");
    return table;
}

void SaveColorItems(const ColorItems& table, bool asDefault) {
    CDocData& data = DocData();
    data.useColors = table.useColors;
    // Both maps have to go, since EnsureDocColorTable loads only when both are empty.
    data.elementKeyByColor.clear();
    data.elementKeyByColorText.clear();
    CDrawEntity::SetSettingInt(kSection, kUseKey, table.useColors, asDefault);
    if (asDefault)
        CDrawEntity::SaveStringList(table.items, kSection, L"Item", kSection, L"nItems");
    else
        CDrawEntity::SaveStringListSetting(table.items, kDrawingItemsKey);
}

bool EnsureDocColorTable() {
    CDocData& data = DocData();
    if (data.elementKeyByColor.empty() && data.elementKeyByColorText.empty()) {
        const ColorItems table = LoadColorItems();
        data.useColors = table.useColors;
        if (!table.useColors) return false;
        for (const std::wstring& item : table.items) {
            if (Find(item, L'#') < 0) continue;
            std::wstring color = Before(item, L"#");
            const std::wstring key = After(item, L"#");
            const std::wstring linetype = SplitAtStar(color);
            // "3*DASHED#..." enters both maps, so colour 3 finds the element under other linetypes
            // too. A later item with the same colour or linetype replaces the earlier one.
            if (!color.empty()) data.elementKeyByColor[ToInt(color)] = key;
            if (!linetype.empty()) data.elementKeyByColorText[linetype] = key;
        }
    }
    // A table of linetypes alone is as usable as one of colours.
    const bool hasItems = !data.elementKeyByColor.empty() || !data.elementKeyByColorText.empty();
    return hasItems && data.useColors;
}

int FindColorForElement(const ElementKey& element) {
    const auto& map = DocData().elementKeyByColor;
    const auto found = FindByKey(map, element);
    return found == map.end() ? -1 : found->first;
}

std::wstring FindColorItemName(const ElementKey& element) {
    const auto& map = DocData().elementKeyByColorText;
    const auto found = FindByKey(map, element);
    return found == map.end() ? std::wstring() : found->first;
}

std::wstring FindElementKeyForColor(int colorIndex, std::wstring_view linetype) {
    const CDocData& data = DocData();
    // An empty or unknown linetype falls through to the colour.
    if (const auto found = data.elementKeyByColorText.find(std::wstring(linetype));
        !linetype.empty() && found != data.elementKeyByColorText.end())
        return found->second;
    const auto found = data.elementKeyByColor.find(colorIndex);
    return found == data.elementKeyByColor.end() ? std::wstring() : found->second;
}

}  // namespace tabulon
