#include "Options/Levels/EntOtmPlan.h"

#include "Options/Annotations/DialogOtmPlan.h"
#include "Shared/Jigs/Ent.h"

namespace options {
namespace {

class qnEntOtmPlan : public qnEnt {
public:
    qnEntOtmPlan() { prompt = L"Укажите точку вставки отметки на плане: "; }

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        const std::wstring level = CDrawEntity::FormatLevelText(otmPlanDialog.text, kWithPlus);
        const GcGePoint2d size = otmPlanDialog.Measure(level, scale);
        const double x = size.x / 2 + otmPlanDialog.textGap * scale;
        const double y = size.y / 2 + otmPlanDialog.textGap * scale;
        const auto at = [this](double dx, double dy) { return positionUcs + GcGeVector3d(dx, dy); };

        UseLineProperties(draw);
        DrawPolyline(draw, {at(-x, y), at(x, y), at(x, -y), at(-x, -y), at(-x, y)});
        UseTextProperties(draw);
        DrawText(draw, level, positionUcs, DialogTextProperties(kTextCenter, kTextVertMid));
    }

private:
    CDialogOtmPlan& otmPlanDialog = CreateSettingsDialog<CDialogOtmPlan>();
};

}  // namespace

void otmp_qn() {
    qnEntOtmPlan().DragLoop();
}

}  // namespace options
