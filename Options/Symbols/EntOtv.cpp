/*
 * Draws a four-point mark between two sides that meet at the second point picked. The jig loads
 * the stored settings silently, drags the three points and commits; the settings dialog opens when
 * the user asks for it during the drag. The dialog object holds both the settings and the depth
 * rule, which the jig calls with the current side lengths on each redraw.
 */
#include "Options/Symbols/EntOtv.h"

#include <algorithm>

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Jigs/Ent3Point.h"

namespace options {
namespace {

using namespace ui;

enum Control {
    kDepth = 225,
    kFill = 228,
    kAbsolute = 247,
    kOfShorter = 248,
    kOfLonger = 249,
    kOfMean = 250,
    kScale = 253,
};

const DialogTemplate kTemplate{
    236, L"Обозначение отверстия",
    Column{Row{L"Величина смещения", Edit(kDepth)}, Radio(kAbsolute, L"Абсолютная величина"),
           Radio(kOfMean, L"Процент от средней величины сторон"), Radio(kOfShorter, L"Процент от меньшей стороны"),
           Radio(kOfLonger, L"Процент от большей стороны"), Line(), Check(kFill, L"Закрашивать"),
           Row{L"Масштабный коэффициент", Edit(kScale)}, SaveDefaultAndOk()}};

class CDialogOtv : public CDialogQuorin {
public:
    // The values follow the order of the radio buttons in the template, not their control numbers:
    // 250 stands second and means kPercentOfMean. Move a button and this list must move with it.
    enum DepthMode { kLength, kPercentOfMean, kPercentOfShorter, kPercentOfLonger };

    CDialogOtv() : CDialogQuorin(kTemplate) {}

    // Of the chevron between sides of these lengths.
    double Depth(double side, double otherSide) const {
        // With a depth of 20 and sides of 100 and 50, the mean gives 15, the shorter side 10 and
        // the longer 20. Those results are already in drawing units, as the sides are. An absolute
        // depth is a size on paper, hence the scale in the default case.
        const double share = depth_ / 100;
        switch (mode_) {
            case kPercentOfMean: return share * (side + otherSide) / 2;
            case kPercentOfShorter: return share * std::min(side, otherSide);
            case kPercentOfLonger: return share * std::max(side, otherSide);
            default: return depth_ * scale_;
        }
    }

    bool filled = true;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Scale(dx, kScale, scale_);
        DDX_Text(dx, kDepth, depth_);
        DDX_Radio(dx, kAbsolute, mode_);
        DDX_Check(dx, kFill, filled);
    }

    void ExchangeSettings(const SettingsExchange& settings) override {
        settings.Scale(scale_);
        settings.Value(L"Otmv_Delta", depth_, 20);
        settings.Value(L"Otmv_Radio", mode_, kPercentOfMean);
        settings.Value(L"Otmv_Fill", filled, true);
    }

private:
    double scale_ = 1;
    double depth_ = 0;
    int mode_ = kPercentOfMean;
};

// The second point is the corner; the first and the third are the ends of the sides.
class qnEntOtv : public qnEnt3Point {
public:
    qnEntOtv() { directionPrompt = L"\n[P -Редактировать свойства]Укажите третью точку: "; }

    // The dialog is shown only on request.
    bool DragLoop() override {
        // The user may never open the dialog, and without this call the depth would stay at 0 and
        // the inner point would fall on the corner.
        dialog_.LoadSettings();
        // After the properties keyword and an accepted dialog the drag starts again with the new
        // settings. Cancelling either the drag or the dialog leaves without a commit.
        for (DragStatus status = Drag(); status != kNormal; status = Drag())
            if (status == kCancel || (status == kKW1 && !ShowSettingsDialog())) return false;
        Commit();
        return true;
    }

protected:
    bool TakeDirection(const GcGePoint3d& ucs) override { return ucs == directionPointUcs; }

    void DrawContent(GcGiWorldDraw* draw) override {
        if (stage < kDirectionStage) return;
        DrawSolid(draw, positionUcs, secondPointUcs, secondPointUcs + CalcOffset(), directionPointUcs, dialog_.filled);
    }

private:
    // Along the bisector of the smaller angle at the corner.
    GcGeVector3d CalcOffset() const {
        const GcGeVector3d side = positionUcs - secondPointUcs;
        const GcGeVector3d otherSide = directionPointUcs - secondPointUcs;
        // The turn is brought to between minus and plus half a circle, so that half of it points
        // into the smaller angle. Sides at 350 and 20 degrees give a turn of 30 and a bisector at
        // 5; sides at 10 and 300 give 290, then -70, and a bisector at -25.
        double turn = NormalizeAngle(otherSide.angle() - side.angle());
        if (turn >= kPi) turn -= kTwoPi;
        return GcGeVector3d::polar(side.angle() + turn / 2, dialog_.Depth(side.length(), otherSide.length()));
    }

    CDialogOtv& dialog_ = CreateSettingsDialog<CDialogOtv>();
};

}  // namespace

void otv_qn() {
    qnEntOtv().DragLoop();
}

}  // namespace options
