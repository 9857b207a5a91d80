/*
 * Works on the texts around a specification row: sums quantities, fits texts into their columns
 * and passes quantities and masses on to the stored constructions and items. The functions share
 * no state and can be called in any order. Those that take object ids open or edit the drawing's
 * texts themselves, while FitRowText expects a text already open for writing.
 */
#include "Tabulon/Rows/RowTexts.h"

#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

constexpr double kMassColumnWidth = 15;  // mm on paper

double TextWidth(std::wstring_view string, const GcDbText& like) {
    return CDrawEntity::GetTextExtents(string, like.textStyle(), like.height(), like.oblique(), like.widthFactor()).x;
}

}  // namespace

bool IsFixedForm(int form) {
    return form == 20 || form == 21 || form == 30;
}

// "2|3" with factor 4 gives (3 + 2) * 4 = 20; without a bar the whole text is one number.
double SumBarredQuantity(std::wstring_view quantity, double factor) {
    const int bar = Find(quantity, L'|');
    if (bar < 0) return SystemUtil::TextToDouble(quantity) * factor;
    return (SystemUtil::TextToDouble(quantity.substr(bar + 1)) + SystemUtil::TextToDouble(quantity.substr(0, bar))) *
           factor;
}

bool EnsureSpecLayer(std::wstring_view layer) {
    if (layer.empty() || layer.starts_with(L'*')) return false;
    return !CDrawEntity::GetOrCreateLayer(layer).isNull();
}

void AttRedrawName(GcDbObjectId nameId, GcDbObjectId lengthId, bool lengthInName) {
    LogDebug("CDialogMain::AttRedrawName");
    auto name = Open<GcDbText>(nameId, kForWrite);
    auto length = Open<GcDbText>(lengthId, kForWrite);
    if (!name || !length) return;
    const double lengthWidth = lengthInName ? 0 : TextWidth(L" " + length->textString(), *length);
    // Both strings are measured in the length's style, and the space keeps a gap between them.
    // With room 40, needed 50 and a width factor of 1, both texts get 0.8.
    const double needed = lengthWidth + TextWidth(name->textString(), *length);
    const double room = length->alignmentPoint().distanceTo(name->position());
    if (needed <= 0 || room >= needed) return;
    const double factor = name->widthFactor() * room / needed;
    name->setWidthFactor(factor);
    length->setWidthFactor(factor);
}

void FitRowText(GcDbText& text, double widthFactor) {
    if (text.horizontalMode() != kTextFit) return;
    const double width =
        CDrawEntity::GetTextExtents(text.textString(), text.textStyle(), text.height(), text.oblique(), widthFactor).x;
    const GcGePoint3d start = text.position();
    const GcGePoint3d end = text.alignmentPoint();
    // A text as wide as its box or wider stays fitted, so it is squeezed between its two points.
    // One 12 wide in a box from 0 to 20 is centred at 10.
    if (start.distanceTo(end) <= width) return;
    text.setHorizontalMode(kTextCenter);
    text.setAlignmentPoint(start + (end - start) / 2);
    text.setWidthFactor(widthFactor);
}

void PropagateKonstrQuantity(std::wstring_view nameTemplate, std::wstring_view quantity) {
    // Groups are searched only when no construction matches, and the first match ends the search.
    for (const std::wstring_view dictionary : {kKonstrDict, kGroupDict}) {
        if (const int number = FindKonstrNumber(nameTemplate, dictionary, NameMatch::kBracketName)) {
            ChangeKolForKonstr(number, quantity, dictionary);
            return;
        }
    }
}

std::wstring SetMassKonstr(GcDbObjectId textId, double mass, double specScale) {
    LogDebug("CDialogMain::SetMassKonstr");
    const std::wstring text = SplitAtBarLocal(NumberToText(mass, kItemMass), false);
    if (!textId.isNull()) {
        CDrawEntity::SetTextOfObject(textId, text);
        CDrawEntity::FitTextWidth(textId, kMassColumnWidth * specScale);
    }
    return text;
}

bool SetKonstrMassText(std::wstring_view key, std::wstring_view text) {
    std::optional<CSpecItem> item = CSpecItem::ReadByKey(key, CSpecItem::kItems);
    if (!item) return false;
    // The drawing's text is set before the comparison, so it is refreshed even when the stored
    // text is the same and the result is false.
    CDrawEntity::SetTextByHandle(item->Class, text);
    if (item->Idd == text) return false;
    item->Idd = text;
    return item->Write(CSpecItem::kItems);
}

}  // namespace tabulon
