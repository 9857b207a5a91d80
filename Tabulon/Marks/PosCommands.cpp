/*
 * Repairs position marks and item records from what the drawing itself still holds. The three mark
 * commands differ in how they select blocks and in the function they hand to ChangeMarks, which
 * finds a mark's leader, lets that function alter the block and the leader's points, and then
 * writes the leader. Rebuilding records takes another path: specification rows are read, turned
 * into items and written under the construction number of their row.
 */
#include "Tabulon/Marks/PosCommands.h"

#include <algorithm>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Marks/PosLeader.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

Answer<SelectionSet> SelectBlocks(std::wstring_view namePrefix) {
    return gcedSSGet({{0, L"INSERT"}, {2, std::wstring(namePrefix) + L"*"}});
}

// Running metres win over any length text; an empty text gives the undecided length, not 0.
double LengthOfRow(const AttRec& row) {
    if (row.RunningMetres) return CSpecItem::kInRunningMetres;
    return row.Length.empty() ? CSpecItem::kUndecidedLength : SystemUtil::TextToDouble(row.Length);
}

// The row's ItemFile decides which fields name the element. A mesh row without Idd uses its Name;
// a row from a drawing file takes ItemIdd and sets no class.
CSpecItem ItemOfRow(const AttRec& row) {
    CSpecItem item;
    item.Key = row.Pos;
    item.Steel = row.Steel;
    item.Length = LengthOfRow(row);
    if (row.ItemFile == gMeshFileMarker) {
        item.Idd = row.Idd.empty() ? row.Name : row.Idd;
        item.DbFile = row.ItemFile;
        item.Class = row.Class;
    } else if (IsDrawingFile(row.ItemFile)) {
        item.Idd = row.ItemIdd;
        item.DbFile = row.ItemFile;
    } else {
        item.Idd = row.Idd;
        item.DbFile = row.DbFile;
        item.Class = row.Class;
        // The standard that the base gave with the element: without it the marks and rows made from the record
        // again would lose it.
        item.ClassAlt = row.Gost;
    }
    return item;
}

// `change` alters the block, and the leader that it is given, which is then written.
void ChangeMarks(const SelectionSet& selection, void (*change)(GcDbBlockReference&, PosLeader&)) {
    // The blocks are opened for writing below; unsuspended, the reactor would note them and could
    // move their leaders a second time.
    const qnPosEntityReactor::Suspension suspension(*gPosEntityReactor);
    TaggedCurvesBySpace spaces;
    for (const GcDbObjectId id : selection) {
        const auto block = Open<GcDbBlockReference>(id, kForWrite);
        if (!block || !StartsWithNoCase(BlockUtil::GetBlockName(id), kPosBlockPrefix)) continue;
        const TaggedCurves& curves = spaces.Around(*block);
        if (auto leader = curves.FindLeader(*block, block->position())) {
            change(*block, *leader);
            curves.Reshape(*leader);
        }
    }
}

double TextWidthOfTag(const GcDbBlockReference& block, std::wstring_view tag) {
    const auto attribute = BlockUtil::GetAttributeData(block.objectId(), tag);
    return attribute ? CDrawEntity::GetTextExtentsById(attribute->id).x : 0;
}

// The number and the text under the shelf decide its length, wherever a user's block keeps them among its attributes.
void FitShelfToText(GcDbBlockReference& block, PosLeader& leader) {
    const double width = std::max(TextWidthOfTag(block, L"ПОЗИЦИЯ"), TextWidthOfTag(block, L"НТЕКСТ"));
    // A shelf of no length has no direction to stretch in, and without a text width there is
    // nothing to fit.
    if (width <= 0 || leader.knee == leader.shelfEnd) return;
    // With the knee at X 0, the end at 10 and a text 14 wide, the end goes to 14 and the block to
    // the new middle, 7.
    leader.shelfEnd = leader.knee + (leader.shelfEnd - leader.knee).normal() * width;
    block.transformBy(GcGeMatrix3d::translation(leader.ShelfMiddle() - block.position()));
}

void RotateToUcs(GcDbBlockReference& block, PosLeader& leader) {
    // Only the difference is turned: a UCS at 30° and a block at 10° give 20°, and a second run
    // gives 0. Block and shelf turn about the knee together, so the block stays on its shelf.
    const double angle = gcedGetCurrentUCS().xAxis().angle() - block.rotation();
    const GcGeMatrix3d turn = GcGeMatrix3d::rotation(angle, GcGeVector3d::kZAxis, leader.knee);
    block.transformBy(turn);
    leader.shelfEnd = turn * leader.shelfEnd;
    leader.TurnShelfAwayFromTip(leader.ShelfMiddle());
}

}  // namespace

void recoverpos_qn() {
    gcutPrint(L"\nУкажите записи спецификации, из которых требуется восстаносить параметры позиций.");
    const auto rows = SelectBlocks(kRowBlockPrefix);
    if (!rows) return;
    bool isAnyWritten = false;
    for (const GcDbObjectId id : *rows) {
        const auto row = ReadPosRecord(id);
        // One written record is enough for the success message; rows without a position number are
        // passed over.
        if (row && !row->Pos.empty() && ItemOfRow(*row).Write(row->KonstrNumber)) isAnyWritten = true;
    }
    MessageBox(isAnyWritten ? L"Позиции восстановлены" : L"Не удалось восстановить ни одной позиции.");
}

void recvynt_qn() {
    if (MessageBox(L"Восстановить выноски позиций?", MB_YESNO) != IDYES) return;
    if (const auto marks = SelectBlocks(kPosBlockPrefix)) ChangeMarks(*marks, FitShelfToText);
}

void rv_qn() {
    ChangeMarks(gcedSSGetPrevious(), RotateToUcs);
}

void rvs_qn() {
    if (const auto marks = gcedSSGet()) ChangeMarks(*marks, RotateToUcs);
}

}  // namespace tabulon
