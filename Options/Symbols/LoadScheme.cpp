/*
 * Places the load and support symbols chosen in the dialog. The dialog's kind selects one of three
 * jigs, which drags its points and is committed if the drag ends normally; the properties keyword
 * leads back to the dialog. The jigs share a base that holds the sizes and handles arrows and the
 * choice between loose entities and a block. Sizes are in paper units and are multiplied by the
 * scale when drawn.
 */
#include "Options/Symbols/LoadScheme.h"

#include "Options/Annotations/MarkCount.h"
#include "Options/Symbols/DialogRasShema.h"
#include "Shared/Jigs/Ent2Point.h"
#include "Shared/Jigs/Ent3Point.h"
#include "Shared/Jigs/Entity.h"

namespace options {
namespace {

// A symbol of loose entities or, if the dialog says so, an anonymous block.
template <class PointJig>
class SchemeJig : public PointJig, public qnEntity {
public:
    // The jig keeps a reference to the dialog, not a copy, so the dialog must outlive it. The
    // block choice is read once, here.
    explicit SchemeJig(const CDialogRasShema& dialog) : qnEntity(*this, 0), sizes(dialog) {
        this->useCustomDrawer = dialog.asBlock;
    }

protected:
    GcGePoint3d BasePoint(const GcGiWorldDraw* draw) const {
        // The contents of a block are drawn around its origin. The preview and loose entities use
        // the real position, so drawing code must start from this point and not from positionUcs.
        return !draw && this->useCustomDrawer ? GcGePoint3d::kOrigin : this->positionUcs;
    }

    // `unit` is one millimetre of paper from the tip towards the tail.
    void DrawArrow(GcGiWorldDraw* draw, const GcGePoint3d& tip, const GcGeVector3d& unit, double head, double length) {
        // The first segment widens from 0 at the tip to the head width, which makes the arrowhead;
        // the second is a thin shaft. The length includes the head: with 4 and 10 the shaft is 6
        // long.
        this->DrawPolyline(draw, {tip, tip + unit * head, tip + unit * length}, {0, 0},
                           {sizes.headWidth * this->scale, 0});
    }

    const CDialogRasShema& sizes;
};

class qnEntNagS : public SchemeJig<qnEnt2Point> {
public:
    explicit qnEntNagS(const CDialogRasShema& dialog) : SchemeJig(dialog) {
        pointPrompt = L"\n[P -Редактировать свойства]Укажите точку приложения нагрузки: ";
        directionPrompt = L"\nУкажите направление нагрузки: ";
    }

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        // The tail lies a quarter turn from the dragged angle, so at an angle of 0 it is above the
        // point and the load presses down.
        DrawArrow(draw, BasePoint(draw), GcGeVector3d::polar(angle + kHalfPi, scale), sizes.headLength,
                  sizes.arrowLength);
    }
};

class qnEntNagR : public SchemeJig<qnEnt3Point> {
public:
    using SchemeJig::SchemeJig;

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        if (stage == kFirstPointStage) return;
        const double length = positionUcs.distanceTo(secondPointUcs);
        const int count = CountSpacings(length, sizes.arrowSpacing * scale);
        // The spacing is adjusted so that the last arrow falls on the second point: a length of 22
        // with a count of 4 gives steps of 5.5. A count of 0 gives a zero step instead of a
        // division by zero, and a single arrow.
        const GcGeVector3d step = GcGeVector3d::polar(baseAngle, count > 0 ? length / count : 0);
        const GcGeVector3d unit = GcGeVector3d::polar(baseAngle + (directionAngle < kPi ? kHalfPi : -kHalfPi), scale);
        const GcGePoint3d first = BasePoint(draw);

        // There is one arrow more than there are spacings. The preview may skip some to stay
        // quick; the final pass draws them all.
        for (int i = 0; i <= count; i += draw ? PreviewStride(count) : 1)
            DrawArrow(draw, first + step * i, unit, sizes.rowHeadLength, sizes.rowArrowLength);
        const GcGePoint3d firstTail = first + unit * sizes.rowArrowLength;
        // The line over the tails depends on the count, not on the loop, so it has its full length
        // even when the preview skips arrows.
        DrawLine(draw, firstTail + step * count, firstTail);
    }
};

class qnEntOpora : public SchemeJig<qnEnt2Point> {
public:
    using SchemeJig::SchemeJig;

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        if (sizes.kind == CDialogRasShema::kClamp) {
            DrawClamp(draw);
        } else {
            DrawHinge(draw);
        }
    }

private:
    // A place on paper, for a support that is not turned.
    GcGePoint3d At(const GcGiWorldDraw* draw, double x, double y) const {
        // The offset is turned before it is scaled and added, so the whole symbol rotates about
        // its insertion point.
        return BasePoint(draw) + GcGeVector3d(x, y).rotatedBy(angle) * scale;
    }

    void DrawStroke(GcGiWorldDraw* draw, double x, double y, double size) {
        DrawLine(draw, At(draw, x, y), At(draw, x - size, y - size));
    }

    void DrawHinge(GcGiWorldDraw* draw) {
        constexpr double kReduction = 1.5;  // of the hatch strokes, and of the gap under a movable support
        const double apex = -2 * sizes.hingeRadius;
        const double base = apex - sizes.supportHeight;
        const double half = sizes.supportHeight / std::tan(kPi / 3);
        double ground = base;
        if (sizes.kind == CDialogRasShema::kMovableHinge) {
            ground += apex / kReduction;
            DrawLine(draw, At(draw, half, ground), At(draw, -half, ground));
        }
        // The strokes start on the ground line if there is one, otherwise on the base of the
        // triangle, and slant down to the left.
        for (const double share : {0.0, -0.75, 0.75})
            DrawStroke(draw, share * half, ground, sizes.hatchSize / kReduction);
        Draw2dPolyline(draw, {At(draw, 0, apex), At(draw, half, base), At(draw, -half, base), At(draw, 0, apex)});
        DrawCircle(draw, At(draw, 0, -sizes.hingeRadius), sizes.hingeRadius * scale);
    }

    // The wall is a wide line centred on the insertion point. With a half length of 10 the strokes
    // start at 10, 5, 0, -5 and -10 and lie on its left side before rotation.
    void DrawClamp(GcGiWorldDraw* draw) {
        const double half = sizes.wallHalfLength;
        const std::vector<double> width{sizes.wallWidth * scale};
        DrawPolyline(draw, {At(draw, 0, half), At(draw, 0, -half)}, width, width);
        for (const double share : {1.0, 0.5, 0.0, -0.5, -1.0}) DrawStroke(draw, 0, share * half, sizes.hatchSize);
    }
};

// A fresh jig is built for each attempt, so it picks up what was changed in the dialog. The status
// goes back to the caller, which decides whether to ask again.
template <class Jig>
qnEnt::DragStatus Place(const CDialogRasShema& dialog) {
    Jig jig(dialog);
    const qnEnt::DragStatus status = jig.Drag();
    if (status == qnEnt::kNormal) jig.Commit();
    return status;
}

qnEnt::DragStatus PlaceChosenSymbol(const CDialogRasShema& dialog) {
    switch (dialog.kind) {
        case CDialogRasShema::kPointLoad: return Place<qnEntNagS>(dialog);
        case CDialogRasShema::kDistributedLoad: return Place<qnEntNagR>(dialog);
        case CDialogRasShema::kFixedHinge:
        case CDialogRasShema::kMovableHinge:
        case CDialogRasShema::kClamp: return Place<qnEntOpora>(dialog);
        default: return qnEnt::kCancel;
    }
}

}  // namespace

// The dialog lives outside the loop and so keeps the user's entries when the keyword reopens it.
// Any other result of the drag, placed or cancelled, ends the command.
void rashema_qn() {
    CDialogRasShema dialog;
    while (dialog.DoModal() == IDOK)
        if (PlaceChosenSymbol(dialog) != qnEnt::kKW1) return;
}

}  // namespace options
