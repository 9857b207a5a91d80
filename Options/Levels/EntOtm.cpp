#include "Options/Levels/EntOtm.h"

#include "Options/Levels/DatabaseReactor.h"
#include "Options/Levels/DialogOtm.h"
#include "Options/Levels/LevelLinks.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/Ent.h"

namespace options {
namespace {

constexpr std::wstring_view kZeroLevel = L"%%p0.000";
constexpr std::wstring_view kBaseSuffix = L" (Базовый уровень)";
constexpr size_t kLongestBaseValue = 131;
// Lifts the wide arrow by this share of its width, so that its outer tip stands on the extension line.
constexpr double kArrowLift = 0.707;

double SignOf(double value) {
    return value < 0 ? -1 : 1;
}

// `position` is the base point.
class qnEntOtm : public qnEnt {
public:
    bool DragLoop() override;
    DragStatus Drag() override;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    std::wstring GetAttValue(const std::wstring& tag) override;
    std::optional<GcDbEvalVariant> GetDynPropValue(const std::wstring& name) override;

private:
    // Each answers whether there is a base to go on with.
    bool SetupBase(bool ask);
    bool SetupBaseMark(bool ask);
    bool PickBasePoint();
    std::optional<std::wstring> AskBaseValue() const;

    void DrawSymbol(GcGiWorldDraw* draw);
    void InsertMark();
    std::wstring LevelText() const;
    const std::wstring& BaseText() const { return otmDialog.useDynBlock ? otmDialog.baseTextDyn : otmDialog.baseText; }
    GcGeVector3d Span() const { return ToUcs(secondPoint) - ToUcs(firstPoint); }

    CDialogOtm& otmDialog = CreateSettingsDialog<CDialogOtm>();
    const double dimlfac = std::abs(DrawingLengthFactor());
    GcGePoint3d firstPoint;   // the marked point
    GcGePoint3d secondPoint;  // gives the side of the shelf and the place of the arrow
    bool pickingBase_ = false;
};

bool qnEntOtm::DragLoop() {
    DragStatus status = kKW1;
    while (status == kKW1) {
        if (!ShowSettingsDialog()) return false;
        SetPosition(ToWorld({0, otmDialog.useDynBlock ? otmDialog.baseYDyn : otmDialog.baseY}));
        while ((status = Drag()) == kNormal) Commit();
        if (otmDialog.fromBase) otmDialog.SaveBaseState();
    }
    return status != kCancel;
}

qnEnt::DragStatus qnEntOtm::Drag() {
    if (otmDialog.fromBase && !SetupBase(false)) return kCancel;
    const PointRequest first{
        L"\n[P -Редактировать свойства/B -задать базовый уровень]Укажите первую точку отметки <Выход>: ", L"P B", true};
    const PointRequest second{L"\nУкажите вторую точку отметки : ", L"P B", true};
    for (;;) {
        const DragStatus status = DragPoint(first, [this](const GcGePoint3d& point) {
            firstPoint = secondPoint = point;
            return true;
        });
        if (status == kKW2) {
            if (!SetupBase(true)) return kCancel;
        } else if (status != kNormal) {
            return status == kNull ? kCancel : status;
        } else if (DragPoint(second, secondPoint) == kNormal) {
            return kNormal;
        }
    }
}

bool qnEntOtm::SetupBase(bool ask) {
    if (otmDialog.useDynBlock) return SetupBaseMark(ask);
    return ask || otmDialog.baseText.empty() ? PickBasePoint() : true;
}

bool qnEntOtm::SetupBaseMark(bool ask) {
    if (ask || otmDialog.baseTextDyn.empty() || !IsLevelMark(otmDialog.baseMarkId)) {
        const GcDbObjectId picked = PickBaseMark();
        if (picked.isNull()) return false;
        otmDialog.baseMarkId = picked;
    }
    SetPosition(Peek<GcDbBlockReference>(otmDialog.baseMarkId)->position());
    otmDialog.baseTextDyn = BlockUtil::GetAttributeText(otmDialog.baseMarkId, kLevelTag);
    otmDialog.baseYDyn = positionUcs.y;
    return true;
}

// The point and the value change together or not at all.
bool qnEntOtm::PickBasePoint() {
    const GcGePoint3d previous = position;
    pickingBase_ = true;
    const bool picked = DragPosition({L"\nУкажите базовую точку отметки: ", L""}) == kNormal;
    pickingBase_ = false;

    const auto value = picked ? AskBaseValue() : std::nullopt;
    if (!value) {
        SetPosition(previous);
        return !otmDialog.baseText.empty();
    }
    otmDialog.baseText = *value;
    otmDialog.baseY = positionUcs.y;
    otmDialog.fromBase = true;
    return true;
}

std::optional<std::wstring> qnEntOtm::AskBaseValue() const {
    const std::wstring usual(otmDialog.baseText.empty() ? kZeroLevel : otmDialog.baseText);
    const auto typed = gcedGetString(L"\nЗначение базовой отметки <" + TrimLeft(usual, L"%p") + L">: ");
    if (!typed) return {};
    if (typed->size() > kLongestBaseValue) {
        gcutPrint(L"\nСлишком длинное значение.");
        return {};
    }
    return typed->empty() ? usual : CDrawEntity::FormatLevelValue(SystemUtil::TextToDouble(*typed), otmDialog.Sign());
}

std::wstring qnEntOtm::LevelText() const {
    if (!otmDialog.fromBase) return CDrawEntity::FormatLevelText(otmDialog.text, otmDialog.Sign());
    const double height = ToUcs(firstPoint).y - positionUcs.y;
    return CDrawEntity::FormatLevelValue(SystemUtil::TextToDouble(BaseText()) + height * dimlfac / kUnitsPerLevel,
                                         otmDialog.Sign());
}

void qnEntOtm::DrawContent(GcGiWorldDraw* draw) {
    if (!draw && otmDialog.useDynBlock) return InsertMark();
    if (draw && (otmDialog.fromBase || pickingBase_))
        draw->xline(position, ToWorld(positionUcs + GcGeVector3d::kXAxis));
    if (!pickingBase_) DrawSymbol(draw);
}

void qnEntOtm::DrawSymbol(GcGiWorldDraw* draw) {
    const CDialogOtm& sizes = otmDialog;
    const GcGeVector3d span = Span();
    // One millimetre of paper: along the shelf, and from the level towards the shelf.
    const GcGeVector3d along(SignOf(span.x) * scale, 0);
    const GcGeVector3d away(0, SignOf(span.y) * scale);
    const GcGeVector3d gap(0, sizes.textGap * scale);
    const std::wstring level = LevelText();

    const GcGePoint3d marked = ToUcs(firstPoint);
    const GcGePoint3d foot = marked + along * std::max(std::abs(span.x) / scale, sizes.sizeA + sizes.sizeE);
    const GcGePoint3d tip = foot + away * kArrowLift * sizes.arrowWidth;
    const GcGePoint3d corner = foot + away * sizes.sizeD;
    const GcGePoint3d shelfEnd = corner + along * (sizes.sizeC + sizes.Measure(level).x);
    const std::vector<double> widths(2, sizes.arrowWidth * scale);

    UseLineProperties(draw);
    DrawLine(draw, marked + along * sizes.sizeA, foot + along * sizes.sizeB);
    DrawPolyline(draw, {tip + (away - along) * sizes.sizeE, tip, tip + (away + along) * sizes.sizeE}, widths, widths);
    DrawPolyline(draw, {foot, corner, shelfEnd});

    UseTextProperties(draw);
    const bool toRight = along.x > 0;
    const TextProperties aboveShelf = DialogTextProperties(toRight ? kTextLeft : kTextRight);
    const GcGePoint3d levelPoint = corner + along * sizes.sizeC + gap;
    DrawText(draw, level, levelPoint, aboveShelf);
    if (!draw && !otmDialog.lowerText.empty())
        DrawText(draw, otmDialog.lowerText, shelfEnd - gap,
                 DialogTextProperties(toRight ? kTextRight : kTextLeft, kTextTop));
    if (draw && otmDialog.fromBase)
        DrawText(draw, BaseText() + std::wstring(kBaseSuffix), GcGePoint3d(levelPoint.x, positionUcs.y) + gap,
                 aboveShelf);
}

void qnEntOtm::InsertMark() {
    const qnDatabaseReactor::Pause pause;
    const GcDbObjectId mark = InsertBlockRef(otmDialog.dynBlockName, ToUcs(firstPoint));
    if (mark.isNull()) return;
    if (otmDialog.fromBase) {
        UpdateLevelFromBase(otmDialog.baseMarkId, mark, true);
        SetLevelVisibility(mark, LevelState::kTied);
    } else if (!UpdateWorkingLevel(mark)) {
        WriteLevelXData(mark, {}, {DrawingLengthFactor(), otmDialog.decimals});
    }
}

std::wstring qnEntOtm::GetAttValue(const std::wstring& tag) {
    const auto asLevel = [this](const std::wstring& text) {
        return CDrawEntity::FormatLevelText(text, otmDialog.Sign());
    };
    if (EqualsNoCase(tag, kLevelTag)) return otmDialog.fromBase ? L"" : asLevel(otmDialog.text);
    if (EqualsNoCase(tag, L"НТЕКСТ")) return otmDialog.lowerText;
    if (EqualsNoCase(tag, kDesignLevelTag)) return asLevel(otmDialog.text);
    if (EqualsNoCase(tag, kExistingLevelTag)) return asLevel(otmDialog.lowerText);
    return {};
}

std::optional<GcDbEvalVariant> qnEntOtm::GetDynPropValue(const std::wstring& name) {
    const GcGeVector3d span = Span();
    if (EqualsNoCase(name, L"Distance_main")) return std::abs(span.x);
    if (EqualsNoCase(name, L"Flip_state_Main") && span.x < 0) return 1;
    if ((EqualsNoCase(name, L"Flip_state_Hor") || EqualsNoCase(name, L"Flip_state_Text")) && span.y < 0) return 1;
    return {};
}

}  // namespace

void otm_qn() {
    qnEntOtm().DragLoop();
}

}  // namespace options
