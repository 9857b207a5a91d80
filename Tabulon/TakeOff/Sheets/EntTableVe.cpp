/*
 * Builds the element schedule in one of two forms, chosen by whether the source has a group text.
 * InsertElementSchedule creates the table, lets BuildTable lay out the columns and their groups,
 * hands over the ready cells and starts the placement. The row count is derived from the number of
 * columns, so the columns must exist before the cells are counted. OnCellCreated then works on
 * single texts already in the drawing and puts blocks from "tsm" in place of the sketch marks and
 * beside the compositions.
 */
#include "Tabulon/TakeOff/Sheets/EntTableVe.h"

#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Open.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Tabulon/TakeOff/Sheets/EntTableTsm.h"

namespace tabulon {
namespace {

struct VeColumn {
    const wchar_t* caption;
    double widths[2];  // of the first and the second form
    bool turned;
    bool centred;
    bool secondFormOnly;
};

// A bar in a caption is a line break. The order is bound to VeColumnIndex, and a column that
// exists in the second form only has no width in the first.
constexpr VeColumn kColumns[] = {
    {L"Марка|элемента", {20, 15}, true, true, false},
    {L"Эскиз", {30, 35}, false, true, false},
    {L"Поз.", {10, 10}, false, true, false},
    {L"Состав", {30, 25}, false, false, false},
    {L"A,|кН", {15, 15}, false, true, false},
    {L"N,|кН", {15, 15}, false, true, false},
    {L"M,|кНм", {15, 15}, false, true, false},
    {L"Группа|констр.", {0, 10}, true, true, true},
    {L"Наимено-|вание или|марка|металла", {25, 20}, false, true, false},
    {L"Примеча-|ние", {25, 25}, false, false, false},
};

// These are places in kColumns and in the finished table alike. That holds in both forms because
// the one column that may be skipped stands after the last force; a skipped column further left
// would break it.
enum VeColumnIndex { kSketchColumn = 1, kCompositionColumn = 3, kFirstForce = 4, kLastForce = 6 };

}  // namespace

// The counter counts added columns, not entries of kColumns, so the metal column reads key 8 in
// the first form and 9 in the second.
int qnEntTableVe::AddCaptionedColumn(std::wstring columnCaption, double width, bool turned) {
    LoadColumnCaption(columnCaption, Variant(), columnCounter, captionKey);
    AddColumn(std::move(columnCaption), width).turnedCaption = turned;
    return static_cast<int>(columns.size()) - 1;
}

std::wstring qnEntTableVe::TableText(std::wstring_view text, std::wstring_view key) const {
    std::wstring result(text);
    LoadTableText(result, key, Variant(), captionKey);
    return result;
}

void qnEntTableVe::BuildTable() {
    // LoadColumnCaption names no settings file, so the scope is opened here and lasts until the
    // whole table is built.
    const UserIniScope tsmIni(CDrawEntity::GetConfigFilePath(L"tsm.ini"));
    const int variant = Variant();
    std::wstring captions[std::size(kColumns)];
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        const VeColumn& spec = kColumns[i];
        if (spec.secondFormOnly && variant == 1) continue;
        const wchar_t* caption = i == 0 && variant == 2 ? L"Марка" : spec.caption;
        const int index = AddCaptionedColumn(caption, spec.widths[variant - 1], spec.turned);
        if (spec.centred) columns[index].alignment = kTextCenter;
        // Taken back from the column after localization, because the groups below are keyed by the
        // caption text as the column holds it.
        captions[i] = columns[index].caption;
    }
    groupEnds[captions[kSketchColumn]] = captions[kCompositionColumn];
    groupCaptions[captions[kSketchColumn]] = TableText(L"Сечение", Format(L"COLUMNS%d", variant));
    groupEnds[captions[kFirstForce]] = captions[kLastForce];
    groupCaptions[captions[kFirstForce]] =
        TableText(variant == 2 ? L"Опорные усилия" : L"Усилие|для прикрепления", Format(L"COLUMNU%d", variant));
    if (sourceDialog.ve.captionOn) {
        caption = TableText(sourceDialog.ve.caption, Format(L"CAPTION%d", variant));
        captionHeight = sourceDialog.ve.captionHeight;
    }
}

void qnEntTableVe::OnCellCreated(GcDbObjectId id, size_t cellIndex) {
    // Also keeps the remainder below from dividing by zero.
    if (columns.empty()) return;
    // Cells are numbered row by row. In the second form, with ten columns, cell 13 is column 3 of
    // the second row, the composition.
    const size_t column = cellIndex % columns.size();
    if (column != kSketchColumn && column != kCompositionColumn) return;
    const auto found = sourceDialog.data.m_mapVeBlocks.find(cellIndex);
    const std::wstring block = found == sourceDialog.data.m_mapVeBlocks.end() ? L"" : found->second;
    auto text = Open<GcDbText>(id, kForWrite);
    if (!text) return;
    // The text's point is in world coordinates, the primitives take the table's own.
    const GcGePoint3d at = drawEntity.ownerId ? text->position() : ToUcs(text->position());
    if (column == kSketchColumn) {
        // Only a lone dash is a placeholder for the sketch; other words in the cell stay. The dash
        // goes even when there is no block to replace it.
        if (text->textString() != L"-") return;
        text->erase();
        text.close();
        if (!block.empty() && CDrawEntity::ImportBlockFromBlocksFolder(L"tsm", block) == ImportResult::kDone)
            InsertBlockRef(block, at + GcGeVector3d(2.5 * scale, -scale, 0), 5 * scale);
        return;
    }
    if (block.empty() || CDrawEntity::ImportBlockFromBlocksFolder(L"tsm", block) != ImportResult::kDone) return;
    const double height = text->height();
    // The block takes the text's old point at a scale equal to the text height, and the text moves
    // right by that height plus a small gap: height 2.5 at scale 1 moves it by 3.5.
    const GcGeVector3d shift(height + scale, 0, 0);
    // A shift is a direction, not a point. Taking the difference of two converted points cancels
    // the origin of the coordinate system and leaves its rotation.
    const GcGeVector3d worldShift = drawEntity.ownerId ? shift : ToWorld(at + shift) - ToWorld(at);
    text->setPosition(text->position() + worldShift);
    text->setAlignmentPoint(text->alignmentPoint() + worldShift);
    text.close();
    InsertBlockRef(block, at + GcGeVector3d(height, 0, 0), height);
}

bool InsertElementSchedule(SheetSource& source, const std::optional<GcGePoint3d>& point, double scaleValue,
                           std::wstring_view layer) {
    qnEntTableVe table(source);
    table.anchorLeft = source.ve.topLeft;
    table.drawEntity.ownerId = source.tableOwner;
    table.BuildTable();
    table.headerHeight = 30;
    table.rowHeight = 8;
    table.groupHeight = 15;
    table.cells = source.data.m_arrVeRows;
    // The division drops an incomplete last row: 25 cells in 10 columns make two rows. Without
    // columns the count is zero instead of a division by zero.
    table.rowCount = table.columns.empty() ? 0 : static_cast<int>(table.cells.size() / table.columns.size());
    table.scaleSource = scaleValue;
    if (!layer.empty()) table.layerName = layer;
    if (point) {
        // A given point is final, so dragging is switched off before the common placement loop
        // runs.
        table.noDrag = true;
        table.SetPosition(*point);
    }
    return table.DragLoop();
}

}  // namespace tabulon
