/*
 * Draws the cross-section of a weld: a filled outline in the corner between two legs, with a
 * curved or straight face. The command opens with the dialog, then drags the corner and up to two
 * direction points, and returns to the dialog on the properties keyword. The points give
 * directions alone; the lengths come from the leg and the cut in the dialog, times the scale.
 * Enter may end the picking early, and the stage counter then tells which legs were really given.
 */
#include "Options/Welds/EntKap.h"

#include "Options/Welds/DialogSvarka.h"
#include "Options/Welds/PictureRadios.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Controls/CoolButton.h"
#include "Shared/Jigs/Ent3Point.h"

namespace options {
namespace {

using namespace ui;

enum Control { kScale = 253, kLeg = 263, kCut = 264, kLayer = 285 };

// The order must match Face, because the position of the chosen button is stored as the face: the
// first is kCurved.
constexpr PictureRadio kFaces[] = {{247, 242, L"Выпуклый шов"}, {248, 243, L"Плоский шов"}};

const DialogTemplate kTemplate{
    242, L"Сварка",
    Column{Row{kFaces[0].Element(), kFaces[1].Element()}, Row{L"Катет", Edit(kLeg)}, Row{L"Срез внутри", Edit(kCut)},
           Row{L"Масштабный коэффициент", Edit(kScale)}, Row{L"Слой", Combo(kLayer).Sorted()}, SaveDefaultAndOk()}};

class CDialogKap : public CDialogQuorin {
public:
    enum Face { kCurved, kStraight };

    CDialogKap() : CDialogQuorin(kTemplate) {}

    double leg = 0;
    double cut = 0;
    int face = kCurved;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Scale(dx, kScale, scale_);
        DDX_Text(dx, kLeg, leg);
        DDX_Text(dx, kCut, cut);
        DDX_Radio(dx, kFaces[0].control, face);
        DDX_CBString(dx, kLayer, m_strLayer);
    }

    void ExchangeSettings(const SettingsExchange& settings) override {
        settings.Scale(scale_);
        settings.Value(L"Kap_Katet", leg, 5);
        settings.Value(L"Kap_Radio", face, kCurved);
        settings.Value(L"Kap_Srez", cut, 1);
        settings.Value(kWeldLayerKey, m_strLayer);
    }

    bool OnInitDialog() override {
        CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
        for (size_t i = 0; i < std::size(kFaces); ++i) kFaces[i].Attach(faceButtons_[i], *this);
        return CDialogQuorin::OnInitDialog();
    }

    // The leg gives the outline its extent, so it must be positive. A cut of 0 is allowed: the
    // outline then reaches right into the corner.
    bool CheckData() override {
        if (leg <= 0) return Refuse(L"Ошибка ввода.\nЗначение катета должен быть больше 0.");
        return cut >= 0 || Refuse(L"Ошибка ввода.\nЗначение среза не должно быть меньше 0.");
    }

private:
    CCoolButton faceButtons_[std::size(kFaces)];
    double scale_ = 1;
};

// The first point is the corner; the other two give the directions of the legs.
class qnEntKap : public qnEnt3Point {
public:
    qnEntKap() {
        firstPrompt = L"\n[P -Редактировать свойства]Укажите центр капельки: ";
        secondPrompt = L"\n[P -Редактировать свойства]Укажите первую точку <Выход>: ";
        directionPrompt = L"\n[P -Редактировать свойства]Укажите вторую точку <Выход>: ";
    }

    bool DragLoop() override {
        // Starting from the keyword status makes the dialog appear before the first drag, and
        // again whenever the user asks for it. A refused dialog counts as a cancel.
        DragStatus status = kKW1;
        while (status == kKW1) status = ShowSettingsDialog() ? Drag() : kCancel;
        if (status == kCancel) return false;
        // The stage still names the point that was being asked for, so one step back marks it as
        // not given. Enter at the third point keeps the first leg and sets the second at a right
        // angle to it; Enter at the second point leaves both legs to their defaults.
        if (status != kNormal) --stage;  // Enter: the legs that were not given take their usual directions
        Commit();
        return true;
    }

protected:
    bool TakeDirection(const GcGePoint3d& ucs) override { return ucs == directionPointUcs; }
    // The second leg starts at the corner too.
    DragStatus AcquireDirectionPoint(const std::function<bool(const GcGePoint3d&)>& take) override {
        return DragPoint({.prompt = directionPrompt, .allowEnter = true, .base = position}, take);
    }

    void DrawContent(GcGiWorldDraw* draw) override {
        const GcGeVector3d first = LegDirection(kSecondPointStage, secondPointUcs, GcGeVector3d::kXAxis);
        // The default of the second leg depends on the first, so the first must be found before
        // it. With neither given, the legs run along the X and Y axes.
        const GcGeVector3d second = LegDirection(kDirectionStage, directionPointUcs, first.perpVector());
        const auto on = [this](const GcGeVector3d& leg, double size) { return positionUcs + leg * size * scale; };
        // With a leg of 5, a cut of 1 and legs along X and Y, the outline is (1,0), (5,0), (0,5),
        // (0,1) and back to (1,0), which leaves the corner itself out.
        const GcGePoint3d start = on(first, dialog_.cut);
        const GcGePoint3d firstEnd = on(first, dialog_.leg);
        const GcGePoint3d secondEnd = on(second, dialog_.leg);
        const double sweep = NormalizeAngle((start - secondEnd).angle() - (start - firstEnd).angle());
        // A bulge of 0 makes the face a straight line. It applies to the second segment, from one
        // leg end to the other; the remaining segments stay straight in either case.
        const double bulge = dialog_.face == CDialogKap::kCurved ? std::tan(sweep / 4) : 0;

        UseLineProperties(draw);
        const GcDbObjectId outline =
            DrawPolyline(draw, {start, firstEnd, secondEnd, on(second, dialog_.cut), start}, {}, {}, {0, bulge, 0, 0});
        // The hatch needs an outline that exists in the drawing, so it is skipped when the
        // polyline has no object id.
        if (!outline.isNull()) Fill(outline);
    }

private:
    GcGeVector3d LegDirection(Stage given, const GcGePoint3d& towards, const GcGeVector3d& usual) const {
        // A point equal to the corner has no direction to normalise, so it is treated as not
        // given.
        return stage >= given && towards != positionUcs ? (towards - positionUcs).normal() : usual;
    }

    // The loop is given by the id of the outline, and with the associative flag the hatch follows
    // later edits of it. If the loop is not accepted, the hatch is freed on return and the bare
    // outline stays.
    void Fill(GcDbObjectId outline) {
        auto hatch = std::make_unique<GcDbHatch>();
        hatch->setAssociative(true);
        if (hatch->appendLoop(0, {outline}) == eOk) drawEntity.AddEntity(std::move(hatch), false);
    }

    CDialogKap& dialog_ = CreateSettingsDialog<CDialogKap>();
};

}  // namespace

void kap_qn() {
    qnEntKap().DragLoop();
}

}  // namespace options
