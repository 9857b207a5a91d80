/*
 * Works out what a row block consists of as a plain list of texts and lines, without touching the
 * drawing. LayoutRowBlock gets the depths from RowDepthsOf, hands over to the layout of the form
 * and then adds the hidden keys. X runs right from the row's left edge and depth runs down from
 * its top, which Builder turns into negative y. Sizes are unscaled; RowWriter applies the scale
 * when it places the reference.
 */
#include "Tabulon/Rows/Blocks/RowBlockLayout.h"

#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Rows/Blocks/RowBlockName.h"
#include "Tabulon/Rows/RowTexts.h"

namespace tabulon {
namespace {

// These equal the platform's numbers for horizontal text modes, so they can't be renumbered.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kFit = 5;
constexpr double kCellMargin = 0.75;

// The parts of the name column of a two-line row: left, right and overhang widths, and the tags.
struct NameParts {
    double left, right, overhang;
    std::wstring_view leftTag, line1Tag, line2Tag, rightTag;
};

// In a column 60 wide the middle part gets 35 for the default kinds, 50 for an underlined row and
// 22 for the mesh rows with 6 and 32 at the sides.
NameParts NamePartsOf(int kind) {
    switch (kind) {
        case kUnderlinedRow: return {5, 5, 1.5, {}, L"НАИМЕНОВАНИЕ", L"СТАЛЬ", {}};
        case kMeshRow:
        case kMeshOverhangRow:
        case kCompactMeshOverhangRow: return {6, 32, 13, L"СЕТКА", L"НАИМЕНОВАНИЕ1", L"НАИМЕНОВАНИЕ2", L"РАЗМЕРЫ"};
        case kCompactMeshRow: return {6, 30, 8, L"СЕТКА", L"НАИМЕНОВАНИЕ1", L"НАИМЕНОВАНИЕ2", L"РАЗМЕРЫ"};
        default: return {12.5, 12.5, 1.5, L"ПРОФИЛЬ", L"НАИМЕНОВАНИЕ", L"СТАЛЬ", L"ДЛИНА"};
    }
}

class Builder {
public:
    std::vector<RowBlockItem> items;

    void Add(std::wstring_view tag, std::wstring_view prompt, int mode, double x, double depth, double width,
             double margin) {
        items.emplace_back(
            AttributeSpec{std::wstring(tag), std::wstring(prompt), mode, false, GcGePoint3d(x, -depth), width, margin});
    }
    void Fit(std::wstring_view tag, std::wstring_view prompt, double x, double depth, double width) {
        Add(tag, prompt, kFit, x, depth, width, kCellMargin);
    }
    void Line(double x1, double x2, double depth) {
        items.emplace_back(LineSpec{GcGePoint3d(x1, -depth), GcGePoint3d(x2, -depth)});
    }
};

void NameColumn(Builder& row, int kind, double x0, double width, const RowDepths& depths) {
    if (kind == kOrdinaryRow) {
        // Both texts stand 2 inside the column: with x0 100 and width 60 the name starts at 102
        // and the length ends at 158. They have no span, because they are fitted together at
        // insertion.
        row.Add(L"НАИМЕНОВАНИЕ", L"Наименование", kLeft, x0 + 2, depths.main, 0, 0);
        row.Add(L"ДЛИНА", L"Длина", kRight, x0 + width - 2, depths.main, 0, 0);
        return;
    }
    const NameParts parts = NamePartsOf(kind);
    const bool underlined = kind == kUnderlinedRow;
    if (!underlined) row.Line(x0 + parts.left, x0 + width - parts.right, depths.separator);
    if (kind == kMeshOverhangRow || kind == kCompactMeshOverhangRow) {
        // With width 60 and overhang 13 the cell starts 47 from x0; its texts run from 48 to 59
        // and the line between them from 48.5 to 59.
        const double x = x0 + width - parts.overhang;
        row.Line(x + 1.5, x0 + width - 1, depths.separator);
        row.Add(L"ВЫПУСКИ1", L"ВЫПУСКИ1", kFit, x + 1, depths.line1, parts.overhang - 2, 0);
        row.Add(L"ВЫПУСКИ2", L"ВЫПУСКИ2", kFit, x + 1, depths.line2, parts.overhang - 2, 0);
    }
    if (!underlined) row.Add(parts.leftTag, parts.leftTag, kFit, x0 + 1, depths.main, parts.left - 2, 0);
    const double lineWidth = width - parts.left - parts.right;
    row.Add(parts.line1Tag, parts.line1Tag, kFit, x0 + parts.left, depths.line1, lineWidth, 0);
    row.Add(parts.line2Tag, parts.line2Tag, kFit, x0 + parts.left, depths.line2, lineWidth, 0);
    if (!underlined) {
        // For a mesh row with overhangs in the same column this text runs from 28.5 to 47.5, which
        // ends it short of the overhang texts at 48.
        row.Add(parts.rightTag, parts.rightTag, kFit, x0 + width - parts.right + 0.5, depths.main,
                parts.right - parts.overhang, 0);
    }
}

void DefineGeneralRowAttributes(Builder& row, int kind, int columns, const ColumnWidths& w, const RowDepths& depths) {
    // A kind above kSplitDesignation is a plain kind with that offset added; it is taken off
    // before NameColumn compares kinds.
    const bool split = kind > kSplitDesignation;
    if (split) kind -= kSplitDesignation;
    const double b = depths.main;
    // A column of width zero gets no attribute, and adding its zero to the offsets leaves the next
    // ones in place.
    if (w.Wf != 0) row.Fit(L"ФОРМАТ", L"Формат", 0, b, w.Wf);
    if (w.Wz != 0) row.Fit(L"ЗОНА", L"Зона", w.Wf, b, w.Wz);
    row.Fit(L"ПОЗИЦИЯ", L"Позиция", w.Wf + w.Wz, b, w.Wp);
    const double xo = w.Wf + w.Wz + w.Wp;
    if (w.Wo != 0 && split) {
        row.Add(L"ОБОЗНАЧЕНИЕ", L"Обозначение", kLeft, xo + 2, b, 0, 0);
        row.Add(L"ОБОЗНАЧЕНИЕ2", L"Обозначение2", kRight, xo + w.Wo - 2, b, 0, 0);
    } else if (w.Wo != 0) {
        row.Fit(L"ОБОЗНАЧЕНИЕ", L"Обозначение", xo, b, w.Wo);
    }
    const double x0 = xo + w.Wo;
    NameColumn(row, kind, x0, w.Wn, depths);
    const double xq = x0 + w.Wn;
    row.Fit(L"КОЛИЧЕСТВО", L"Количество", xq, b, w.Wk);
    // The suffix is one behind the column's place: three columns are КОЛИЧЕСТВО, КОЛИЧЕСТВО1 and
    // КОЛИЧЕСТВО2.
    for (int i = 1; i < columns; ++i)
        row.Fit(L"КОЛИЧЕСТВО" + std::to_wstring(i), L"Количество", xq + i * w.Wk, b, w.Wk);
    if (columns > 1) row.Fit(L"ВСЕГО", L"Всего", xq + columns * w.Wk, b, w.Wk);
    // With one column the mass follows at once; with three, the total starts 3 widths along and
    // the mass 4. The total's room is kept here even if it is to be hidden, and MoveForTotal
    // closes it per row.
    const int massColumn = columns == 1 ? 1 : columns + 1;
    const double xm = xq + massColumn * w.Wk;
    row.Fit(L"МАССА", L"Масса", xm, b, w.Wm);
    if (w.Wr != 0) row.Fit(L"ПРИМЕЧАНИЕ", L"Примечание", xm + w.Wm, b, w.Wr);
}

// Columns one after another; a column that is not drawn still takes its room.
struct Cells {
    Builder& row;
    double depth;
    double x = 0;

    void Cell(std::wstring_view tag, std::wstring_view prompt, double width, bool drawn = true) {
        if (drawn) row.Fit(tag, prompt, x, depth, width);
        x += width;
    }
    void Gap(double width) { x += width; }
};

void DefineKmdRowAttributes(Builder& row, const ColumnWidths& w, double depth) {
    Cells cells{row, depth};
    cells.Cell(L"ПОЗИЦИЯ", L"Позиция", w.Wp);
    cells.Cell(L"ПРОФИЛЬ", L"Профиль", w.Wn, w.Wn != 0);
    cells.Cell(L"ДЛИНА", L"Длина", w.Wx);
    cells.Cell(L"КОЛИЧЕСТВО", L"Количество", w.Wk);
    cells.Cell(L"КОЛИЧЕСТВОН", L"КоличествоН", w.Wk);
    cells.Cell(L"МАССА", L"Масса", w.Wm);
    cells.Cell(L"МАССАВ", L"МассаВ", w.Wm);
    cells.Gap(12);
    cells.Cell(L"СТАЛЬ", L"Сталь", w.Wo);
    cells.Cell(L"ОБОЗНАЧЕНИЕ", L"Обозначение", w.Wr);
}

void DefineShippingRowAttributes(Builder& row, const ColumnWidths& w, double depth) {
    // Here Wx is the width of МАССАВ, whereas DefineKmdRowAttributes uses it for the length and
    // the cable row for start and end.
    Cells cells{row, depth};
    cells.Cell(L"ПОЗИЦИЯ", L"Позиция", w.Wp);
    cells.Cell(L"НАИМЕНОВАНИЕ", L"Наименование", w.Wn, w.Wn != 0);
    cells.Cell(L"КОЛИЧЕСТВО", L"Количество", w.Wk);
    cells.Cell(L"МАССА", L"Масса", w.Wm);
    cells.Cell(L"МАССАВ", L"МассаВ", w.Wx);
    cells.Cell(L"ОБОЗНАЧЕНИЕ", L"Обозначение", w.Wo);
    cells.Cell(L"ПРИМЕЧАНИЕ", L"Примечание", w.Wr);
}

void DefineCableRowAttributes(Builder& row, int columns, const ColumnWidths& w, double depth) {
    Cells cells{row, depth};
    cells.Cell(L"ПОЗИЦИЯ", L"Позиция", w.Wp);
    cells.Cell(L"ПРОФИЛЬ", L"Профиль", w.Wo);
    cells.Cell(L"НАИМЕНОВАНИЕ", L"Наименование", w.Wn);
    // Start and end are written from the cell's left side, however long they are.
    for (const auto& [tag, prompt] : {std::pair{L"НАЧАЛО", L"Начало"}, std::pair{L"КОНЕЦ", L"Конец"}}) {
        row.Add(tag, prompt, kLeft, cells.x, depth, w.Wx, kCellMargin);
        cells.Gap(w.Wx);
    }
    cells.Cell(L"КОЛИЧЕСТВО", L"Количество", w.Wk);
    for (int i = 1; i < columns; ++i) cells.Cell(L"КОЛИЧЕСТВО" + std::to_wstring(i), L"Количество", w.Wk);
    // Unlike in the general row, the total is there even with a single quantity column.
    cells.Cell(L"ВСЕГО", L"Всего", w.Wk);
    cells.Gap(w.Wm);
    cells.Cell(L"ПРИМЕЧАНИЕ", L"Примечание", w.Wr);
    row.items.emplace_back(HiddenKey(L"ГРУППА"));
}

}  // namespace

RowDepths RowDepthsOf(int kind, bool fixedForm, const RowMetrics& metrics) {
    const double h = metrics.rowHeight;
    const double d = metrics.textOffset;
    const int base = kind > kSplitDesignation ? kind - kSplitDesignation : kind;
    // Fixed forms and ordinary rows write on one baseline: height 8 and offset 2 give 6.
    if (fixedForm || base == kOrdinaryRow) return {.main = h - d};
    switch (base) {
        // With height 8 and offset 2 these kinds get 9.25, 8, 6 and 13, so the second line lies in
        // a second row height, while the default kinds fit into one with 4.75, 4, 3.5 and 7.5.
        case kFractionRow:
        case kMeshRow:
        case kMeshOverhangRow: return {h + 1.25, h, h - d, 2 * h - 1.5 * d};
        case kUnderlinedRow: return {h / 2 + 1, 0, h / 2 - d / 4, h - d / 4};
        default: return {h / 2 + 0.75, h / 2, h / 2 - d / 4, h - d / 4};
    }
}

AttributeSpec HiddenKey(std::wstring_view tag) {
    // Placed at the origin without a width, since it carries data and is not seen.
    return {std::wstring(tag), std::wstring(tag), kRight, true, GcGePoint3d(), 0, 0};
}

bool FormHasRazdel(int form) {
    return !IsFixedForm(form);
}
bool FormHasHiddenSteel(int form, int kind) {
    // Underlined rows and the default kinds of NamePartsOf show a СТАЛЬ text of their own; a
    // second attribute with that tag would make lookups by tag ambiguous.
    return kind == kOrdinaryRow && !IsFixedForm(form);
}

std::vector<RowBlockItem> LayoutRowBlock(int form, int kind, int quantityColumns, const ColumnWidths& widths,
                                         const RowMetrics& metrics) {
    Builder row;
    const RowDepths depths = RowDepthsOf(kind, IsFixedForm(form), metrics);
    switch (form) {
        case kKmdForm: DefineKmdRowAttributes(row, widths, depths.main); break;
        case kShippingForm: DefineShippingRowAttributes(row, widths, depths.main); break;
        case kCableLogForm: DefineCableRowAttributes(row, quantityColumns, widths, depths.main); break;
        default: DefineGeneralRowAttributes(row, kind, quantityColumns, widths, depths); break;
    }
    for (const std::wstring_view key : {L"FILE", L"CLASS", L"GOST", L"IDD"}) row.items.emplace_back(HiddenKey(key));
    if (FormHasRazdel(form)) row.items.emplace_back(HiddenKey(L"РАЗДЕЛ"));
    if (FormHasHiddenSteel(form, kind)) row.items.emplace_back(HiddenKey(L"СТАЛЬ"));
    return row.items;
}

}  // namespace tabulon
