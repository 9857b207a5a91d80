/*
 * Fills the drop-down lists for colours and lineweights and translates between stored values and
 * the names shown. Each item carries its value as data, and selection goes by that value: a
 * missing one is added first, so the lists grow with the values they meet. In the colour list the
 * last item stands for no colour but opens the colour dialog, and the others are inserted before
 * it.
 */
#include "Platform/Editor/Controls/PropertyCombos.h"

#include <limits>

#include "Platform/Database/Color.h"
#include "Platform/Editor/Controls/ColorDialog.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace {

// Beyond every number that a caller may look for among the colours.
constexpr LPARAM kOtherColor = std::numeric_limits<LPARAM>::min();
constexpr const wchar_t* kNamedColors[] = {L"Красный", L"Желтый",     L"Зеленый", L"Голубой",
                                           L"Синий",   L"Фиолетовый", L"Белый"};

}  // namespace

std::wstring ColorName(int colorIndex) {
    if (colorIndex == kColorByLayer) return L"ПоСлою";
    if (colorIndex == kColorByBlock) return L"ПоБлоку";
    // Index 1 is the first name and 7 the last; 8 is shown by its number.
    if (colorIndex >= 1 && colorIndex <= std::ssize(kNamedColors)) return kNamedColors[colorIndex - 1];
    return Format(L"Цвет %d", colorIndex);
}

std::wstring LineWeightName(int lineWeight) {
    switch (lineWeight) {
        case kLineWeightByLayer: return L"ПоСлою";
        case kLineWeightByBlock: return L"ПоБлоку";
        case kLineWeightDefault: return L"По умолчанию";
        // Weights are in hundredths of a millimetre, so 25 is shown as 0.25.
        default: return Format(L"%.2f мм", lineWeight / 100.0);
    }
}

std::wstring LinetypeName(std::wstring_view name) {
    if (EqualsNoCase(name, L"ByLayer")) return L"ПоСлою";
    if (EqualsNoCase(name, L"ByBlock")) return L"ПоБлоку";
    return std::wstring(name);
}

// The way back from LinetypeName. The shown words must match exactly, and other names pass through
// unchanged.
std::wstring LinetypeOfName(std::wstring_view shown) {
    if (shown == L"ПоСлою") return L"ByLayer";
    if (shown == L"ПоБлоку") return L"ByBlock";
    return std::wstring(shown);
}

void CGcUiColorComboBox::PreSubclassWindow() {
    ResetContent();
    // Must be the first item added, because AddItemToList looks for it to insert the colours
    // before it.
    InsertString(-1, L"Выбор цвета...", kOtherColor);
    SelectColor(kColorByLayer);
    // Selecting is used here for its side effect of adding what is missing. The selection it
    // leaves behind is put back to ByLayer, the first item, below.
    for (int colorIndex = kColorByBlock; colorIndex <= kColorForeground; ++colorIndex) SelectColor(colorIndex);
    SetCurSel(0);
}

int CGcUiColorComboBox::GetCurrentItemColorIndex() const {
    const LPARAM data = GetItemData(GetCurSel());
    // Negative data means the item for other colours or, as a combo box reports an error by -1, no
    // selection at all.
    return data < 0 ? kColorByLayer : static_cast<int>(data);
}

void CGcUiColorComboBox::SelectColor(int colorIndex) {
    const int index = FindItemByCargo(colorIndex);
    SetCurSel(index >= 0 ? index : AddItemToList(ColorName(colorIndex), colorIndex));
}

// The text passed in is ignored, since the label follows from the index.
int CGcUiColorComboBox::AddItemToList(std::wstring_view, int colorIndex) {
    if (colorIndex < kColorByBlock || colorIndex > kColorByLayer) {
        const int byLayer = FindItemByCargo(kColorByLayer);
        // An index out of range falls back to ByLayer. The inner call ends at once, as ByLayer
        // itself is within the range.
        return byLayer >= 0 ? byLayer : AddItemToList({}, kColorByLayer);
    }
    const int index = InsertString(FindItemData(kOtherColor), ColorName(colorIndex), colorIndex);
    // ByLayer and ByBlock have no colour of their own, so they get no swatch.
    if (colorIndex != kColorByLayer && colorIndex != kColorByBlock) SetItemSwatch(index, IndexColor(colorIndex));
    return index;
}

// Choosing the last item is replaced by the colour picked in the dialog, or by the former one
// after a cancel. The index is read anew, so that the base class gets an item with a real colour.
void CGcUiColorComboBox::UserSelect(int index) {
    if (GetItemData(index) == kOtherColor) {
        const int current = GetCurrentItemColorIndex();
        // The list is closed before the modal dialog opens, so that it does not stay open behind
        // it.
        ShowDropDown(false);
        SelectColor(gcedSetColorDialog(current).value_or(current));
        index = GetCurSel();
    }
    CComboBox::UserSelect(index);
}

void CGcUiLineWeightComboBox::PreSubclassWindow() {
    ResetContent();
    for (const int lineWeight : {kLineWeightByLayer, kLineWeightByBlock, kLineWeightDefault})
        SelectLineWeight(lineWeight);
    for (const int lineWeight : kStandardLineWeights) SelectLineWeight(lineWeight);
    SetCurSel(0);
}

int CGcUiLineWeightComboBox::GetCurrentItemLineWeight() const {
    // The selection itself is tested here, not the sign of the data as in the colour list.
    return GetCurSel() < 0 ? kLineWeightByLayer : static_cast<int>(GetItemData(GetCurSel()));
}

void CGcUiLineWeightComboBox::SelectLineWeight(int lineWeight) {
    const int index = FindItemByCargo(lineWeight);
    SetCurSel(index >= 0 ? index : AddItemToList(LineWeightName(lineWeight), lineWeight));
}

int CGcUiLineWeightComboBox::AddItemToList(std::wstring_view, int lineWeight) {
    // Added at the end, so a weight outside the standard ones follows them whatever its size.
    return InsertString(-1, LineWeightName(lineWeight), lineWeight);
}
