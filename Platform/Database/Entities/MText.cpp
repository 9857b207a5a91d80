/*
 * Lays out, measures, draws and breaks up multi-line text. frame() gathers the settings that shape
 * the layout, which is worked out in the text's own coordinates; layoutTransform carries it into
 * the world by location, direction and normal. Sizes and extents come from layoutBox, which reuses
 * measured_ while contents and frame are unchanged, and drawing refreshes that same box. explode
 * turns the laid out pieces into single-line texts, while transformBy changes the stored axes,
 * sizes and attachment and leaves the contents alone.
 */
#include "Platform/Database/Entities/MText.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Text/MTextCodes.h"
#include "Platform/Database/Text/MTextLayout.h"
#include "Platform/Database/Text/RichTextImport.h"
#include "Platform/Database/Text/TextPlacement.h"

namespace {

constexpr double kTightestSpacing = 0.25;
constexpr double kLoosestSpacing = 4;
// Only texts with this code have stacks, and with them the bars of fractions.
constexpr std::wstring_view kStackCode = L"\\S";

// The nine attachment points are a grid, numbered row by row.
struct AttachmentCell {
    // Index of the last row and column, so kLast + 1 is the width of the grid and kLast - index
    // the mirror image of an index.
    static constexpr int kLast = 2;

    explicit AttachmentCell(AttachmentPoint point) {
        // Clamping keeps a stored value outside 1..9 within the grid. For kMiddleRight, 6, the
        // index is 5, giving row 1 and column 2.
        const int index = std::clamp(point, kTopLeft, kBottomRight) - kTopLeft;
        row = index / (kLast + 1);
        column = index % (kLast + 1);
    }
    AttachmentPoint point() const { return static_cast<AttachmentPoint>(kTopLeft + row * (kLast + 1) + column); }

    int row, column;
};

void DrawBackground(GcGiWorldDraw& draw, const MTextData& data, const GcGeExtents& textBox) {
    // With a scale of 1.5 and a text height of 2 the margin is 1.
    const GcGeExtents box = textBox.expandedBy((data.backgroundScale - 1) * data.height);
    const GcGePoint3d &min = box.minPoint(), &max = box.maxPoint();
    const GcGePoint3dArray corners{min, {max.x, min.y}, max, {min.x, max.y}};
    // Tested before kFill because setBackgroundFill sets both flags, and the window colour then
    // has to win.
    if (data.backgroundFlags & MTextData::kUseWindowColor) {
        draw.mask(corners);
    } else if (data.backgroundFlags & MTextData::kFill) {
        draw.setColor(data.backgroundColorIndex);
        draw.filledPolygon(corners);
    }
    if (data.backgroundFlags & MTextData::kFrame) draw.polyline(corners, true);
}

}  // namespace

std::wstring_view GcDbMText::dxfName() const {
    return L"MTEXT";
}

std::wstring GcDbMText::text() const {
    return PlainMText(contents());
}

double GcDbMText::rotation() const {
    return AngleInPlane(direction(), normal());
}

void GcDbMText::setRotation(double radians) {
    edit().direction = DirectionInPlane(radians, normal());
}

ErrorStatus GcDbMText::setTextHeight(double height) {
    // Written as a negation so that NaN is refused too.
    if (!(height > 0)) return eInvalidInput;
    edit().height = height;
    return eOk;
}

ErrorStatus GcDbMText::setLineSpacingFactor(double factor) {
    if (!(factor >= kTightestSpacing && factor <= kLoosestSpacing)) return eInvalidInput;
    edit().lineSpacingFactor = factor;
    return eOk;
}

void GcDbMText::setBackgroundFill(bool on) {
    // Both bits go together and kFrame is left alone: flags of 16 become 19 when switched on and
    // 16 again when switched off.
    constexpr int kMask = MTextData::kFill | MTextData::kUseWindowColor;
    edit().backgroundFlags = on ? data().backgroundFlags | kMask : data().backgroundFlags & ~kMask;
}

// The box holds only for the contents token and the frame beside it; layoutBox compares both
// before using it.
struct GcDbMText::MeasuredBox {
    SharedText::Token contents;
    MTextFrame frame;
    GcGeExtents box;
};

double GcDbMText::actualWidth() const {
    return layoutBox().width();
}

double GcDbMText::actualHeight() const {
    return layoutBox().height();
}

// The attachment becomes fractions of the box: kMiddleRight gives across 1 and down 0.5.
MTextFrame GcDbMText::frame() const {
    const AttachmentCell cell(attachment());
    MTextFrame frame{.style = GcGiTextStyle::fromRecord(textStyle()),
                     .width = width(),
                     .across = cell.column / 2.0,
                     .down = cell.row / 2.0,
                     .lineSpacingFactor = lineSpacingFactor(),
                     .exactSpacing = data().lineSpacingStyle == MTextData::kExactly};
    // The text's own height overrides the size in the style; while it is zero, the style's size
    // stands.
    if (textHeight() > 0) frame.style.textSize = textHeight();
    return frame;
}

MTextLayout GcDbMText::layout() const {
    return LayOutMText(contents(), frame());
}

GcGeExtents GcDbMText::layoutBox() const {
    const MTextFrame frame = this->frame();
    if (measured_ && measured_->frame == frame && data().contents.is(measured_->contents)) return measured_->box;
    const GcGeExtents box = MeasureMText(contents(), frame).box;
    keepLayoutBox(frame, box);
    return box;
}

void GcDbMText::keepLayoutBox(const MTextFrame& frame, const GcGeExtents& box) const {
    measured_.reset(new MeasuredBox{data().contents.token(), frame, box});
}

GcGeMatrix3d GcDbMText::layoutTransform() const {
    return TextAxes(location(), direction(), normal());
}

void GcDbMText::setDatabaseDefaults(const GcDbDatabase& database) {
    GcDbFieldHolder::setDatabaseDefaults(database);
    // The style comes first because the default height is asked for by style.
    if (!textStyle()) setTextStyle(database.textstyle());
    if (textHeight() <= 0) setTextHeight(DefaultTextHeight(database, textStyle()));
}

std::optional<GcGeExtents> GcDbMText::geomExtents() const {
    return layoutBox().transformedBy(layoutTransform());
}

ErrorStatus GcDbMText::transformBy(const GcGeMatrix3d& matrix) {
    const TransformedTextAxes axes(layoutTransform(), matrix);
    // Refused before edit(), so a degenerate result leaves the text as it was.
    if (axes.isDegenerate()) return eDegenerateGeometry;

    AttachmentCell cell(attachment());
    // A reversed axis swaps the attached side, so the text keeps its place though its letters are
    // not mirrored: kTopLeft, column 0, becomes kTopRight, column 2.
    if (axes.reversedX) cell.column = AttachmentCell::kLast - cell.column;
    if (axes.reversedY) cell.row = AttachmentCell::kLast - cell.row;

    MTextData& data = edit();
    data.attachment = cell.point();
    data.location = matrix * data.location;
    data.direction = axes.direction;
    data.normal = axes.normal;
    data.height *= axes.heightFactor;
    // A width of zero stays zero, so text that never wraps still does not.
    data.width *= axes.lengthFactor;
    return eOk;
}

EntityList GcDbMText::explode() const {
    const MTextLayout lines = layout();
    const GcGeMatrix3d toWorld = layoutTransform();
    EntityList parts;
    for (const MTextLayout::Piece& piece : lines.pieces) {
        const GcGePoint3d position = toWorld * GcGePoint3d(piece.position);
        auto text = std::make_unique<GcDbText>(TextData{.text = piece.text,
                                                        .position = position,
                                                        .alignmentPoint = position,
                                                        .normal = normal(),
                                                        .height = piece.style.textSize,
                                                        .rotation = rotation(),
                                                        .widthFactor = piece.style.xScale,
                                                        .oblique = piece.style.obliquingAngle,
                                                        .styleId = textStyle()});
        text->setPropertiesFrom(*this);
        // Has to follow setPropertiesFrom, which would otherwise put the colour of the whole text
        // over the piece's own.
        if (piece.color) text->setColor(*piece.color);
        parts.push_back(std::move(text));
    }
    for (const TextOutline::Rule& bar : lines.fractionBars) {
        parts.push_back(std::make_unique<GcDbLine>(toWorld * GcGePoint3d(bar.from), toWorld * GcGePoint3d(bar.to)));
        parts.back()->setPropertiesFrom(*this);
    }
    return parts;
}

bool GcDbMText::setContentsRTF(std::string_view rtf) {
    if (!IsRichText(rtf)) return false;
    setContents(MTextFromRichText(rtf));
    return true;
}

std::vector<GcGePoint3d> GcDbMText::gripPoints() const {
    return {location()};
}

// A text may be far too long to be held as pieces: they are drawn as they are laid out, and only those that may be
// seen. What has to be drawn under them, the background and the bars of fractions, takes a round of its own when there
// is any. The layout's box is kept, so that measuring the text after it has been drawn costs nothing.
void GcDbMText::subWorldDraw(GcGiWorldDraw& draw) const {
    // Holds for the rest of the method, so all that follows is drawn in layout coordinates.
    const GcGiWorldDraw::Transformed placed(draw, layoutTransform());
    const std::optional<GcGeExtents> shown = draw.shownArea();
    const MTextFrame frame = this->frame();
    const auto drawPiece = [&](const MTextPieceView& piece) {
        // Set for each piece, so that one without a colour does not take that of the piece before
        // it.
        draw.setColor(piece.color.value_or(color()));
        draw.text(GcGePoint3d(piece.position), GcGeVector3d::kZAxis, GcGeVector3d::kXAxis, piece.text, piece.style);
    };
    bool isPartial = false;
    // An escaped backslash before an S matches too; that costs only the extra round.
    if (data().backgroundFlags != 0 || contents().find(kStackCode) != std::wstring::npos) {
        // No callback is given, so this round draws nothing and only yields the box and the bars.
        const MTextLayout under = LayOutMText(contents(), frame, shown, {});
        keepLayoutBox(frame, under.box);
        if (!under.hasPieces) return;
        if (data().backgroundFlags != 0) DrawBackground(draw, data(), under.box);
        // DrawBackground may have left its own colour set.
        draw.setColor(color());
        for (const TextOutline::Rule& bar : under.fractionBars) draw.line(GcGePoint3d(bar.from), GcGePoint3d(bar.to));
        isPartial = under.isPartial;
    }
    const MTextLayout drawn = LayOutMText(contents(), frame, shown, drawPiece);
    // The box is that of the whole text, whatever was left out.
    keepLayoutBox(frame, drawn.box);
    // Either round may have left something out, so both results count.
    if (drawn.isPartial || isPartial) draw.leftOutUnseen();
}
