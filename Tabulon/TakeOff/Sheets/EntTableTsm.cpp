// qnEntTableTsm: the columns, the header, and the body with its groups, totals and summary rows.
#include "Tabulon/TakeOff/Sheets/EntTableTsm.h"

#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Open.h"
#include "Platform/Database/Text/MTextLayout.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

constexpr wchar_t kUnitGroupCaption[] = L"Масса металла по элементам конструкций, т";
// Below this a group caption of the header is written on several lines rather than narrowed.
constexpr double kNarrowestGroupCaption = 0.8;
// What a single-line cell text leaves free across its cell. A multi-line cell keeps it too, half on each side, or its
// lines would run up to the cell lines wherever they break.
constexpr double kCaptionMargin = 1;
// Closer than this the lines of a cell would touch.
constexpr double kTightestLineSpacing = 0.75;
// How far the letters of a line reach below its baseline, in text heights.
constexpr double kDescent = 1.0 / 3;
// A text too large for its cell is made smaller by this factor at a time, so many times at most.
constexpr double kShrink = 0.9;
// Each step either tightens the spacing or shrinks the letters, so twenty steps can bring the
// letters down to about 0.9^20 = 0.12 of their height at the least. A text that still does not fit
// then stays as the last step left it.
constexpr int kFitSteps = 20;

GcGePoint3d Right(const GcGePoint3d& point, double distance) {
    return point + GcGeVector3d(distance, 0);
}

GcGePoint3d Down(const GcGePoint3d& point, double distance) {
    return point + GcGeVector3d(0, -distance);
}

// Only the stars at the end go: "A*B**" becomes "A*B", and a text of nothing but stars becomes
// empty.
std::wstring WithoutTrailingStars(std::wstring text) {
    while (!text.empty() && text.back() == L'*') text.pop_back();
    return text;
}

struct FixedColumn {
    const wchar_t* caption;
    double width;
    bool turned;
};

// The first index is the layout. A layout with fewer than six columns leaves the remaining entries
// with a null caption, which SetupColumns skips. The order is fixed by the body, which addresses
// kind, steel, size and number as columns 0 to 3 and, in the second layout, quantity and length as
// 4 and 5.
constexpr FixedColumn kFixedColumns[3][6] = {
    {{L"Вид профиля,\nГОСТ, ТУ", 70, false},
     {L"Наименование или марка металла\nГОСТ, ТУ", 40, false},
     {L"Обозначение и размер профиля,\nмм", 45, false},
     {L"N по порядку", 10, true}},
    {{L"Вид профиля,\nГОСТ, СТБ, ТУ", 70, false},
     {L"Наименование или марка металла\nГОСТ, СТБ, ТУ", 40, false},
     {L"Обозначение и размер профиля,\nмм", 45, false},
     {L"N по порядку", 10, true},
     {L"Количество, шт.", 10, true},
     {L"Длина, мм.", 15, true}},
    {{L"Наименование\n профиля\nГОСТ, ТУ", 30, false},
     {L"Наименование\n или марка металла\nГОСТ, ТУ", 30, false},
     {L"Номер или размеры профиля,\nмм", 30, false},
     {L"Поз.", 10, false}},
};

}  // namespace

double SheetNumber(std::wstring_view text) {
    return SystemUtil::TextToDouble(Trim(text));
}

// The cursor of the body: Y is the top left corner of the next row.
struct qnEntTableTsm::Body {
    GcGePoint3d Y;
    double W = 0;   // the width of the table
    double r = 0;   // a row
    double x0 = 0;  // the kind column
    double x1 = 0;  // the steel column
    double wu = 0;  // a unit column
    double wl = 0;  // the total and the area column
    // The number of unit columns; it is also the index of the mass total in the sums, behind the
    // units.
    int u = 0;
    // 2 in the layout with quantity and length, otherwise 0; it shifts the indices of whatever
    // stands to the right of the number column.
    int e = 0;  // the quantity and length columns

    // Moves the cursor only; the line between two rows is drawn by the caller, who knows whether
    // it is thin or heavy and where it starts.
    void NextRow() { Y = Down(Y, r); }
};

qnEntTableTsm::qnEntTableTsm(SheetSource& source) : sourceDialog(source) {
    scale = 1;
    rowHeight = 8;
    // The header heights of the first two layouts; SetupColumns replaces them for the third.
    headerHeight = 50;
    groupHeight = 10;
    lineInsetLeft = lineInsetRight = 0;
    localTexts = LocalizesTables();
    LoadNotes();
    LoadSteelOrder();
}

// The lookup key contains columnCounter, so the captions of the user's files belong to the order
// of these calls: a new call between two others shifts the keys of those after it. Unit columns go
// through AddColumn directly and are not counted.
int qnEntTableTsm::AddNamedColumn(std::wstring columnCaption, double width, bool turned) {
    LoadColumnCaption(columnCaption, LayoutNumber(), columnCounter, captionKey);
    TableColumn& column = AddColumn(std::move(columnCaption), width);
    column.turnedCaption = turned;
    return static_cast<int>(columns.size()) - 1;
}

void qnEntTableTsm::SetupColumns() {
    // The captions are read from "tsm.ini" in place of the user's file, after the administrator's and the drawing's.
    const UserIniScope tsmIni(CDrawEntity::GetConfigFilePath(L"tsm.ini"));
    const int layout = sourceDialog.tsm.layout;
    if (layout >= 0 && layout <= 2) {
        for (const FixedColumn& column : kFixedColumns[layout]) {
            if (column.caption) AddNamedColumn(column.caption, column.width, column.turned);
        }
    }
    if (IsGostLayout()) {
        headerHeight = 30;
        groupHeight = 8;
        numberRowHeight = 4;
    }
    // All unit columns get the same width. DrawExtra relies on this, as it reads the width of the
    // first one for the cells of the totals rows.
    unitColumnWidth = IsGostLayout() ? 15 : 20;
    const size_t firstUnit = columns.size();
    for (int i = 0; i < unitCount; ++i) {
        // The list of captions may be absent or shorter than unitCount; the columns beyond it get
        // "$", which is drawn as an empty cell.
        const bool captioned = unitCaptions && i < std::ssize(*unitCaptions);
        AddColumn(captioned ? (*unitCaptions)[i] : L"$", unitColumnWidth).turnedCaption = true;
    }
    // The group is keyed by the caption of its first column, because DrawColumnHeader recognises
    // the start and end of a group by caption and not by index.
    if (firstUnit < columns.size()) {
        const std::wstring& first = columns[firstUnit].caption;
        groupEnds[first] = L"$";
        groupCaptions[first] = GetTableText(kUnitGroupCaption, L"");
    }
    // The mass and area columns share one width, as the body places both from the right edge with
    // the width of the last column.
    const double totalWidth = IsGostLayout() ? 25 : 20;
    AddNamedColumn(L"Общая\nмасса, т.", totalWidth, false);
    if (sourceDialog.tsm.area) AddNamedColumn(L"Площадь\nокрашив. поверх., м2", totalWidth, false);
}

bool qnEntTableTsm::DrawTable(GcGiWorldDraw* draw) {
    const GcGePoint3d topLeft = CalcTopLeft();
    const double width = totalWidth;
    // DrawExtra starts the body at this point, so the header has to be drawn before it.
    bodyStart = Down(topLeft, headerHeight * scale);
    if (sourceDialog.tsm.captionOn) {
        const double c = captionHeight * scale;
        // The cell call takes no letter height, so the member is exchanged for the title and put
        // back before the header is drawn.
        const double usual = textHeight;
        textHeight = captionHeight;
        const std::wstring text = GetTableText(sourceDialog.tsm.caption, Format(L"CAPTION%d", LayoutNumber()));
        // The cell starts two title heights above the table and is one high, which leaves one
        // title height free between the title and the table. With a height of 5 it reaches from 10
        // down to 5 above the top line.
        DrawCentredCell(draw, topLeft + GcGeVector3d(0, 2 * c), topLeft + GcGeVector3d(width, 2 * c), c, text);
        textHeight = usual;
    }
    DrawColumnHeader(draw, topLeft);
    return true;
}

// Walks the columns from left to right. Each draws the line on its right side, the outer left line
// being drawn beforehand, and a column inside a group keeps its caption and its line below the
// band of height G that holds the group caption.
void qnEntTableTsm::DrawColumnHeader(GcGiWorldDraw* draw, const GcGePoint3d& topLeft) {
    const double H = headerHeight * scale;
    const double G = groupHeight * scale;
    DrawMainLine(draw, topLeft, Down(topLeft, H));

    bool open = false;
    std::wstring endKey;
    std::wstring groupCaption;
    GcGePoint3d groupStart;
    GcGePoint3d Q = topLeft;
    for (size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& column = columns[i];
        const GcGePoint3d R = Right(Q, ColumnWidth(i));
        if (const auto end = groupEnds.find(column.caption); !open && end != groupEnds.end()) {
            open = true;
            endKey = end->second;
            const auto found = groupCaptions.find(column.caption);
            groupCaption = found == groupCaptions.end() ? L"" : found->second;
            groupStart = Q;
        } else if (open && EqualsNoCase(column.caption, endKey)) {
            // The column with the end key still belongs to the group, so R is the group's right
            // edge. The caption has to wait until here because that edge is not known earlier.
            open = false;
            const GcDbObjectId id = DrawCentredCell(draw, groupStart, R, G, groupCaption);
            // The width factor is read only when there is no draw context; otherwise it stays 0
            // and the caption is left as written. A factor of 0.7 leads to the caption being
            // erased and written on several lines, while 0.85 keeps it.
            const double factor = draw ? 0 : CDrawEntity::GetTextWidthFactor(id);
            if (factor > 0 && factor < kNarrowestGroupCaption) {
                CDrawEntity::EraseObject(id);
                DrawInsetMTextCell(draw, groupStart, R, G, groupCaption);
            }
        }

        const bool last = i + 1 == columns.size();
        // The last column does not take this path even inside an open group, since its right line
        // is the edge of the table and runs the full height.
        if (open && !last) {
            DrawMainLine(draw, Down(R, G), Down(R, H));
            DrawInsetMTextCell(draw, Down(R, G), Q, H - G, column.caption, column.turnedCaption);
        } else {
            DrawMainLine(draw, R, Down(R, H));
            // A key that is still set here means that a group ends with this column. Its caption
            // goes below the band, and the line under the band is drawn in one piece from
            // groupStart. Clearing the key lets the following columns use the full height again.
            if (!endKey.empty()) {
                DrawInsetMTextCell(draw, Down(R, G), Q, H - G, column.caption, column.turnedCaption);
                endKey.clear();
                open = false;
                DrawMainLine(draw, Down(groupStart, G), Down(R, G));
            } else {
                DrawInsetMTextCell(draw, R, Q, H, column.caption, column.turnedCaption);
            }
        }
        Q = R;
    }
    DrawMainLine(draw, topLeft, Q);
    DrawMainLine(draw, Down(topLeft, H), Down(Q, H));
}

void qnEntTableTsm::FormatRowNumbers() {
    // Once per table: formatting is rounding, and a rounded value must not be rounded up again at every frame.
    if (rowsFormatted_ || !dataRows) return;
    rowsFormatted_ = true;
    // The index of the first unit mass in a row: 5, or 7 where quantity and length come before it.
    // The texts to the left are not numbers to be rounded.
    const size_t first = 5 + (IsStbLayout() ? 2 : 0);
    // The rows are rewritten in place, so DrawExtra later adds up the rounded values and the
    // totals agree with the figures printed in the cells.
    for (SheetRow& row : *dataRows) {
        for (size_t k = first; k < row.size(); ++k) row[k] = sourceDialog.FormatNumber(SheetNumber(row[k]));
    }
}

// The first name of a kind is taken whatever its length; later ones are added only if they have at
// most six characters and are not listed yet. The comma appended on both sides keeps "85" from
// being found within "8509".
void qnEntTableTsm::MergeProfileName(std::wstring_view name) {
    if (collectedNames_.empty()) {
        collectedNames_ = name;
    } else if (Length(name) <= 6 && !Contains(collectedNames_ + L",", std::wstring(name) + L",")) {
        collectedNames_ += L", ";
        collectedNames_ += name;
    }
}

std::wstring qnEntTableTsm::FormatKindText(std::wstring_view kind) {
    std::wstring text = collectedNames_ + L"\n" + std::wstring(kind);
    if (sourceDialog.tsm.stripAsterisk) text = WithoutTrailingStars(text);
    // Emptied so that the next kind collects its own names. The function must therefore be called
    // once per kind, after its last row has been merged.
    collectedNames_.clear();
    return text;
}

// The grade is the start of the steel text, and what follows it goes on a second line: "С245 ГОСТ
// 27772" gives "С245" above "ГОСТ 27772". The stars are stripped from the end of the finished
// text, so those of the grade go only when nothing follows it.
std::wstring qnEntTableTsm::FormatSteelText(std::wstring_view grade, std::wstring_view steel) const {
    std::wstring text(grade);
    if (!sourceDialog.tsm.steelWithoutGost) text += L"\n" + TrimLeft(Mid(steel, Length(grade)));
    return sourceDialog.tsm.stripAsterisk ? WithoutTrailingStars(text) : text;
}

GcDbObjectId qnEntTableTsm::DrawCentredCell(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b,
                                            double height, std::wstring_view cellText) {
    if (cellText.empty()) return {};
    return DrawTextCell(draw, {a, b, height}, cellText);
}

void qnEntTableTsm::DrawNumberCell(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b, double height,
                                   std::wstring_view cellText) {
    if (!cellText.empty() && SheetNumber(cellText) != 0) DrawCentredCell(draw, a, b, height, cellText);
}

GcDbObjectId qnEntTableTsm::DrawInsetMTextCell(GcGiWorldDraw* draw, GcGePoint3d a, GcGePoint3d b, double height,
                                               std::wstring_view cellText, bool turned) {
    // The margin of the options, and the clearance that keeps the letters off the cell lines.
    const double m = (sourceDialog.tsm.insetMargin + kCaptionMargin / 2) * scale;
    // A turned text's lines end at the lines of the cell, which its letters would touch.
    const double along = turned ? m + kCaptionMargin / 2 * scale : m;
    // The two corners may come in either order, and the header does pass the right one first. The
    // references sort them by x, and as the points are copies, moving them does not touch the
    // caller's.
    GcGePoint3d& left = a.x <= b.x ? a : b;
    GcGePoint3d& right = a.x <= b.x ? b : a;
    left.x += m;
    right.x -= m;
    // Corners at the same height both lie on the top edge and move down together; corners at
    // different heights move towards each other.
    if (turned || std::abs(a.y - b.y) < kGeTolerance) {
        a.y -= along;
        b.y -= along;
    } else {
        GcGePoint3d& higher = a.y > b.y ? a : b;
        GcGePoint3d& lower = a.y > b.y ? b : a;
        higher.y -= m;
        lower.y += m;
    }
    const double across = right.x - left.x;
    // With an option margin of 1 and a scale of 1, m is 1.5 and a turned text has 2 along its
    // lines. A cell 20 wide and 40 high then leaves 17 across and 36 down, and the fit below gets
    // 36 as line length and 17 as height.
    const double down = height - 2 * along;
    const GcDbObjectId id = DrawMTextCell(draw, {left, right, down}, cellText, kMiddleCenter, turned);
    // A turned text runs up its cell: its lines are as long as the cell is high.
    if (id) FitMTextLines(id, turned ? down : across, turned ? across : down);
    return id;
}

// The lines are first drawn closer together, down to the tightest spacing; when even that does not fit, the letters
// are made smaller and the spacing tried again. A spacing the text was given that already fits is kept.
void qnEntTableTsm::FitMTextLines(GcDbObjectId id, double width, double height) {
    auto mtext = Open<GcDbMText>(id, kForWrite, kEvenIfLocked);
    // Margins can use up a small cell entirely; with no room left the text stays as drawn, as no
    // size could fit it.
    if (!mtext || width <= 0 || height <= 0) return;
    const double given = mtext->lineSpacingFactor();
    // A text given a closer spacing than the limit keeps it: the lower bound is then its own
    // spacing, and only the letters can still change.
    const double tightest = std::min(given, kTightestLineSpacing);
    for (int step = 0; step < kFitSteps; ++step) {
        const MTextLayout layout = mtext->layout();
        const double letters = mtext->textHeight();
        const double spacing = mtext->lineSpacingFactor();
        // The box reaches from the top of the first line down to the last baseline and stands in the middle of the
        // cell; the tails of the last line's letters hang below it, so the cell must have that room on both sides.
        const double needed = layout.box.height() + 2 * letters * kDescent;
        const bool narrowEnough = layout.box.width() <= width + kGeTolerance;
        if (narrowEnough && needed <= height + kGeTolerance) return;
        // Closer lines help only against excess height and need at least two lines. A text that is
        // too wide goes straight to smaller letters.
        if (narrowEnough && layout.lineCount >= 2 && spacing > tightest + kGeTolerance) {
            const double pitch = kMTextLinePitch * letters;
            // The excess height is divided among the gaps between the lines. With three lines, a
            // pitch of 4 and an excess of 2, the spacing falls by 2 / (2 x 4) = 0.25, from 1 to
            // 0.75, which is just accepted.
            const double closer = spacing - (needed - height) / ((layout.lineCount - 1) * pitch);
            if (closer >= tightest - kGeTolerance) {
                mtext->setLineSpacingFactor(closer);
                continue;
            }
        }
        // Smaller letters may fit at the given spacing, so the next step starts from it again and
        // not from a tightened one.
        mtext->setLineSpacingFactor(given);
        mtext->setTextHeight(letters * kShrink);
    }
}

GcGePoint3d qnEntTableTsm::ToPrimitive(const GcGePoint3d& world) const {
    return drawEntity.ownerId ? world : ToUcs(world);
}

void qnEntTableTsm::DrawNumberColumnText(GcGiWorldDraw* draw, const GcGePoint3d& rowLeft, double height, int number) {
    const GcGePoint3d from = Right(rowLeft, ColumnWidth(0) + ColumnWidth(1) + ColumnWidth(2));
    DrawCentredCell(draw, from, Right(from, ColumnWidth(3)), height, std::to_wstring(number));
}

void qnEntTableTsm::DrawGroupLine(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b) {
    if (sourceDialog.tsm.steelLine) {
        DrawMainLine(draw, a, b);
    } else {
        DrawThinLine(draw, a, b);
    }
}

// The counter advances only if empty rows are numbered, so the numbers stay consecutive either
// way. After three data rows with the counter at 0, the empty row gets 1 + 3 = 4 and the next data
// row 5.
void qnEntTableTsm::AddEmptyRow(GcGiWorldDraw* draw, Body& body, int base, int& counter) {
    if (sourceDialog.tsm.numberEmpty) {
        ++counter;
        DrawNumberColumnText(draw, body.Y, body.r, counter + base);
    }
    // A base of 0 comes from the grand total, which draws its own line and moves the cursor
    // itself.
    if (base == 0) return;
    DrawThinLine(draw, Right(body.Y, body.x0 + body.x1), Right(body.Y, body.W));
    body.NextRow();
}

// Prints the sums of a finished steel or kind and sets them to zero for the next one, so
// grandTotals must not be passed here: the summary still needs it. The row's number has to be
// counted by the caller beforehand.
void qnEntTableTsm::DrawTotalsRow(GcGiWorldDraw* draw, Body& body, int number, double labelFrom, double labelTo,
                                  std::wstring_view label, std::vector<double>& sums) {
    const int area = sourceDialog.tsm.area ? 1 : 0;
    // The sums hold the units, the mass and the area. With three units that is five values: all
    // five are printed with an area column, four without, and in both cases the first three use
    // the unit width.
    const int count = static_cast<int>(sums.size()) - (area ? 0 : 1);
    GcGePoint3d P = Right(body.Y, unitColumnsX);
    for (int i = 0; i < count; ++i) {
        const GcGePoint3d Q = Right(P, i < count - 1 - area ? body.wu : body.wl);
        DrawNumberCell(draw, P, Q, body.r, sourceDialog.FormatNumber(sums[i]));
        sums[i] = 0;
        P = Q;
    }
    DrawInsetMTextCell(draw, Right(body.Y, labelFrom), Right(body.Y, labelTo), body.r, label);
    // The total of a kind spans the table from its left edge and gets the group line. The total of
    // a steel leaves the kind column alone, because the kind's cell is still running there.
    if (labelFrom == 0) {
        DrawGroupLine(draw, body.Y, Right(body.Y, body.W));
    } else {
        DrawThinLine(draw, Right(body.Y, labelFrom), Right(body.Y, body.W));
    }
    DrawNumberColumnText(draw, body.Y, body.r, number);
    body.NextRow();
}

void qnEntTableTsm::DrawSizeCell(GcGiWorldDraw* draw, Body& body, const GcGePoint3d& a, const GcGePoint3d& b,
                                 std::wstring sizeText, std::wstring_view kind) {
    std::wstring symbol;
    // The symbol block is a substitute for a mapped prefix and is looked up only when entities are
    // created, as it is placed by the position of the created text. A kind that has no block is
    // tried once more without its trailing stars.
    if (!sourceDialog.AddMappedPrefix(sizeText, kind) && !draw) {
        symbol = sourceDialog.SymbolBlock(kind);
        if (symbol.empty()) symbol = sourceDialog.SymbolBlock(WithoutTrailingStars(std::wstring(kind)));
    }
    // "{\" opens formatting codes that only a multi-line text interprets; a single-line text would
    // show them as letters.
    if (symbol.empty() && Contains(sizeText, L"{\\")) {
        DrawInsetMTextCell(draw, a, b, body.r, sizeText);
        return;
    }
    const GcDbObjectId id = DrawCentredCell(draw, a, b, body.r, sizeText);
    if (symbol.empty() || !id) return;
    // The block definition has to be in the drawing before a reference to it can be inserted by
    // name.
    CDrawEntity::ImportBlockFromBlocksFolder(L"tsm", symbol);
    GcGePoint3d at;
    double height = 0;
    if (const auto text = Peek<GcDbText>(id)) {
        at = text->position();
        height = text->height();
    } else {
        return;
    }
    // The text's point is in world coordinates, the primitives take the table's own.
    InsertBlockRef(symbol, Right(ToPrimitive(at), -scale), height);
}

void qnEntTableTsm::DrawExtra(GcGiWorldDraw* draw) {
    FormatRowNumbers();
    // Without data rows the column numbers and the summary are still drawn, with all sums at zero.
    const SheetRows empty;
    const SheetRows& rows = dataRows ? *dataRows : empty;
    const TsmSheetOptions& options = sourceDialog.tsm;

    Body body;
    body.W = totalWidth;
    body.r = rowHeight * scale;
    body.u = unitCount;
    body.e = IsStbLayout() ? 2 : 0;
    body.x0 = kindWidth = ColumnWidth(0);
    body.x1 = steelWidth = ColumnWidth(1);
    body.wu = columns.size() > size_t(4 + body.e) ? ColumnWidth(4 + body.e) : 0;
    body.wl = columns.empty() ? 0 : columns.back().width * scale;
    const std::wstring suffix = IsGostLayout() ? L":" : L"";

    GcGePoint3d P = bodyStart;
    const double numberRow = numberRowHeight * scale;
    for (size_t i = 0; i < columns.size(); ++i) {
        const GcGePoint3d Q = Right(P, ColumnWidth(i));
        DrawCentredCell(draw, P, Q, numberRow, std::to_wstring(i + 1));
        P = Q;
    }
    body.Y = Down(bodyStart, numberRow);
    DrawMainLine(draw, body.Y, Right(body.Y, body.W));
    unitColumnsX = body.x0 + body.x1 + ColumnWidth(2) + ColumnWidth(3);
    if (IsStbLayout()) unitColumnsX += ColumnWidth(4) + ColumnWidth(5);

    // K and S are the top left corners of the current kind cell and steel cell. Both cells span
    // several rows and are drawn only when their group ends, because their height is not known
    // before.
    GcGePoint3d K = body.Y;
    GcGePoint3d S = Right(body.Y, body.x0);
    // One sum per unit, then the mass at index u and the area at u + 1. They are reset here
    // because the table can be drawn many times.
    for (auto* totals : {&grandTotals, &kindTotals, &steelTotals}) totals->assign(body.u + 2, 0.0);
    std::map<std::wstring, std::vector<double>> steelSums;
    std::map<std::wstring, std::wstring> steelStandards;
    collectedNames_.clear();
    GcGePoint3d D = body.Y;
    // Counts the numbered rows that are not data, so that the number of data row j is j + n + 1.
    int n = 0;
    int rowsInKind = 0;
    const int N = static_cast<int>(rows.size());
    for (int j = 0; j < N; ++j) {
        const SheetRow& row = rows[j];
        const SheetRow* next = j + 1 < N ? &rows[j + 1] : nullptr;
        // A row consists of kind, profile name, steel, size and position, then quantity and length
        // in the second layout, the unit masses and the area: 5 + e + u + 1 texts.
        if (row.size() < size_t(6 + body.e + body.u)) continue;  // the take-off never hands such a row over
        ++rowsInKind;
        const std::wstring& kind = row[0];
        MergeProfileName(row[1]);
        const std::wstring& steel = row[2];
        // The steel text splits at its first blank into the grade and its standard. Without a
        // blank the kind stands in for the standard, and if a grade occurs several times the last
        // row decides.
        const int blank = Find(steel, L' ');
        const std::wstring grade = blank < 0 ? steel : Left(steel, blank);
        steelStandards[grade] = blank < 0 ? kind : TrimLeft(Mid(steel, blank + 1));
        std::vector<double>& sums = steelSums[grade];
        if (sums.empty()) sums.assign(body.u + 1, 0.0);

        double rowSum = 0;
        P = Right(body.Y, body.x0 + body.x1);
        // The profile name has no column of its own, so text k belongs to column k - 1. The loop
        // stops before the area, which is placed from the right edge further down.
        for (size_t k = 3; k + 1 < row.size(); ++k) {
            const GcGePoint3d Q = Right(P, ColumnWidth(k - 1));
            // The stored position is replaced by the running number, which also counts the empty
            // and totals rows above.
            std::wstring text = k == 4 ? std::to_wstring(j + n + 1) : row[k];
            if (k >= size_t(5 + body.e)) {
                if (const double v = SheetNumber(text); v != 0) {
                    // The first unit mass gets index 0 in either form: k = 5 with e = 0, and k = 7
                    // with e = 2.
                    const size_t index = k - 5 - body.e;
                    rowSum += v;
                    sums[index] += v;
                    for (auto* totals : {&grandTotals, &kindTotals, &steelTotals}) (*totals)[index] += v;
                }
            }
            if (k == 3) {
                DrawSizeCell(draw, body, P, Q, text, kind);
            } else {
                DrawNumberCell(draw, P, Q, body.r, text);
            }
            P = Q;
        }
        sums[body.u] += rowSum;
        const double area = SheetNumber(row.back());
        for (auto* totals : {&grandTotals, &kindTotals, &steelTotals}) {
            (*totals)[body.u] += rowSum;
            (*totals)[body.u + 1] += area;
        }
        const std::wstring rowTotal = sourceDialog.FormatNumber(rowSum);
        if (options.area) {
            DrawNumberCell(draw, Right(body.Y, body.W - body.wl), Right(body.Y, body.W), body.r, row.back());
            DrawNumberCell(draw, Right(body.Y, body.W - 2 * body.wl), Right(body.Y, body.W - body.wl), body.r,
                           rowTotal);
        } else {
            DrawNumberCell(draw, Right(body.Y, body.W - body.wl), Right(body.Y, body.W), body.r, rowTotal);
        }
        body.NextRow();

        const double totalsRows = options.totalsRows ? body.r : 0;
        // Groups are found by comparing neighbours only, so the rows must arrive sorted by kind
        // and, within it, by steel. Otherwise one kind would be split into several cells.
        if (next && (*next)[2] == steel && (*next)[0] == kind) {
            DrawThinLine(draw, Right(body.Y, body.x0 + body.x1), Right(body.Y, body.W));
        } else if (next && (*next)[0] == kind) {
            if (options.blankRow) AddEmptyRow(draw, body, j + 1, n);
            if (options.totalsRows) {
                ++n;
                DrawTotalsRow(draw, body, j + 1 + n, body.x0, body.x0 + body.x1,
                              GetTableText(L"Итого" + suffix, L"ITOGO"), steelTotals);
            }
            // The cursor already stands below the totals row, which is not part of the steel cell.
            // Three rows of 8 and a totals row put it 32 below S, and the cell becomes 24 high.
            DrawInsetMTextCell(draw, S, Right(S, body.x1), S.y - body.Y.y - totalsRows, FormatSteelText(grade, steel));
            S = Right(body.Y, body.x0);
            DrawGroupLine(draw, S, Right(body.Y, body.W));
        } else {
            // A kind of one row needs room for the two lines of its cell.
            if (rowsInKind == 1 && !options.blankRow && !options.totalsRows) AddEmptyRow(draw, body, j + 1, n);
            rowsInKind = 0;
            if (options.blankRow) AddEmptyRow(draw, body, j + 1, n);
            D = body.Y;
            if (options.totalsRows) {
                ++n;
                // The steel's total precedes the kind's, and n is raised before each, so both get
                // consecutive numbers.
                DrawTotalsRow(draw, body, j + 1 + n, body.x0, body.x0 + body.x1,
                              GetTableText(L"Итого" + suffix, L"ITOGO"), steelTotals);
                ++n;
                DrawTotalsRow(draw, body, j + 1 + n, 0, body.x0, GetTableText(L"Всего профиля" + suffix, L"VSEGO"),
                              kindTotals);
                D = body.Y;
            }
            // Only the kind's own totals row is taken off here, while the steel cell below loses
            // two. For one steel with three rows of 8, the cursor is 40 below K; the kind cell is
            // 32 high and the steel cell 24.
            DrawInsetMTextCell(draw, K, Right(K, body.x0), K.y - body.Y.y - totalsRows, FormatKindText(kind));
            K = body.Y;
            DrawInsetMTextCell(draw, S, Right(S, body.x1), S.y - body.Y.y - 2 * totalsRows,
                               FormatSteelText(grade, steel));
            S = Right(body.Y, body.x0);
            DrawGroupLine(draw, body.Y, Right(body.Y, body.W));
        }
    }
    // Must come before the vertical lines: it moves the cursor to the bottom of the summary, and
    // the lines run down to there.
    DrawSummary(draw, body, N, n, steelSums, steelStandards);

    // The vertical lines of the body; in the later form the summary labels span the first two columns.
    DrawMainLine(draw, bodyStart, GcGePoint3d(bodyStart.x, body.Y.y, bodyStart.z));
    double x = bodyStart.x;
    for (size_t i = 0; i < columns.size(); ++i) {
        x += ColumnWidth(i);
        const double bottom = i == 0 && IsGostLayout() ? D.y : body.Y.y;
        DrawMainLine(draw, GcGePoint3d(x, bodyStart.y, bodyStart.z), GcGePoint3d(x, bottom, bodyStart.z));
    }
}

void qnEntTableTsm::DrawSummary(GcGiWorldDraw* draw, Body& body, int dataRowCount, int extraRows,
                                const std::map<std::wstring, std::vector<double>>& steelSums,
                                std::map<std::wstring, std::wstring>& steelStandards) {
    const TsmSheetOptions& options = sourceDialog.tsm;
    const bool gost = IsGostLayout();
    const std::wstring suffix = gost ? L":" : L"";
    const double r = body.r;
    const auto unitCells = [&](const std::function<std::wstring(int)>& text, int last, bool tall) {
        GcGePoint3d P = Right(body.Y, unitColumnsX);
        for (int i = 0; i <= last; ++i) {
            const GcGePoint3d Q = Right(P, i < body.u ? body.wu : body.wl);
            if (tall && i >= body.u) DrawNumberCell(draw, Down(P, r), Down(Q, r), 2 * r, text(i));
            DrawNumberCell(draw, P, Q, r, text(i));
            P = Q;
        }
    };

    // The grand total.
    int m = dataRowCount + extraRows;
    AddEmptyRow(draw, body, 0, m);
    body.NextRow();
    DrawMainLine(draw, body.Y, Right(body.Y, body.W));
    if (gost) body.Y = Down(body.Y, -r);  // the grand total takes the place of the empty row
    unitCells([&](int i) { return sourceDialog.FormatNumber(grandTotals[i]); }, body.u + (options.area ? 1 : 0), gost);
    // The number written for the empty row now serves the grand total in its place, so the count
    // goes back by one and no second number is drawn over it.
    if (gost && options.numberEmpty) {
        --m;
    } else {
        DrawNumberColumnText(draw, body.Y, r, m + 1);
    }
    double labelEnd = body.x0;
    if (gost) {
        ++m;
        // The third layout gives the grand total two more rows with a common number. After 10 rows
        // it takes 11 and 12, and the first grade gets 13.
        DrawNumberColumnText(draw, Down(body.Y, r), 2 * r, m + 1);
        labelEnd = body.x0 + body.x1;
    }
    DrawInsetMTextCell(draw, body.Y, Right(body.Y, labelEnd), r,
                       GetTableText(L"Всего масса металла" + suffix, L"VSEGOM"));
    if (gost) body.Y = Down(body.Y, 2 * r);
    body.NextRow();
    DrawMainLine(draw, body.Y, Right(body.Y, body.W));

    // The steel grades, ranked by "СТАЛИ.txt"; a grade without a rank comes last.
    std::vector<std::pair<std::wstring, int>> grades;
    for (const auto& [grade, sums] : steelSums) {
        const auto rank = steelOrder.find(grade);
        if (rank == steelOrder.end()) {
            grades.emplace_back(grade, 9999);
            continue;
        }
        // Inserting before the first entry of equal or higher rank keeps the list sorted. Grades
        // arriving as A 203, B 101, C without rank and D 102 end up as B, D, A, C.
        const auto before =
            std::ranges::find_if(grades, [&](const auto& listed) { return listed.second >= rank->second; });
        grades.emplace(before, grade, rank->second);
    }
    if (gost) {
        DrawInsetMTextCell(draw, Down(body.Y, -2 * r), Right(Down(body.Y, -2 * r), body.x0 + body.x1), 2 * r,
                           GetTableText(L"В том числе по маркам\n или наименованиям" + suffix, L"MARKA"));
    } else {
        DrawInsetMTextCell(draw, body.Y, Right(body.Y, body.x0), static_cast<double>(grades.size()) * r,
                           GetTableText(L"В т. ч. по маркам стали" + suffix, L"MARKA"));
    }
    // The numbers above were written as m + 1; this brings m level with the last one written, and
    // the loop then counts on from it.
    ++m;
    for (size_t g = 0; g < grades.size(); ++g) {
        ++m;
        const std::vector<double>& sums = steelSums.at(grades[g].first);
        // The sums per grade hold no area, so the cells end with the mass at index u.
        unitCells([&](int i) { return sourceDialog.FormatNumber(sums[i]); }, body.u, false);
        const double from = gost ? 0 : body.x0;
        DrawInsetMTextCell(draw, Right(body.Y, from), Right(body.Y, body.x0 + body.x1), r, grades[g].first);
        DrawNumberColumnText(draw, body.Y, r, m);
        body.NextRow();
        if (g + 1 < grades.size()) DrawThinLine(draw, Right(body.Y, from), Right(body.Y, body.W));
    }
    DrawMainLine(draw, body.Y, Right(body.Y, body.W));

    if (options.massRow) {
        const double K = options.koef;
        unitCells([&](int i) { return sourceDialog.FormatNumber(grandTotals[i] * K); }, body.u, false);
        DrawNumberColumnText(draw, body.Y, r, m + 1);
        const std::wstring label =
            GetTableText(L"Масса конструкций (К=", L"MASSA") + SystemUtil::DoubleToText(K) + L")";
        DrawInsetMTextCell(draw, body.Y, Right(body.Y, gost ? body.x0 + body.x1 : body.x0), r, label);
        body.NextRow();
        DrawMainLine(draw, body.Y, Right(body.Y, body.W));
    }

    const std::wstring area = GetTableText(L"Площадь поверхности конструкций", L"AREA") + L" " +
                              sourceDialog.FormatNumber(grandTotals[body.u + 1]) + L" кв. м.";
    // The cursor does not move any more, so this text and the notes stand below the closing line,
    // outside the vertical lines of the table.
    DrawCentredCell(draw, body.Y, Right(body.Y, body.W), r, area);

    if (notes.empty()) return;
    // The placeholder is replaced once and the result kept in the member, as the table may be
    // drawn repeatedly.
    if (!notesExpanded_) {
        notesExpanded_ = true;
        notes = Replace(notes, L"[СТАЛИ]", BuildSteelNotes(steelStandards));
    }
    const MTextProperties properties{cellTextHeight * scale, kTopLeft, textStyleId, cellLineSpacing};
    SetDrawProperties(draw, layerName, colorIndex, lineWeight);
    // The notes start two rows below the table's closing line, indented by one row height, and
    // extend to the right edge.
    DrawMTextBox(draw, notes, Down(Right(body.Y, r), 2 * r), Down(Right(body.Y, body.W), 2 * r), properties);
}

}  // namespace tabulon
