/*
 * Draws a curly bracket as a single polyline between two picked points; a third point tells to
 * which side its tip turns. The dialog reuses the text controls and fields of its base class and
 * adds a radius and a label. The label is placed in the final pass, beyond the tip, and is absent
 * from the preview.
 */
#include "Options/Symbols/EntSkoba.h"

#include "Options/Annotations/DialogOtmPlan.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Jigs/Ent3Point.h"

namespace options {
namespace {

using namespace ui;

enum Control { kRadius = 224, kLabel = 263 };

// The bulge of a polyline arc is the tangent of a quarter of its angle; for 90 degrees that is tan
// 22.5.
constexpr double kQuarterTurnBulge = 0.414214;
constexpr double kTipHeight = 1.8;  // in radii

const DialogTemplate kTemplate{
    235, L"Скобка",
    Column{Row{L"Текст", Edit(kLabel).Grow()}, CollapseBar(), Row{L"Радиус скобки r", Edit(kRadius)},
           Row{L"Отступ текста d", Edit(CDialogOtmPlan::kTextGap)},
           Row{L"Высота текста", Edit(CDialogOtmPlan::kTextHeight)},
           Row{L"Масштабный коэффициент", Edit(CDialogOtmPlan::kScale)},
           Row{SaveDefaultButton(), Stretch(), Button(CDialogOtmPlan::kMoreSettings, L"Настройки")}}};

class CDialogSkoba : public CDialogOtmPlan {
public:
    CDialogSkoba() : CDialogOtmPlan(kTemplate) { text = L":)"; }

    std::wstring label;
    double radius = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        CDialogOtmPlan::DoDataExchange(dx);
        DDX_Text(dx, kRadius, radius);
        DDX_Text(dx, kLabel, label);
    }

    void ExchangeSettings(const SettingsExchange& settings) override {
        settings.Scale(scaleFactor);
        settings.Value(L"Skoba_Radius", radius, 4);
        // The label belongs to one bracket, so it is left out when the settings are saved as
        // defaults.
        if (!settings.IsSavingAsDefault()) settings.Value(L"Skoba_Text", label);
        settings.Value(L"Skoba_TDelta", textGap, 1.5);
        settings.Value(L"Skoba_THeigh", m_dTHeigh, 3);
    }

    // A zero radius would collapse both the arcs and the tip onto the base line.
    bool CheckData() override { return radius > 0 || Refuse(L"Ошибка ввода.\nРадиус должен быть больше 0."); }
};

class qnEntSkoba : public qnEnt3Point {
public:
    qnEntSkoba() { directionPrompt = L"\n[P -Редактировать свойства]Укажите в какую сторону развернуть скобку: "; }

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        if (stage == kFirstPointStage) return;
        const GcGePoint3d& start = positionUcs;
        const GcGePoint3d& end = secondPointUcs;
        const double radius = dialog_.radius * scale;
        UseLineProperties(draw);
        // The end arcs take one radius each along the line and the tip takes two. With a radius of
        // 4 at scale 1, a span under 16 has no room for them and becomes a plain line without a
        // label.
        if (4 * radius > start.distanceTo(end)) {
            DrawLine(draw, start, end);
            return;
        }

        const double side = directionAngle < kPi ? 1 : -1;
        const GcGeVector3d along = GcGeVector3d::polar(baseAngle, radius);
        // Both vectors are one radius long; this one points to the side the user chose.
        const GcGeVector3d out = along.rotatedBy(side * kHalfPi);
        const GcGePoint3d middle = Midpoint(start, end);
        const GcGePoint3d tip = middle + out * kTipHeight;
        const double bulge = side * kQuarterTurnBulge;
        // With a radius of 4, from (0,0) to (40,0) and the tip to the left, the points are (0,0),
        // (4,4), (16,4), (20,7.2), (24,4), (36,4), (40,0). There is one bulge per segment, 0 for
        // the two straight ones. The arcs at the tip bend against those at the ends, and all signs
        // flip with the side.
        DrawPolyline(
            draw, {start, start + along + out, middle - along + out, tip, middle + along + out, end - along + out, end},
            {}, {}, {-bulge, 0, bulge, bulge, 0, -bulge});
        if (!draw && !dialog_.label.empty()) AddLabel(tip + out.normal() * dialog_.textGap * scale, side > 0);
    }

private:
    // It reads from left to right, and stands outside the bracket.
    void AddLabel(const GcGePoint3d& point, bool onTheLeft) {
        // A base line running leftwards would put the text upside down, so the text is turned half
        // a circle. That also swaps its top and bottom: at 180 degrees with the tip on the left,
        // the bracket opens downwards, and the text hangs by its top at an angle of 0.
        const bool reversed = baseAngle > kHalfPi && baseAngle <= kPi + kHalfPi;
        TextProperties properties = DialogTextProperties(kTextCenter, onTheLeft != reversed ? kTextBase : kTextTop);
        properties.rotation = CDrawEntity::RadToDeg(reversed ? baseAngle - kPi : baseAngle);
        UseTextProperties(nullptr);
        DrawText(nullptr, dialog_.label, point, properties);
    }

    CDialogSkoba& dialog_ = CreateSettingsDialog<CDialogSkoba>();
};

}  // namespace

void skob_qn() {
    qnEntSkoba().DragLoop();
}

}  // namespace options
