/*
 * Draws the cable sheet with assembly units running down as rows and cables running across as
 * columns. DrawTable draws the fixed first column and sets origin_ and bodyStart, from which
 * DrawExtra continues, so it must run first. Each cable column is measured, drawn at cursor.x and
 * moves the cursor on, which makes the right edge of the sheet known only after the last column.
 * Heights and widths are kept in sheet units and multiplied by scale for drawing, and y falls
 * towards the bottom.
 */
#include "Tabulon/TakeOff/Sheets/EntTableCable.h"

#include "Platform/Os/Text.h"

namespace tabulon {
namespace {

constexpr double kFirstColumn = 80;
constexpr double kCableColumn = 6;
constexpr double kUnitCaptionInset = 2;

}  // namespace

qnEntTableCable::qnEntTableCable(SheetSource& source) : qnEntTableTsm(source) {
    scale = 1;
    rowHeight = 8;
    headerHeight = 34;
    groupHeight = 10;
    captionKey = L"CAPTION_VCAB";
}

void qnEntTableCable::SetupColumns() {
    AddColumn(GetTableText(L"Наименование|монтажной|единицы", L"MARKAE"), kFirstColumn);
}

GcDbObjectId qnEntTableCable::DrawCellText(GcGiWorldDraw* draw, const std::wstring& line, const GcGePoint3d& point,
                                           const TextProperties& properties) {
    return DrawText(draw, line, point, properties);
}

// unitCount includes the row of totals. With a header of 34 and five rows of 8 at scale 1 the
// bottom lies 34 + 40 = 74 below the origin.
double qnEntTableCable::Bottom() const {
    return origin_.y - (headerHeight + unitCount * rowHeight) * scale;
}

bool qnEntTableCable::DrawTable(GcGiWorldDraw* draw) {
    origin_ = positionUcs;
    const double s = scale;
    const double x0 = origin_.x;
    const double y0 = origin_.y;
    const double U = groupHeight * s;
    DrawMainLine(draw, origin_, At(x0, Bottom()));
    // Starts below the top band, because the caption with the unit of measure runs across the
    // whole sheet.
    DrawMainLine(draw, At(x0 + kFirstColumn * s, y0 - U), At(x0 + kFirstColumn * s, Bottom()));
    if (!columns.empty())
        DrawCentredCell(draw, At(x0, y0 - U), At(x0 + kFirstColumn * s, y0 - U), headerHeight * s - U,
                        columns[0].caption);
    bodyStart = At(x0 + kFirstColumn * s, y0 - headerHeight * s);
    return true;
}

void qnEntTableCable::DrawExtra(GcGiWorldDraw* draw) {
    if (!dataRows || dataRows->empty()) return;
    const double s = scale;
    const double x0 = origin_.x;
    const double y0 = origin_.y;
    const double U = groupHeight * s;
    const double H = headerHeight * s;
    const double R = rowHeight * s;
    DrawCableColumns(draw);
    // The column widths depend on their texts, so the right edge for the caption and the
    // horizontal lines is taken only after the columns are drawn.
    const double x1 = cursor.x;
    DrawCentredCell(draw, At(x0, y0), At(x1, y0), U, GetTableText(L"Единица измерения - метр", L"IZM"));
    DrawMainLine(draw, At(x0, y0), At(x1, y0));
    DrawMainLine(draw, At(x0, y0 - U), At(x1, y0 - U));
    const CellFormat left{.horizontalMode = kTextLeft};
    const auto unitCaption = [&](int row, std::wstring_view text) {
        const double y = y0 - H - row * R;
        DrawTextCell(draw, {At(x0 + kUnitCaptionInset * s, y), At(x0 + kFirstColumn * s, y), R}, text, left);
    };
    for (int i = 0; i < unitCount; ++i) {
        DrawMainLine(draw, At(x1, y0 - H - i * R), At(x0, y0 - H - i * R));
        // Each pass draws the line above row i but captions row i - 1, which leaves the last row
        // free for the total: with four rows, captions go to rows 0 to 2 and "Итого" to row 3.
        if (i >= 1 && unitCaptions && i - 1 < std::ssize(*unitCaptions)) unitCaption(i - 1, (*unitCaptions)[i - 1]);
    }
    DrawMainLine(draw, At(x1, Bottom()), At(x0, Bottom()));
    if (unitCount > 0) unitCaption(unitCount - 1, GetTableText(L"Итого", L"ITOGO"));
}

void qnEntTableCable::DrawCableColumns(GcGiWorldDraw* draw) {
    const double s = scale;
    const double x0 = origin_.x;
    const double y0 = origin_.y;
    const double U = groupHeight * s;
    const double M = markBandHeight * s;
    cursor = At(bodyStart.x, y0 - U - M);
    double groupStart = cursor.x;
    const SheetRows& rows = *dataRows;
    for (size_t j = 0; j < rows.size(); ++j) {
        const SheetRow& row = rows[j];
        const SheetRow* next = j + 1 < rows.size() ? &rows[j + 1] : nullptr;
        // Cell 0 selects the prefix, cell 1 is the group caption, cell 3 the column heading, and
        // the values run from cell 5 to the last but one. A row of 8 cells therefore gives two
        // values, and one of fewer than 6 is skipped.
        if (row.size() < 6) continue;
        std::vector<std::wstring> values{row[3]};
        sourceDialog.AddMappedPrefix(values[0], row[0]);
        double total = 0;
        for (size_t k = 5; k + 1 < row.size(); ++k) {
            values.push_back(row[k]);
            if (const double number = SheetNumber(row[k]); number != 0) AddWeighted(total, k - 5, number);
        }
        double width = MeasureColumnWidth(values, kCableColumn * s);
        // Only neighbouring rows with the same cell 1 share a caption, so the rows have to arrive
        // grouped by it.
        const bool endsGroup = !next || next->size() < 2 || (*next)[1] != row[1];
        // Says how far the right border reaches above the column heading: not at all inside a
        // group, through the mark band at the end of a group, and through the top band as well at
        // the end of the sheet.
        double extension = endsGroup ? M : 0;
        if (!next) {
            extension += U;
            const double sheetWidth = (cursor.x - x0) / s + width / s;
            if (sheetWidth < minTableWidth) {
                // A gap narrower than one cable column is added to the last column; a wider one is
                // left to fillers. For a minimum width of 200, a sheet of 196 gets 4 more, while
                // one of 180 gets fillers of 6, 6, 6 and 2.
                if (minTableWidth - sheetWidth < kCableColumn) {
                    width += (minTableWidth - sheetWidth) * s;
                } else {
                    extension -= U;  // filler columns follow and close the sheet
                }
            }
        }
        DrawCableColumn(draw, values, width, extension, total);
        if (endsGroup) {
            DrawCentredCell(draw, At(groupStart, y0 - U), At(cursor.x, y0 - U), M, row[1]);
            groupStart = cursor.x;
        }
    }
    // Filler columns up to the width of the form; the last takes what is left and closes the sheet.
    const double end = x0 + minTableWidth * s;
    // The tolerance keeps a rounding remainder from producing one more, hair-thin column.
    while ((end - cursor.x) / s > kGeTolerance) {
        const double width = std::min(kCableColumn * s, end - cursor.x);
        const bool last = (end - cursor.x - width) / s <= kGeTolerance;
        DrawCableColumn(draw, {L""}, width, last ? M + U : 0, 0);
    }
    DrawMainLine(draw, At(bodyStart.x, y0 - U - M), At(cursor.x, y0 - U - M));
}

// values[0] is the heading, turned by 90 degrees, and values[i] goes into unit row i - 1. Moves
// cursor.x to the right border, so columns have to be drawn from left to right.
void qnEntTableCable::DrawCableColumn(GcGiWorldDraw* draw, const std::vector<std::wstring>& values, double width,
                                      double extension, double total) {
    const double s = scale;
    const double y0 = origin_.y;
    const double top = y0 - (groupHeight + markBandHeight) * s;
    const double H = headerHeight * s;
    const double R = rowHeight * s;
    const double X = cursor.x;
    DrawTextCell(draw, {At(X, top), At(X + width, top), sectionBandHeight * s}, values[0],
                 {.fit = false, .rotation = 90.0});
    for (size_t i = 1; i < values.size(); ++i) {
        const double y = y0 - H - (i - 1) * R;
        DrawNumberCell(draw, At(X, y), At(X + width, y), R, values[i]);
    }
    if (total != 0 && values.size() > 1) {
        const double y = y0 - H - (values.size() - 2) * R;
        DrawNumberCell(draw, At(X, y), At(X + width, y), markBandHeight * s, sourceDialog.FormatNumber(total));
    }
    cursor.x += width;
    DrawMainLine(draw, At(X + width, top + extension), At(X + width, Bottom()));
}

// At scale 1 a base of 6 gives at least 8 and at most 12, since no value counts for more than
// twice the base. The heading is left out because it is written upright.
double qnEntTableCable::MeasureColumnWidth(const std::vector<std::wstring>& values, double base) const {
    double width = base + 2 * scale;
    TextProperties properties = GetTextProperties();
    for (size_t i = 1; i < values.size(); ++i) {
        width = std::max(width, std::min(2 * base, TextWidth(values[i], properties, false)));
    }
    return width;
}

// Multiplies a value by the count of its unit: 15 in a unit made 3 times adds 45. A count that is
// missing, zero or negative is taken as 1.
void qnEntTableCable::AddWeighted(double& total, size_t entry, double value) const {
    double count = 1;
    if (unitCounts && entry < unitCounts->size()) {
        const double number = SheetNumber((*unitCounts)[entry]);
        if (number > 0) count = number;
    }
    total += value * count;
}

}  // namespace tabulon
