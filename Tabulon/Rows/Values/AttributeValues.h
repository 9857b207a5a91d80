// Which value of the row goes into which attribute of a row block, in which form, and whether it is shown. It mirrors
// the reader that turns the tags of a row back into a record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tabulon/Rows/Values/RowFields.h"

class GcDbAttribute;

namespace tabulon {

// What a row needs beyond its fields.
struct RowValueSettings {
    std::wstring emptyQuantity;  // "-" or nothing
    std::wstring areaUnit;       // "м2"
};

struct AttributeValue {
    enum MassLink { kNoLink, kRemoveLink, kWriteLink };

    std::wstring text;
    bool direct = false;          // set as plain text even when it holds a field code
    std::optional<bool> visible;  // unchanged when empty
    MassLink massLink = kNoLink;  // the XData "Quorin" of the attribute МАССА
    bool rightAligned = false;    // a fitted length becomes right-aligned at its alignment point
};

// The parts of a mesh row: designation, name as two parts joined by "/", dimensions, outlets "a+b/c+d".
using MeshParts = std::vector<std::wstring>;

// Nothing for a tag that the row does not fill: the attribute keeps its text.
std::optional<AttributeValue> RowAttributeValue(std::wstring_view tag, const RowFields& row, const MeshParts& mesh,
                                                int form, const RowValueSettings& settings);
// Writes the value into the attribute, which is open for writing and in the drawing.
void ApplyAttributeValue(GcDbAttribute& attribute, const AttributeValue& value, const RowFields& row);

}  // namespace tabulon
