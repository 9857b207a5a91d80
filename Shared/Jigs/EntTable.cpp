// qnEntTable: its settings, and the layout of parts, header and rows.
#include "Shared/Jigs/EntTable.h"

#include <numeric>

#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace {

// On paper.
constexpr double kCaptionGap = 2;
// Left free on each side of a body cell, so in a column 15 wide the text gets 13.
constexpr double kCellInset = 1;

GcGeVector3d Across(double distance) {
    return {distance, 0};
}

GcGeVector3d Down(double distance) {
    return {0, -distance};
}

// A single part gets no suffix. Three parts read начало, продолжение, окончание; from four on the
// middle ones are numbered, so part 1 of 4 is продолжение-1 and part 2 is продолжение-2.
std::wstring CaptionSuffix(size_t part, size_t partCount) {
    if (partCount < 2) return {};
    if (part == 0) return L" (начало)";
    if (part + 1 == partCount) return L" (окончание)";
    return partCount > 3 ? Format(L" (продолжение-%d)", part) : L" (продолжение)";
}

// The group maps know a column by its caption, and one without a caption by "$" and its index.
std::wstring GroupKey(const TableColumn& column, int index) {
    return column.caption.empty() ? L"$" + std::to_wstring(index) : column.caption;
}

// An end key such as "$3" matches column 3 by index, even if that column has a caption. A lone "$"
// is compared as a caption. Captions match here without regard to case, whereas the first column
// of a group is looked up in `groupEnds` by exact spelling.
bool EndsGroup(std::wstring_view endKey, const TableColumn& column, int index) {
    if (endKey.size() > 1 && endKey.front() == L'$' && ToInt(endKey.substr(1)) == index) return true;
    return EqualsNoCase(column.caption, endKey);
}

}  // namespace

qnEntTable::qnEntTable() {
    qnEntTable::LoadSettings();
    LoadTextSubstitutions();
}

void qnEntTable::LoadSettings() {
    const SettingsExchange settings(SettingsExchange::kLoad);
    settings.Value(L"THeigh", textHeight, 3);
    settings.Value(L"THeighH", captionHeight, 5);
    settings.Value(L"LaySpec", layerName, kCurrentEntry);
    settings.Value(L"WidTT", lineWeight, kKeepCurrent);
    settings.Value(L"WidOL", mainLineWeight, kKeepCurrent);
    settings.Value(L"WidTL", thinLineWeight, kKeepCurrent);
    settings.Value(L"ColTT", colorIndex, kKeepCurrent);
    settings.Value(L"ColOL", mainLineColor, kKeepCurrent);
    settings.Value(L"ColTL", thinLineColor, kKeepCurrent);
    settings.Value(L"Oblique", oblique, kFromTextStyle);
    settings.Value(L"WFactor", widthFactor, kFromTextStyle);
    // Has to follow the reading of `textHeight`, or multi-line cells would keep their initial
    // height whatever the settings say.
    cellTextHeight = textHeight;
    textStyleId = CDrawEntity::GetTextStyleIdFromDict(L"TextStyleId");
    CDrawEntity::FillTextStyleDefaults(CDrawEntity::ResolveTextStyleId(textStyleId), oblique, widthFactor);
}

// When the file cannot be read the map stays empty and texts are drawn as given. Lines without "="
// are skipped, and of two lines with the same key the later one wins.
void qnEntTable::LoadTextSubstitutions() {
    const auto lines = CDrawEntity::ReadTrimmedLines(CDrawEntity::GetConfigFilePath(L"tabletext.ini"));
    if (!lines) return;
    for (const std::wstring& line : *lines) {
        if (Contains(line, L"=")) substitutions[Before(line, L"=")] = After(line, L"=");
    }
}

TableColumn& qnEntTable::AddColumn(std::wstring columnCaption, double width) {
    return columns.emplace_back(TableColumn{std::move(columnCaption), width});
}

bool qnEntTable::DragLoop() {
    prompt = L"\nУкажите точку вставки таблицы: ";
    // Calls the base of qnEntText directly, so `insertMode` plays no part for tables and the
    // prompt set above is kept.
    const bool committed = qnEnt::DragLoop();
    gcedPostCommandPrompt();
    return committed;
}

void qnEntTable::PlaceAt(const GcGePoint3d& world) {
    SetPosition(world);
    Commit();
}

void qnEntTable::DrawContent(GcGiWorldDraw* draw) {
    // What goes into an owner is not taken from the UCS to the world.
    if (!draw && drawEntity.ownerId) positionUcs = position;
    if (DrawTable(draw)) DrawExtra(draw);
}

bool qnEntTable::DrawTable(GcGiWorldDraw* draw) {
    // Comes first because it sets `totalWidth`, on which the offsets of the parts and the lengths
    // of the row lines depend.
    const GcGePoint3d topLeft = CalcTopLeft();
    NormalizeParts();
    DrawPartBodies(draw, topLeft);  // first, because the vertical lines must reach through the rows that they add
    DrawCaptionsAndHeaders(draw, topLeft);
    return true;
}

GcGePoint3d qnEntTable::CalcTopLeft() {
    totalWidth = 0;
    for (const TableColumn& column : columns) totalWidth += column.width * scale;
    return anchorLeft ? positionUcs : positionUcs - Across(totalWidth);
}

// With `rowCount` 25 and parts {10, 10} a third part of 5 is added. When the parts already hold
// all the rows, or more, nothing changes, so repeated preview passes add no further parts. Zero
// rows and no parts give an empty list, and then neither header nor caption is drawn.
void qnEntTable::NormalizeParts() {
    const int rest = rowCount - std::accumulate(parts.begin(), parts.end(), 0);
    if (rest > 0) parts.push_back(rest);
}

// Needs `totalWidth` from CalcTopLeft. That width is already scaled and `partGap` is not, hence
// the single multiplication.
GcGeVector3d qnEntTable::PartOffset(size_t part) const {
    return Across(static_cast<double>(part) * (totalWidth + partGap * scale));
}

void qnEntTable::DrawPartBodies(GcGiWorldDraw* draw, const GcGePoint3d& topLeft) {
    int firstRow = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
        const int rows = parts[part];
        // The part now counts ruled lines instead of rows of `cells`. If a cell of the first of
        // parts {10, 5} takes 3 lines, the parts become {12, 5} and `rowCount` 17, so the sum
        // still agrees with the parts.
        parts[part] = DrawPartRows(draw, topLeft + Down(headerHeight * scale) + PartOffset(part), firstRow, rows);
        rowCount += parts[part] - rows;
        // Advances by the old count, since `cells` is indexed by rows and not by ruled lines: in
        // that example the second part still begins with row 10.
        firstRow += rows;
    }
}

// Returns the number of ruled lines. The preview has no cells, and so one line for each row.
int qnEntTable::DrawPartRows(GcGiWorldDraw* draw, const GcGePoint3d& left, int firstRow, int rows) {
    const GcGeVector3d step = Down(rowHeight * scale);
    const int endRow = firstRow + rows;
    int ruled = 0;
    for (int row = firstRow; row < endRow; ++row) {
        // `ruled` and not `row` sets the height, so a row starts below all the lines that earlier
        // multi-line cells have taken.
        const int lines = draw ? 1 : DrawRowCells(row, left + Across(lineInsetLeft) + step * ruled);
        for (int line = 1; line <= lines; ++line)
            DrawRowLine(draw, left + step * ++ruled, row, row + 1 == endRow && line == lines);
    }
    return ruled;
}

void qnEntTable::DrawRowLine(GcGiWorldDraw* draw, const GcGePoint3d& left, int, bool closesPart) {
    const GcGePoint3d from = left + Across(lineInsetLeft);
    const GcGePoint3d to = left + Across(totalWidth - lineInsetRight);
    // True at most for the last line of the last row in a part, so lines inside a tall row stay
    // thin.
    if (closesPart && closeWithMainLine) {
        DrawMainLine(draw, from, to);
    } else {
        DrawThinLine(draw, from, to);
    }
}

// Returns the number of lines of the tallest cell.
int qnEntTable::DrawRowCells(int row, const GcGePoint3d& topLeft) {
    size_t index = row * columns.size();
    // A row that `cells` does not fill completely is ruled but gets no texts. With 3 columns and 7
    // cells, rows 0 and 1 are filled, and row 2 would need cells 6 to 8.
    if (index + columns.size() > cells.size()) return 1;

    const GcGeVector3d inset = Across(kCellInset * scale);
    int lines = 1;
    GcGePoint3d left = topLeft;
    for (const TableColumn& column : columns) {
        const GcGePoint3d right = left + Across(column.width * scale);
        if (!cells[index].empty())
            lines = std::max(lines, DrawBodyCell({left + inset, right - inset, rowHeight * scale}, column, index));
        left = right;
        ++index;
    }
    return lines;
}

// Returns how many ruled lines the cell takes. A single-line cell counts as one even when "|"
// splits it into several texts.
int qnEntTable::DrawBodyCell(const TableCell& cell, const TableColumn& column, size_t index) {
    if (!column.multiline) {
        CellFormat format{.horizontalMode = column.alignment};
        if (index < plainCells.size()) format.plainText = plainCells[index];
        OnCellCreated(DrawTextCell(nullptr, cell, cells[index], format), index);
        return 1;
    }
    // Moves the top of the text down so that its first line stands in the middle of the first row:
    // a row of 8 with a text of 3 gives 2.5. The following lines are then set one row apart and
    // sit alike in their own rows.
    const GcGeVector3d toText = Down((rowHeight - textHeight) / 2 * scale);
    const GcDbObjectId id = DrawMTextCell(nullptr, {cell.from + toText, cell.to + toText, cell.height}, cells[index]);
    OnCellCreated(id, index);
    // Has to come before the spacing is adjusted, because the number of lines returned to the row
    // depends on the evaluated text. The hook above runs earlier and sees the fields not yet
    // evaluated by this call.
    gcdbEvaluateFields(id);
    return AdjustMTextSpacing(id, rowHeight, kRowPitch);
}

// Uses the part sizes as DrawPartBodies left them. Each part repeats the caption, centred above
// its top edge, and the header; the position of the first row is kept for the first part alone.
void qnEntTable::DrawCaptionsAndHeaders(GcGiWorldDraw* draw, const GcGePoint3d& topLeft) {
    TextProperties properties = GetTextProperties(kTextCenter);
    properties.height = captionHeight * scale;
    for (size_t part = 0; part < parts.size(); ++part) {
        const GcGePoint3d corner = topLeft + PartOffset(part);
        if (!caption.empty()) {
            SetDrawProperties(draw, layerName, colorIndex, lineWeight);
            const GcGePoint3d point = corner + GcGeVector3d(totalWidth / 2, kCaptionGap * scale);
            const GcDbObjectId id = DrawText(draw, caption + CaptionSuffix(part, parts.size()), point, properties);
            CDrawEntity::FitTextWidth(id, totalWidth);
        }
        const GcGePoint3d firstRow = DrawHeader(draw, corner, parts[part]);
        if (part == 0) firstRowCorner = firstRow;
    }
}

// A drawn table is found again by the order and the direction of these lines.
GcGePoint3d qnEntTable::DrawHeader(GcGiWorldDraw* draw, const GcGePoint3d& topLeft, int rows) {
    struct Group {
        std::wstring endKey;
        std::wstring caption;
        GcGePoint3d start;
    };
    const double height = headerHeight * scale;
    const double band = groupHeight * scale;
    // Height of the ruled rows below the header; the vertical lines are extended by it.
    const double body = rows * rowHeight * scale;

    DrawMainLine(draw, topLeft, topLeft + Down(height), body);
    std::optional<Group> group;
    GcGePoint3d left = topLeft;
    for (int index = 0; const TableColumn& column : columns) {
        const GcGePoint3d right = left + Across(column.width * scale);
        // The last column closes whatever group is still open, so a group whose end key was not
        // met does not run past the table.
        bool endsGroup = &column == &columns.back();
        // A group is open from an earlier column here, so its whole width, from `start` to
        // `right`, is known and its caption can be drawn. Otherwise a column may open a group, but
        // not while another is open. A group without an entry in `groupCaptions` gets an empty
        // caption.
        if (group && EndsGroup(group->endKey, column, index)) {
            endsGroup = true;
            DrawHeaderCell(draw, {group->start, right, band}, group->caption, nullptr);
        } else if (const auto end = groupEnds.find(GroupKey(column, index)); !group && end != groupEnds.end()) {
            group = Group{end->second, groupCaptions[end->first], left};
        }

        // Inside a group the line starts below the band, so that it does not cut the group's
        // caption. For columns A, B, C with a group from B to C, the lines right of A and C start
        // at the top, and the one right of B starts 7.5 lower.
        DrawMainLine(draw, group && !endsGroup ? right + Down(band) : right, right + Down(height), body);
        // Columns of a group, its first and last included, have their captions in the lower band:
        // with a header of 15 and a band of 7.5, a height of 7.5 remains.
        const double above = group ? band : 0;
        DrawHeaderCell(draw, {left + Down(above), right + Down(above), height - above}, column.caption, &column);
        if (group && endsGroup) {
            DrawMainLine(draw, group->start + Down(band), right + Down(band));
            group.reset();
        }
        left = right;
        ++index;
    }
    // `left` has reached the right edge by now, so the top line runs from right to left and the
    // bottom line from left to right. Keep both directions.
    DrawMainLine(draw, left, topLeft);
    DrawMainLine(draw, topLeft + Down(height), left + Down(height));
    return topLeft + Down(height);
}

void qnEntTable::DrawHeaderCell(GcGiWorldDraw* draw, const TableCell& cell, const std::wstring& cellText,
                                const TableColumn*) {
    DrawTextCell(draw, cell, cellText);
}

void qnEntTable::DrawMainLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to, double extension) {
    SetDrawProperties(draw, layerName, mainLineColor, mainLineWeight);
    DrawLine(draw, from, to);
    // The extension is a line of its own, so a vertical consists of a header piece and a body
    // piece. A part without rows gets no second piece.
    if (std::abs(extension) > kGeTolerance) DrawLine(draw, to, to + Down(extension));
}

void qnEntTable::DrawThinLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to) {
    SetDrawProperties(draw, layerName, thinLineColor, thinLineWeight);
    DrawLine(draw, from, to);
}
