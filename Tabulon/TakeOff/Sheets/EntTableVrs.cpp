/*
 * Draws the steel consumption sheet from left to right, since the width of each mass column is
 * known only once its values are measured. DrawTable fixes the origin, draws the mark and count
 * columns and leaves their right edge in bodyStart, so it has to run before DrawExtra. DrawExtra
 * adds a group of columns for each non-empty set of rows, then the overall column, the caption and
 * the row lines. The shared cursor is the right edge of what is drawn so far: DrawGroup sets it
 * and DrawVrsColumn moves it on. The masses are summed on the way into sub-totals, group totals
 * and overall totals.
 */
#include "Tabulon/TakeOff/Sheets/EntTableVrs.h"

#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Open.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Rows/BracketNames.h"

namespace tabulon {
namespace {

constexpr double kMarkColumn = 40;
constexpr double kCountColumn = 10;
constexpr double kGapColumn = 12;

}  // namespace

qnEntTableVrs::qnEntTableVrs(SheetSource& source) : qnEntTableCable(source) {
    scale = 1;
    rowHeight = 8;
    // Five header levels of one row height each. Level() relies on this: at 8 per row Level(5)
    // would meet BodyRow(0), so a change of either height alone pulls the header and the body
    // apart.
    headerHeight = 40;
    captionKey = L"CAPTION_VRS";
}

// DrawTable takes the captions by index, the mark first and the count second, so the order of
// these two calls matters.
void qnEntTableVrs::SetupColumns() {
    AddColumn(GetTableText(L"Марка|элемента", L"MARKAE"), kMarkColumn);
    AddColumn(GetTableText(L"Кол.", L"KOL"), kCountColumn);
    ApplyOptions();
}

void qnEntTableVrs::ApplyOptions() {
    const VrsSheetOptions& options = sourceDialog.vrs;
    // The rows are pointed at, not copied, so the source must outlive the table.
    embeddedRows = &sourceDialog.data.m_arrSheet[kEmbeddedSheet];
    materialRows = &sourceDialog.data.m_arrSheet[kMaterialsSheet];
    withTotalsRow = options.totalsRow;
    withOverallColumn = options.overallColumn;
    // Modes 1 and 3 both show the counts, but only mode 1 weights the totals by entry, see
    // AddVrsWeighted.
    withCountColumn = options.marksCount == 1 || options.marksCount == 3;
    withGapColumn = options.gapColumn;
    massBlockName = options.massBlock;
}

double qnEntTableVrs::Level(int level) const {
    return origin_.y - level * rowHeight * scale;
}

double qnEntTableVrs::BodyRow(int row) const {
    return origin_.y - (headerHeight + row * rowHeight) * scale;
}

// unitCount is one more than the number of construction rows, the last entry being the place of
// the totals. With 3 the constructions take rows 0 and 1, and the bottom is the top of row 2, or
// of row 3 when the totals row is drawn.
double qnEntTableVrs::VrsBottom() const {
    return BodyRow(unitCount + (withTotalsRow ? 1 : 0) - 1);
}

std::wstring qnEntTableVrs::GetAttValue(const std::wstring& tag) {
    const auto found = attributes_.find(tag);
    return found == attributes_.end() ? L"" : found->second;
}

bool qnEntTableVrs::DrawTable(GcGiWorldDraw* draw) {
    massBlockCell = false;
    // Level, BodyRow and VrsBottom all measure from this point, so it is set before the first of
    // them is used.
    origin_ = positionUcs;
    const double x0 = origin_.x;
    const double y0 = origin_.y;
    const double H = headerHeight * scale;
    const double x1 = x0 + kMarkColumn * scale;
    DrawMainLine(draw, origin_, At(x0, VrsBottom()));
    DrawMainLine(draw, At(x1, y0), At(x1, VrsBottom()));
    if (!columns.empty()) DrawCentredCell(draw, origin_, At(x1, y0), H, columns[0].caption);
    double fixedEnd = x1;
    if (withCountColumn) {
        fixedEnd = x1 + kCountColumn * scale;
        DrawMainLine(draw, At(fixedEnd, y0), At(fixedEnd, VrsBottom()));
        if (columns.size() > 1) DrawCentredCell(draw, At(x1, y0), At(fixedEnd, y0), H, columns[1].caption);
    }
    bodyStart = At(fixedEnd, y0 - H);
    return true;
}

void qnEntTableVrs::DrawExtra(GcGiWorldDraw* draw) {
    // Stands in for a set that was not given, so the code below needs no null checks.
    const SheetRows none;
    const SheetRows& products = dataRows ? *dataRows : none;
    const SheetRows& embedded = embeddedRows ? *embeddedRows : none;
    const SheetRows& materials = materialRows ? *materialRows : none;
    // Past this point at least one group is drawn, which the caption and the row lines need: the
    // cursor gets its place in DrawGroup.
    if (products.empty() && embedded.empty() && materials.empty()) return;
    const double s = scale;
    const double R = rowHeight * s;
    const double H = headerHeight * s;
    const double x0 = origin_.x;
    const double y0 = origin_.y;
    const double x1 = x0 + kMarkColumn * s;
    const int n = unitCount;

    // Every redraw starts again from zero. DrawGroup gives the list its size when it finds it
    // empty and otherwise adds to it, which carries the sums from one group to the next.
    overallTotals.clear();
    const std::pair<const SheetRows*, std::pair<GroupKind, std::wstring>> groups[] = {
        {&products, {kProducts, GetTableText(L"Изделия арматурные", L"IZDARM")}},
        {&embedded, {kEmbedded, GetTableText(L"Изделия закладные", L"IZDZAKL")}},
        {&materials, {kMaterials, GetTableText(L"Материалы", L"MAT")}},
    };
    for (const auto& [rows, group] : groups) {
        if (rows->empty()) continue;
        DrawGroup(draw, *rows, group.first);
        // The title over the group waits until the group is drawn, because only then does the
        // cursor tell how wide it is.
        DrawCentredCell(draw, At(bodyStart.x, y0), At(cursor.x, y0), R, group.second);
        bodyStart.x = cursor.x;
    }
    // The overall column needs both reinforcement and embedded products; materials alone don't
    // bring it up.
    if (withOverallColumn && !products.empty() && !embedded.empty()) {
        std::vector<std::wstring> values{GetTableText(L"Общий|расход", L"VSEGO")};
        double total = 0;
        for (int k = 0; k < n; ++k) {
            values.push_back(sourceDialog.FormatNumber(overallTotals[k]));
            AddVrsWeighted(total, k, overallTotals[k]);
        }
        DrawVrsColumn(draw, values, MeasureColumnWidth(values, 20 * s), 4 * R, total, true, false);
        overallTotals.clear();
    }
    if (!caption.empty()) {
        SetDrawProperties(draw, layerName, colorIndex, lineWeight);
        TextProperties properties = GetTextProperties(kTextCenter, kTextBase);
        properties.height = captionHeight * s;
        DrawText(draw, GetTableText(caption, L"CAPTION"), At((x0 + cursor.x) / 2, y0 + 2 * s), properties);
    }
    cursor.y = y0;
    const double x3 = cursor.x;
    DrawMainLine(draw, At(x0, y0), At(x3, y0));
    const double countEnd = x1 + kCountColumn * s;
    double countSum = 0;
    // Each pass draws a line and, from the second pass on, fills the row above it. With n = 3
    // there are three lines around two rows, whose data have the indexes 0 and 1.
    for (int b = 0; b < n; ++b) {
        DrawMainLine(draw, At(x3, y0 - H - b * R), At(x0, y0 - H - b * R));
        if (b < 1) continue;
        const double y = y0 - H - (b - 1) * R;
        const std::wstring countText = unitCounts && b - 1 < std::ssize(*unitCounts) ? (*unitCounts)[b - 1] : L"";
        const double count = SystemUtil::TextToDouble(countText);
        if (unitCaptions && b - 1 < std::ssize(*unitCaptions))
            DrawCentredCell(draw, At(x0, y), At(x1, y), R, GetBracketName((*unitCaptions)[b - 1]));
        // A count that is blank, zero or negative is written as 1 and enters the sum as 1, so the
        // cells and their total agree.
        if (withCountColumn) DrawCentredCell(draw, At(x1, y), At(countEnd, y), R, count > 0 ? countText : L"1");
        countSum += count > 0 ? count : 1;
    }
    if (withTotalsRow) {
        DrawMainLine(draw, At(x3, VrsBottom()), At(x0, VrsBottom()));
        const double y = y0 - H - (n - 1) * R;
        DrawCentredCell(draw, At(x0, y), At(x1, y), R, GetTableText(L"Итого", L"ITOGO"));
        if (withCountColumn) DrawCentredCell(draw, At(x1, y), At(countEnd, y), R, SystemUtil::DoubleToText(countSum));
    }
}

// Materials are told apart by the whole name. For the other kinds the first word decides, so
// steels that differ only after it share one sub-total.
std::wstring qnEntTableVrs::GradeOf(std::wstring_view steel, GroupKind kind) const {
    const std::wstring grade = GetBracketName(steel);
    return kind == kMaterials ? grade : CDrawEntity::GetFirstWord(grade);
}

// A mapped prefix for the standard goes first. Otherwise a source file with "АРМАТУРА" in its
// name, in either case, gives the diameter sign: "12" becomes "%%c12", while "%%C12" stays as it
// is.
void qnEntTableVrs::ApplyNamePrefix(std::wstring& name, std::wstring_view standard,
                                    std::wstring_view sourceFile) const {
    if (sourceDialog.AddMappedPrefix(name, standard)) return;
    if (Contains(ToUpper(sourceFile), L"АРМАТУРА") && !StartsWithNoCase(name, L"%%c")) name = L"%%c" + name;
}

// Draws a column per item, a sub-total after each run of equal standard and grade, and the group's
// total at the end. Runs are found by comparing neighbours only, so the rows must arrive gathered;
// equal rows that lie apart would get separate sub-totals.
void qnEntTableVrs::DrawGroup(GcGiWorldDraw* draw, const SheetRows& rows, GroupKind kind) {
    const double s = scale;
    const double R = rowHeight * s;
    const size_t n = std::max(unitCount, 0);
    if (overallTotals.empty()) overallTotals.assign(n, 0.0);
    std::vector<double> groupSums(n, 0.0);
    std::vector<double> subSums(n, 0.0);
    const double start = bodyStart.x;
    cursor = At(start, Level(4));
    double subStart = cursor.x;
    const std::wstring itemKinds[] = {L"Арматурные", L"Закладные", L"Материалы"};

    for (size_t j = 0; j < rows.size(); ++j) {
        const SheetRow& row = rows[j];
        if (row.size() < 6) continue;
        // Null for the last row and before a row that is too short, and either one closes the run.
        const SheetRow* next = j + 1 < rows.size() && rows[j + 1].size() >= 6 ? &rows[j + 1] : nullptr;
        const std::wstring& standard = row[0];
        const std::wstring grade = GradeOf(row[2], kind);
        std::wstring kindText = GetTableText(L"Прокат марки", L"PROKAT");

        std::vector<std::wstring> values;
        double total = 0;
        // Cell 3 is the title, cell 4 the source file, the masses start at cell 5 and the last
        // cell is no mass. A row for three units has 9 cells, with masses in 5, 6 and 7.
        for (size_t k = 3; k + 1 < row.size(); ++k) {
            if (k == 4) continue;
            std::wstring text = row[k];
            if (k >= 5) {
                // The index check keeps a row with more masses than the table has units from
                // writing past the sums.
                if (const double number = SheetNumber(text); number != 0 && k - 5 < n) {
                    overallTotals[k - 5] += number;
                    groupSums[k - 5] += number;
                    subSums[k - 5] += number;
                    AddVrsWeighted(total, k - 5, number);
                }
            } else {
                // The attributes of the mass blocks are kept for GetAttValue and must be set
                // before DrawVrsColumn creates the cells. The number is stored here without the
                // prefix that the title gets below.
                attributes_[L"IDD"] = text;
                attributes_[L"GOST"] = standard;
                attributes_[L"CLASS"] = grade;
                attributes_[L"IZD"] = itemKinds[kind];
                if (kind == kMaterials) kindText = GetTableText(L"Материал", L"MATERIAL");
                ApplyNamePrefix(text, standard, row[4]);
                if (ToUpper(Left(text, 3)) == L"%%C") kindText = GetTableText(L"Арматура класса", L"ARMATURA");
            }
            values.push_back(std::move(text));
        }
        const double width = std::clamp(MeasureColumnWidth(values, 12 * s), 14 * s, 24 * s);
        DrawVrsColumn(draw, values, width, 0, total, false, true);

        // The run goes on while the next row has the same standard and grade. The heading drawn at
        // its end takes kindText from the run's last item.
        if (next && (*next)[0] == standard && GradeOf((*next)[2], kind) == grade) continue;
        if (withGapColumn) {
            cursor.x += kGapColumn * s;
            DrawMainLine(draw, At(cursor.x, Level(4)), At(cursor.x, VrsBottom()));
        }
        std::vector<std::wstring> sums{GetTableText(L"Итого", L"ITOGO")};
        double subTotal = 0;
        for (size_t k = 0; k < n; ++k) {
            sums.push_back(sourceDialog.FormatNumber(subSums[k]));
            AddVrsWeighted(subTotal, k, subSums[k]);
            // Emptied as soon as it is written, so the next run starts from zero.
            subSums[k] = 0;
        }
        DrawVrsColumn(draw, sums, MeasureColumnWidth(sums, 15 * s), 3 * R, subTotal, false, false);
        // The cells for standard, grade and kind span the whole run with its gap and sub-total, so
        // they come after those columns.
        DrawCentredCell(draw, At(subStart, Level(3)), At(cursor.x, Level(3)), R, standard);
        DrawCentredCell(draw, At(subStart, Level(2)), At(cursor.x, Level(2)), R, grade);
        DrawCentredCell(draw, At(subStart, Level(1)), At(cursor.x, Level(1)), R, kindText);
        subStart = cursor.x;
    }
    // Drawn before the group total, whose title takes levels 3 to 5 and must not be crossed. The
    // line at Level(1) comes after it and runs under the whole group title.
    for (int level : {4, 3, 2}) DrawMainLine(draw, At(start, Level(level)), At(cursor.x, Level(level)));

    std::vector<std::wstring> values{GetTableText(L"Всего", L"VSEGO")};
    double total = 0;
    for (size_t k = 0; k < n; ++k) {
        values.push_back(sourceDialog.FormatNumber(groupSums[k]));
        AddVrsWeighted(total, k, groupSums[k]);
    }
    DrawVrsColumn(draw, values, MeasureColumnWidth(values, 20 * s), 4 * R, total, true, false);
    DrawMainLine(draw, At(start, Level(1)), At(cursor.x, Level(1)));
}

// Draws one column at the cursor and moves the cursor past it. The extension lengthens the right
// border above Level(4): 3 rows reach the line under the group title, 4 rows the top of the table.
void qnEntTableVrs::DrawVrsColumn(GcGiWorldDraw* draw, const std::vector<std::wstring>& values, double width,
                                  double extension, double total, bool titleInLevel3, bool massCells) {
    const double R = rowHeight * scale;
    const double X = cursor.x;
    const double titleTop = Level(titleInLevel3 ? 3 : 4);
    // An opening brace with a backslash marks a title with formatting codes, which plain text
    // would show as they are.
    if (Contains(values[0], L"{\\")) {
        DrawInsetMTextCell(draw, At(X, titleTop), At(X + width, titleTop), R, values[0]);
    } else {
        DrawCentredCell(draw, At(X, titleTop), At(X + width, titleTop), R, values[0]);
    }
    for (size_t i = 1; i < values.size(); ++i) {
        if (massCells) {
            attributes_[L"KONSTR"] = unitCaptions && i - 1 < unitCaptions->size() ? (*unitCaptions)[i - 1] : L"";
            // Set around the single mass cell only, so that titles, sub-totals and totals never
            // become mass blocks.
            massBlockCell = true;
        }
        DrawNumberCell(draw, At(X, BodyRow(static_cast<int>(i) - 1)), At(X + width, BodyRow(static_cast<int>(i) - 1)),
                       R, values[i]);
        massBlockCell = false;
    }
    if (withTotalsRow && total != 0 && values.size() > 1) {
        // The total goes into the row of the last value. A title and three values make four
        // entries, so it lands in body row 2.
        const double y = BodyRow(static_cast<int>(values.size()) - 2);
        DrawNumberCell(draw, At(X, y), At(X + width, y), R, sourceDialog.FormatNumber(total));
    }
    cursor.x += width;
    DrawMainLine(draw, At(X + width, Level(4) + extension), At(X + width, VrsBottom()));
}

void qnEntTableVrs::AddVrsWeighted(double& total, size_t entry, double value) const {
    if (withTotalsRow && sourceDialog.vrs.marksCount == 1) {
        // The entry is the index of the construction's row, so callers must pass the place in the
        // list, not the cell number of the sheet row.
        AddWeighted(total, entry, value);
    } else {
        total += value;
    }
}

GcDbObjectId qnEntTableVrs::DrawCellText(GcGiWorldDraw* draw, const std::wstring& line, const GcGePoint3d& point,
                                         const TextProperties& properties) {
    // Blocks are inserted only when there is no drawing context, as inserting one adds an object
    // to the drawing, which a mere display must not do.
    if (!draw && massBlockCell && !massBlockName.empty()) {
        if (const GcDbObjectId id = InsertMassBlock(line, point, properties)) return id;
    }
    // Without its block the mass is still written: it is counted in the totals.
    return qnEntTable::DrawCellText(draw, line, point, properties);
}

GcDbObjectId qnEntTableVrs::InsertMassBlock(const std::wstring& line, const GcGePoint3d& point,
                                            const TextProperties& properties) {
    // Stored before the block is inserted, so that GetAttValue can already answer for this tag.
    attributes_[L"MASS"] = line;
    const GcDbObjectId reference = InsertBlockRef(massBlockName, point, scale);
    if (!reference) return {};
    const GcDbObjectId attribute = BlockUtil::SetAttributeValue(reference, L"MASS", line);
    if (auto text = Open<GcDbText>(attribute, kForWrite)) {
        // Place and value are read from the attribute and handed back unchanged: it stays where
        // the block puts it and takes only the look of the table's text.
        const GcGePoint3d at = text->position();
        const std::wstring value = text->textString();
        CDrawEntity::SetTextProperties(*text, at, value, properties);
    }
    return reference;
}

}  // namespace tabulon
