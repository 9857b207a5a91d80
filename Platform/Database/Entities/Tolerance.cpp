/*
 * Draws a tolerance as rows of boxes and carries its placing through transformations. The stored
 * text is split into rows, then cells, and each cell is reduced to plain text before it is
 * measured and drawn. Text size comes from the dimension variables, so transformBy moves and turns
 * the frame but does not resize it.
 */
#include "Platform/Database/Entities/Tolerance.h"

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Database/Text/TextPlacement.h"
#include "Platform/Os/Text.h"

namespace {

// A symbol is written as a letter of a symbol font: "{\Fgdt;j}".
std::wstring WithSymbols(std::wstring cell) {
    constexpr std::wstring_view kOpening = L"{\\Fgdt;";
    // Each letter stands at the same index as its symbol below, so both strings must change
    // together. In the example, j has index 9 and becomes ⌖.
    constexpr std::wstring_view kLetters = L"abcdefghijklmnprstu";
    constexpr std::wstring_view kSymbols = L"∠⏊⏥⌓○⫽⌭↗⌯⌖⌒ⓁⓂ⌀Ⓟ◎Ⓢ⌰⏤";
    // The search resumes one character further on, so it ends even when a letter has no symbol and
    // stays as it is.
    for (int at = FindNoCase(cell, kOpening); at >= 0; at = FindNoCase(cell, kOpening, at + 1)) {
        const int letter = at + Length(kOpening);
        if (const int symbol = Find(kLetters, CharAt(cell, letter)); symbol >= 0) cell[letter] = kSymbols[symbol];
    }
    return cell;
}

std::vector<std::wstring> CellsOf(std::wstring_view row) {
    std::vector<std::wstring> cells = Tokenize(Replace(Replace(row, L"%%v", L"\n"), L"%%V", L"\n"), L"\n");
    // The symbols must be put in first, while the font code that marks their letters is still
    // there.
    for (std::wstring& cell : cells) cell = PlainMText(WithSymbols(cell));
    return cells;
}

}  // namespace

std::wstring_view GcDbTolerance::dxfName() const {
    return L"TOLERANCE";
}

ErrorStatus GcDbTolerance::transformBy(const GcGeMatrix3d& matrix) {
    const TransformedTextAxes axes(TextAxes(location(), data().direction, data().normal), matrix);
    if (axes.isDegenerate()) return eDegenerateGeometry;
    ToleranceData& data = edit();
    data.location = matrix * data.location;
    data.direction = axes.direction;
    data.normal = axes.normal;
    return eOk;
}

std::vector<GcGePoint3d> GcDbTolerance::gripPoints() const {
    return {location()};
}

void GcDbTolerance::subWorldDraw(GcGiWorldDraw& draw) const {
    const DimVars vars = dimVars();
    GcGiTextStyle style = GcGiTextStyle::fromRecord(vars.get(kDimtxsty));
    style.textSize = vars.textHeight();
    const double height = style.textSize;

    // From here on coordinates lie in the plane of the tolerance, with its location as the origin.
    const GcGiWorldDraw::Transformed placed(draw, TextAxes(location(), data().direction, data().normal));
    double y = 0;
    for (const std::wstring& row : SplitLines(Replace(text(), L"^J", L"\n"))) {
        double x = 0;
        for (const std::wstring& cell : CellsOf(row)) {
            // Half a text height is left free on each side: at height 2, a text 6 wide gets a cell
            // 8 wide.
            const double right = x + style.extents(cell).x + height;
            draw.polyline({{x, y - height}, {right, y - height}, {right, y + height}, {x, y + height}}, true);
            draw.text({x + height / 2, y - height / 2}, GcGeVector3d::kZAxis, GcGeVector3d::kXAxis, cell, style);
            x = right;
        }
        // A row reaches one height above and below y, so this step makes the next row's top edge
        // meet this one's bottom edge.
        y -= 2 * height;
    }
}
