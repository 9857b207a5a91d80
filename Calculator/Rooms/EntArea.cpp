/*
 * Measures a room and writes the result into the drawing, or edits the block of a room that was
 * selected beforehand. For a new room, DragLoop shows the settings, takes a picked contour or a
 * drawn outline, then the points for text and block, and commits. DrawContent serves both phases:
 * with a draw context it paints the preview, and with null it makes the contour, asks how to show
 * the area, writes the text and inserts the block.
 */
#include "Calculator/Rooms/EntArea.h"

#include "Calculator/Common/Measures.h"
#include "Calculator/Result/DialogSText.h"
#include "Calculator/Result/FieldExpression.h"
#include "Calculator/Rooms/DialogArchArea.h"
#include "Calculator/Rooms/Rooms.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Geometry/Intersection.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Jigs/EntText.h"

namespace calculator {
namespace {

// Its points lie on one line, or it runs along one and back: what area it has is nothing beside its length.
bool EnclosesNothing(const GcDbCurve& curve) {
    // The limit grows with the length: the area has to exceed that of a strip as wide as the
    // tolerance and as long as the curve. The absolute value is used so that the sign of the area
    // plays no part. A curve whose area cannot be told gives false.
    const std::optional<double> area = AreaOf(curve);
    return area && std::abs(*area) <= kMeetTolerance * curve.length();
}

// `position` is the cursor while the outline is picked.
class qnEntArea : public qnEnt {
public:
    bool DragLoop() override;
    DragStatus Drag() override;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    // Supplies the attribute texts for the inserted block. The area comes from areaValue_, which
    // DrawContent has to set before InsertBlockRef; a tag that the dialog does not know gets an
    // empty text.
    std::wstring GetAttValue(const std::wstring& tag) override {
        return tag == kAreaTag ? areaValue_ : dialog_.AttributeValue(tag).value_or(L"");
    }
    void SetupEntityLayer(GcDbEntity& entity) override {
        drawEntity.ApplyEntityProperties(entity);
        qnEnt::SetupEntityLayer(entity);
    }

private:
    enum Stage { kOutlineStage, kTextStage, kNumberStage };

    DragStatus DragOutline();
    void DrawPreview(GcGiWorldDraw* draw);
    void DrawCross(GcGiWorldDraw* draw, const GcGePoint3d& ucs);
    GcDbObjectId MakeContour();
    GcDbObjectId OffsetContour(const GcDbCurve& curve);
    GcDbObjectId CreateAreaText(const CDialogSText& result);

    CDialogArchArea& dialog_ = CreateSettingsDialog<CDialogArchArea>(GcDbObjectId());
    GcDbObjectId sourceId_;     // the picked contour
    GcGePoint3dArray outline_;  // in the UCS
    // In world coordinates, unlike outline_. OffsetContour compares it with the curve directly,
    // while the drawing calls need ToUcs first.
    GcGePoint3d textPoint_;
    GcGePoint3d numberPoint_;
    std::wstring areaValue_;
};

bool qnEntArea::DragLoop() {
    // Starting with kKW1 shows the dialog at least once. When the user asks for the properties
    // during the drag, the same status comes back, and the contour is picked or drawn anew under
    // the changed settings.
    DragStatus status = kKW1;
    while (status == kKW1) {
        if (!ShowSettingsDialog()) return false;
        sourceId_ = dialog_.selectObject ? PickContour() : GcDbObjectId();
        status = Drag();
    }
    if (status != kCancel) Commit();
    return status != kCancel;
}

qnEnt::DragStatus qnEntArea::Drag() {
    // A picked contour replaces the outline stage.
    if (const DragStatus status = sourceId_ ? kNormal : DragOutline(); status != kNormal) return status;
    stage = kTextStage;
    const DragStatus status = DragPoint({L"\nУкажите точку установки текста площади: ", L""}, textPoint_);
    if (status != kNormal || !dialog_.withBlock) return status;
    stage = kNumberStage;
    // The number starts at the text point, so it has a place even if the prompt ends without a new
    // one.
    numberPoint_ = textPoint_;
    return DragPoint({L"\nУкажите точку установки номера помещения: ", L"", true}, numberPoint_);
}

qnEnt::DragStatus qnEntArea::DragOutline() {
    const PointRequest requests[] = {{L"\nУкажите первую точку контура: ", L""},
                                     {L"\n[P -Редактировать свойства]Укажите следующую точку контура: "},
                                     {L"\nУкажите следующую точку контура <Конец>: ", L"", true}};
    stage = kOutlineStage;
    for (outline_.clear();; outline_.push_back(positionUcs)) {
        // The first two points have their own prompts and later ones share the third: with 5
        // points taken, the index is min(5, 2) = 2.
        PointRequest request = requests[std::min(outline_.size(), std::size(requests) - 1)];
        if (!outline_.empty()) request.base = ToWorld(outline_.back());
        if (const DragStatus status = DragPosition(request); status != kNormal)
            return status == kNull ? kNormal : status;
    }
}

void qnEntArea::DrawCross(GcGiWorldDraw* draw, const GcGePoint3d& ucs) {
    // The size is multiplied by the scale: size 2 at scale 100 gives arms of 100 units. The four
    // strokes lie 45 degrees apart, and size 0 draws none.
    const double half = dialog_.crossSize / 2 * scale;
    for (int i = 0; half > 0 && i < 4; ++i) DrawLine(draw, ucs.polar(i * kPi / 4, -half), ucs.polar(i * kPi / 4, half));
}

void qnEntArea::DrawPreview(GcGiWorldDraw* draw) {
    // A picked contour is already on the screen, so the preview leaves it out. While an outline is
    // being picked, the cursor counts as its last corner.
    GcGePoint3dArray corners = sourceId_ ? GcGePoint3dArray() : outline_;
    if (stage == kOutlineStage) {
        corners.push_back(positionUcs);
        for (const GcGePoint3d& corner : corners) DrawCross(draw, corner);
    }
    if (corners.size() > 2) {
        corners.push_back(corners.front());
        DrawPolyline(draw, corners);
    }
    if (stage >= kTextStage) DrawCross(draw, ToUcs(textPoint_));
    if (stage == kNumberStage) DrawCross(draw, ToUcs(numberPoint_));
}

void qnEntArea::DrawContent(GcGiWorldDraw* draw) {
    if (draw) return DrawPreview(draw);
    // The contour has to exist before the result dialog opens, because the area shown there is
    // measured on it.
    const auto* contour = Peek<GcDbEntity>(MakeContour());
    if (!contour) return;

    const bool keepsContour = !dialog_.deleteContour;
    // The field expression refers to the contour, so it is left empty if the contour is about to
    // go; the result is then a plain number.
    CDialogSText result(L"-A", {.value = AreaOf(*contour).value_or(0),
                                .fieldExpression = keepsContour ? AreaExpression(*contour) : L""});
    result.PresetForRoom();
    if (result.DoModal() != IDOK) return;
    // A contour that the user picked is spared even when deletion is on. It is erased here only if
    // MakeContour made it.
    if (!keepsContour && contour->objectId() != sourceId_) CDrawEntity::EraseObject(contour->objectId());

    const GcDbObjectId text = CreateAreaText(result);
    if (!dialog_.withBlock) return;
    // With a field in the new text, the block refers to that text and can follow it. Otherwise,
    // also when the area went into an existing object, the block gets the plain text.
    areaValue_ = text && !result.FieldCode().empty() ? CDrawEntity::MakeTextFieldCode(text) : result.m_text;
    UseTextProperties(nullptr);
    InsertBlockRef(dialog_.blockName, ToUcs(numberPoint_));
}

// Inside the finish of the walls. A drawn outline that cannot be offset stays the contour itself, and so does one
// that encloses nothing: its offset towards the text would go round it and give it an area it never had.
GcDbObjectId qnEntArea::MakeContour() {
    SetDrawProperties(nullptr, dialog_.contourLayer);
    GcDbObjectId outline = sourceId_;
    if (!outline) {
        // Putting the last point first closes the outline: A, B, C becomes C, A, B, C.
        outline_.insert(outline_.begin(), outline_.back());
        outline = DrawPolyline(nullptr, outline_);
    }
    const auto* curve = Peek<GcDbCurve>(outline);
    if (!curve || dialog_.finishThickness == 0 || EnclosesNothing(*curve)) return outline;
    const GcDbObjectId offset = OffsetContour(*curve);
    // For a picked contour a failed offset gives null, and DrawContent stops there. The picked
    // object itself stays in the drawing either way.
    if (sourceId_) return offset;
    if (!offset) return outline;
    CDrawEntity::EraseObject(outline);
    return offset;
}

// Towards the side where the text goes.
GcDbObjectId qnEntArea::OffsetContour(const GcDbCurve& curve) {
    // Normal cross tangent points to the left of the curve's direction: for normal (0,0,1) and
    // tangent (1,0,0) it is (0,1,0). A text point whose distance vector from the curve has a
    // positive product with it lies on the left, and a negative offset leads there.
    const GcGeVector3d left = curve.normal().crossProduct(curve.firstDerivAtParam(curve.paramAtPoint(textPoint_)));
    const bool textOnLeft = (textPoint_ - curve.closestPointTo(textPoint_)).dotProduct(left) >= 0;
    EntityList curves = curve.offsetCurves(textOnLeft ? -dialog_.finishThickness : dialog_.finishThickness);
    // An offset can fall apart into several curves; the first one becomes the contour.
    if (!curves.empty()) return drawEntity.AddEntity(std::move(curves.front()), false);
    gcutPrint(L"\nОшибка создания контура при смещении.");
    return {};
}

// Null when the area has gone into an object that was there before.
GcDbObjectId qnEntArea::CreateAreaText(const CDialogSText& result) {
    // The underline is either a separate line or the %%U code inside the text, never both.
    const bool drawsLine = result.m_underline && dialog_.separateUnderline;
    const std::wstring underline = result.m_underline && !drawsLine ? L"%%U" : L"";
    // Without a field the code has to stay empty; an underline code alone would look like a field
    // code.
    const std::wstring code = result.FieldCode().empty() ? L"" : underline + result.FieldCode();
    if (result.m_insertMode == kIntoObject) {
        qnEntText writer;
        writer.insertMode = false;
        writer.text = underline + result.m_text;
        writer.DragLoop();
        return {};
    }

    SetDrawProperties(nullptr, dialog_.textLayer, dialog_.m_nColTT, dialog_.m_nWidTT);
    const GcGePoint3d point = ToUcs(textPoint_);
    const TextProperties properties = DialogTextProperties(result.m_centre ? kTextCenter : kTextLeft);
    const GcDbObjectId text = DrawText(nullptr, underline + result.m_text, point, properties, code);
    if (text && drawsLine) {
        const double width = CDrawEntity::GetTextExtentsById(text).x;
        // The line begins where the text begins: at the point itself, or half the width before it
        // for centred text, so at -20 for a width of 40. It lies one scale unit below.
        const GcGePoint3d start = point + GcGeVector3d(result.m_centre ? -width / 2 : 0, -scale);
        DrawLine(nullptr, start, start + GcGeVector3d(width, 0));
    }
    return text;
}

// Goes through the attributes that the block has, so none is added, and those that the dialog does
// not describe, the area among them, keep their value.
void EditRoomBlock(GcDbObjectId block) {
    CDialogArchArea dialog(block);
    if (dialog.DoModal() != IDOK) return;
    for (const auto& [tag, oldValue] : BlockUtil::GetAttributeMap(block))
        if (const auto value = dialog.AttributeValue(tag)) BlockUtil::SetAttributeValue(block, tag, *value);
}

}  // namespace

void RoomAreaCommand() {
    // Read before the next line empties the selection.
    const GcDbObjectId selected = CDrawEntity::GetPickfirstEntity();
    gcedSSSetFirst({});
    if (IsRoomBlock(selected)) return EditRoomBlock(selected);
    qnEntArea().DragLoop();
}

}  // namespace calculator
