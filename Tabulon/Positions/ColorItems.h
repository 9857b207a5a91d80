// The element colour table: which database element a colour, and perhaps a linetype, of the drawing stands for. An
// item is "3*DASHED#file#class#profile#steel": the colour index, "*" and a linetype when there is one, "#", and the
// element's key. The drawing keeps its own list; without one, the user's default list serves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

struct ElementKey {
    std::wstring file;
    std::wstring klass;
    std::wstring profile;
    std::wstring steel;
};

std::wstring MakeColorItemKey(const ElementKey& element);
// False when the text has fewer than three "#".
bool SplitColorItemKey(std::wstring_view key, ElementKey& element);
// Cuts the linetype off a colour part "3*DASHED" and returns it; trailing "*" are dropped.
std::wstring SplitAtStar(std::wstring& colorPart);

struct ColorItems {
    std::vector<std::wstring> items;
    bool useColors = false;
};
ColorItems LoadColorItems();
// The drawing's list and flag, and with `asDefault` the user's. Either way the open drawing uses the flag at once and
// builds its look-up maps anew from what was saved.
void SaveColorItems(const ColorItems& table, bool asDefault);

// The look-ups of the current drawing. EnsureDocColorTable fills them on first use; it is true when the table is in
// use and has items of either kind.
bool EnsureDocColorTable();
// -1, or empty, when the element has none.
int FindColorForElement(const ElementKey& element);
std::wstring FindColorItemName(const ElementKey& element);
// The key of the element that the colour index or linetype stands for; the linetype is looked at first.
std::wstring FindElementKeyForColor(int colorIndex, std::wstring_view linetype);

}  // namespace tabulon
