/*
 * Serves two separate tasks on marks that are already placed. SetPosBlockProperty changes one
 * property, either by scaling the whole reference or by going through its attributes, and then has
 * the reactor bring the leaders up to date. GetPosTextFromSelection reads a selection of marks,
 * table rows and plain texts, fills the caller's lines and construction number, and returns the
 * one text that ranks highest.
 */
#include "Tabulon/Marks/PosBlockEditing.h"

#include <cmath>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"

namespace tabulon {
namespace {

// The alignment point of the text is put `offset` above (or below, when negative) the insertion point, in the UCS.
void PlaceAbove(GcDbText& text, const GcGePoint3d& insertion, double offset) {
    // Only y changes, and in the UCS, so "above" follows the user's axes. The offset counts from
    // the insertion point, not from the present place: insertion at y = 100 and offset 150 give
    // 250 however often it is set.
    GcGePoint3d point = gcedTrans(text.alignmentPoint(), kWcs, kUcs);
    point.y = gcedTrans(insertion, kWcs, kUcs).y + offset;
    const GcGeVector3d shift = gcedTrans(point, kUcs, kWcs) - text.alignmentPoint();
    text.setAlignmentPoint(text.alignmentPoint() + shift);
    text.setPosition(text.position() + shift);
}

void SetTextProperty(GcDbAttribute& attribute, int kind, const PosPropertyValue& value,
                     const GcDbBlockReference& block) {
    // The x factor is negative in a mark that is mirrored to the left.
    const double scale = std::abs(block.scaleFactors().sx);
    if (kind == kPosTextStyle) {
        // A value of the wrong type is ignored, here and for the numbers below.
        if (const auto* style = std::get_if<GcDbObjectId>(&value)) attribute.setTextStyle(*style);
        return;
    }
    const auto* number = std::get_if<double>(&value);
    if (!number) return;
    switch (kind) {
        // A paper height of 3.5 in a mark with x factor -100 gives 350.
        case kPosTextHeight: attribute.setHeight(std::abs(*number * block.scaleFactors().sx)); break;
        case kPosTextOblique: attribute.setOblique(CDrawEntity::DegToRad(*number)); break;
        case kPosTextWidth: attribute.setWidthFactor(*number); break;
        case kPosUpperOffset:
            // The attributes all pass through here, so the tag keeps each offset to its own text.
            if (attribute.tag() == L"ПОЗИЦИЯ") PlaceAbove(attribute, block.position(), *number * scale);
            break;
        case kPosLowerOffset:
            if (attribute.tag() == L"НТЕКСТ") PlaceAbove(attribute, block.position(), -*number * scale);
            break;
    }
}

void Rescale(GcDbBlockReference& block, const PosPropertyValue& value) {
    const auto* number = std::get_if<double>(&value);
    const double present = std::abs(block.scaleFactors().sx);
    // A mark of scale 0 could never be brought back, and would divide the next change by zero.
    if (!number || *number == 0 || present == 0) return;
    // A ratio to the present scale: from 100 to 50 the factor is 0.5. It is positive, so a
    // mirrored mark stays mirrored, and the insertion point does not move.
    block.transformBy(GcGeMatrix3d::scaling(std::abs(*number) / present, block.position()));
}

}  // namespace

void SetPosBlockProperty(int kind, GcDbObjectId blockId, const PosPropertyValue& value) {
    LogDebug("SetPosBlockProperty");
    const QnAxDocLock lock;
    if (!lock) return;
    {
        // The block is opened in a scope of its own, so that it is let go before UpdateLeaders
        // runs.
        auto block = Open<GcDbBlockReference>(blockId, kForWrite);
        if (!block) return;
        if (kind == kPosScale) {
            Rescale(*block, value);
        } else {
            for (const GcDbObjectId id : block->attributeIds())
                if (auto attribute = Open<GcDbAttribute>(id, kForWrite))
                    SetTextProperty(*attribute, kind, value, *block);
        }
    }
    // The position reactor has noted the mark as it was; its leader and shelf follow now.
    if (gPosEntityReactor) gPosEntityReactor->UpdateLeaders();
}

std::wstring GetPosTextFromSelection(const GcDbObjectIdArray& ids, std::vector<std::wstring>& lines,
                                     std::wstring& konstr) {
    GcDbObjectIdArray marks;
    std::wstring plainText;
    std::wstring rowText;
    for (const GcDbObjectId id : ids) {
        if (Peek<GcDbBlockReference>(id)) {
            const std::wstring name = BlockUtil::GetBlockName(id);
            if (CDrawEntity::IsPosBlockName(name)) {
                // Marks are only gathered here and handed over together after the loop.
                marks.push_back(id);
            } else if (CDrawEntity::IsRowBlockName(name)) {
                const auto row = ReadPosRecord(id, {.columnCount = kColumnsFromBlockName});
                if (!row) continue;
                // Each later row replaces the number and the text of the one before.
                konstr = std::to_wstring(row->KonstrNumber);
                if (gUpkeepLinks.itemLinesOfRow) rowText = gUpkeepLinks.itemLinesOfRow(*row, lines);
            }
        } else if (const auto* text = Peek<GcDbText>(id); text && !text->isKindOf<GcDbAttribute>()) {
            // The last plain text counts; one that is blank after trimming gives way to the row
            // text.
            plainText = Trim(text->textString());
        }
    }
    // Called before the text is chosen, so the lines are filled even when a plain text is
    // returned.
    if (gUpkeepLinks.itemLinesOfPositions) gUpkeepLinks.itemLinesOfPositions(marks, lines, konstr);
    if (!plainText.empty()) return plainText;
    if (!rowText.empty()) return rowText;
    // The last resort is the name stored under the number that the rows or the marks have left in
    // `konstr`.
    return ReadKonstrRecord(ToInt(konstr)).name;
}

}  // namespace tabulon
