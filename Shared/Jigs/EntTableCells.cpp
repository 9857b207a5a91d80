// qnEntTable: the texts of one cell.
#include "Platform/Database/Open.h"
#include "Platform/Database/Text/MTextLayout.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Jigs/EntTable.h"

namespace {

// On paper.
constexpr double kLineGap = 0.8;
// Taken off the width before a text is fitted. A body cell in a column of 15 has 13 between its
// insets and so 12 for the text; a header cell has no insets and keeps 14.
constexpr double kFitMargin = 1;

std::vector<std::wstring> SplitCellLines(std::wstring_view text) {
    return Split(Replace(text, L"|", L"\n"), L'\n');
}

// Brings both corners down to the lower one, so that width is measured horizontally and heights
// count from one level.
TableCell Levelled(TableCell cell) {
    cell.from.y = cell.to.y = std::min(cell.from.y, cell.to.y);
    return cell;
}

}  // namespace

GcDbObjectId qnEntTable::DrawTextCell(GcGiWorldDraw* draw, const TableCell& cell, std::wstring_view cellText,
                                      const CellFormat& format) {
    SetDrawProperties(draw, layerName, colorIndex, lineWeight);
    const std::vector<std::wstring> lines = SplitCellLines(cellText);
    const std::vector<std::wstring> plainLines = SplitCellLines(format.plainText);
    const auto [from, to, height] = Levelled(cell);
    const double available = from.distanceTo(to) - kFitMargin * scale;
    const double pitch = (textHeight + kLineGap) * scale;

    GcGePoint3d point = format.horizontalMode == kTextCenter ? Midpoint(from, to) : from;
    // Centres the block of lines in the height. Two lines of text height 3 have a pitch of 3.8; in
    // a cell of 15 the first stands at (3.8 - 15) / 2 = -5.6 and the second at -9.4, evenly about
    // the middle at -7.5.
    point.y += (pitch * (static_cast<double>(lines.size()) - 1) - height) / 2;
    GcDbObjectId id;
    for (size_t i = 0; i < lines.size(); ++i, point.y -= pitch) {
        // An empty piece draws nothing but keeps its place, because the loop still moves the point
        // down.
        if (lines[i].empty()) continue;
        TextProperties properties = GetTextProperties(format.horizontalMode, format.verticalMode);
        properties.rotation = format.rotation.value_or(CDrawEntity::RadToDeg((to - from).angle()));

        // Where there will be no entity to narrow, or its field is not evaluated yet, the line is narrowed beforehand.
        const bool hasPlain = i < plainLines.size();
        if (format.fit && (hasPlain || draw)) {
            // A width of 16 where 12 is available multiplies the width factor by 0.75. The test
            // for a positive `available` keeps a very narrow cell from giving a zero or negative
            // factor.
            const double width = TextWidth(hasPlain ? plainLines[i] : lines[i], properties);
            if (width > available && available > 0) properties.widthFactor *= available / width;
        }
        id = DrawCellText(draw, lines[i], point, properties);
        if (format.fit && !hasPlain) CDrawEntity::FitTextWidth(id, available);
    }
    // Still the default id when all pieces were empty.
    return id;
}

GcDbObjectId qnEntTable::DrawCellText(GcGiWorldDraw* draw, const std::wstring& line, const GcGePoint3d& point,
                                      const TextProperties& properties) {
    // The whole line must match a key exactly, including case; parts of a line are not replaced.
    const auto substitute = substitutions.find(line);
    return DrawText(draw, substitute == substitutions.end() ? line : substitute->second, point, properties);
}

GcDbObjectId qnEntTable::DrawMTextCell(GcGiWorldDraw* draw, const TableCell& cell, std::wstring_view cellText,
                                       AttachmentPoint attachment, bool turned) {
    if (cellText.starts_with(L'$')) return {};
    SetDrawProperties(draw, layerName, colorIndex, lineWeight);
    // Copies, because the next line moves one of them down to span the box. Upright text gets its
    // top corner and the opposite bottom one; turned text starts from the bottom corner, with the
    // opposite one at the top.
    auto [corner, opposite, height] = Levelled(cell);
    (turned ? corner : opposite).y -= height;
    const MTextProperties properties{cellTextHeight * scale, attachment, textStyleId, cellLineSpacing};
    return DrawMTextBox(draw, cellText, corner, opposite, properties, turned);
}

int qnEntTable::AdjustMTextSpacing(GcDbObjectId id, double size, SpacingMode mode) {
    auto mtext = Open<GcDbMText>(id, kForWrite, kEvenIfLocked);
    if (!mtext) return 1;
    const MTextLayout layout = mtext->layout();
    // A single line has no spacing to adjust, and an empty layout still counts as one row.
    if (layout.lineCount < 2) return 1;

    if (mode == kRowPitch) {
        // Factor 1 stands for kMTextLinePitch times the text height, so the wanted pitch is
        // divided by that product.
        mtext->setLineSpacingFactor(size * scale / (kMTextLinePitch * mtext->textHeight()));
    } else {
        // The height has to be measured along the table's own axes. Without an owner these are the
        // axes of the UCS; with one the table is square to the owner and no conversion is needed.
        const GcGeMatrix3d toTable = drawEntity.ownerId ? GcGeMatrix3d() : gcedGetCurrentUCS().inverse();
        const double height = layout.box.transformedBy(toTable * mtext->layoutTransform()).height();
        // A text 20 high with letters of 3, to go into 15, gets the factor (15 - 3) / 20 = 0.6. A
        // text that fits keeps its spacing.
        if (height > size) mtext->setLineSpacingFactor((size - mtext->textHeight()) / height);
    }
    return layout.lineCount;
}
