// Changing one text property of a position mark that is in the drawing, for the properties palette and for the
// position dialog's "Назначить свойства всем". The leader follows at once.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Platform/Database/ObjectId.h"

namespace tabulon {

// The ids of the properties as the palette shows them.
enum PosBlockProperty {
    kPosScale = 0,        // "Масштаб": the absolute X scale becomes the absolute value
    kPosTextHeight = 1,   // "Высота текста": on paper, times the X scale
    kPosTextOblique = 2,  // "Наклон текста": degrees
    kPosTextWidth = 3,    // "Сжатие текста"
    kPosTextStyle = 4,    // "Стиль текста": the style's id
    kPosUpperOffset = 5,  // "Верхний отступ": of ПОЗИЦИЯ above the insertion point, on paper
    kPosLowerOffset = 6,  // "Нижний отступ": of НТЕКСТ below it
};

using PosPropertyValue = std::variant<double, GcDbObjectId>;

// Does nothing when the document cannot be locked, the object is no block reference, or the value does not fit the
// kind. A scale of 0 is refused, and so is any scale for a mark that has collapsed to 0.
void SetPosBlockProperty(int kind, GcDbObjectId blockId, const PosPropertyValue& value);

// The position text that picked objects stand for, for the item database: a picked text, else the construction of
// picked rows, else the construction whose number `konstr` holds. The item lines of picked marks and rows are
// appended to `lines`; `konstr` becomes the construction of the last row.
std::wstring GetPosTextFromSelection(const GcDbObjectIdArray& ids, std::vector<std::wstring>& lines,
                                     std::wstring& konstr);

}  // namespace tabulon
