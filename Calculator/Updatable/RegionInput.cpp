/*
 * Asks the user where a query counts and stores the answer in its region. A frame comes from two
 * points or from an object, and chosen objects come from a selection; the whole space needs no
 * question. Each question returns nothing when given up, and TakeRegion alone decides what then
 * remains of the former region.
 */
#include "Calculator/Updatable/RegionInput.h"

#include "Platform/Database/Database.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Jigs/Ent.h"

namespace calculator {
namespace {

enum FrameMode { kByPoints, kByObject };
// The radio buttons are numbered from here in the order of FrameMode.
constexpr int kFirstMode = 210;

using namespace ui;
const DialogTemplate kTemplate{
    10007, L"Задать рамку",
    Column{Radio(kFirstMode, L"Указанием точек").Width(200), Radio(kFirstMode + 1, L"Выбрать объект"),
           Row{Stretch(), DefaultButton(IDOK, L"OK")}}};

class CDialogSel : public CDialog {
public:
    explicit CDialogSel(FrameMode mode) : CDialog(kTemplate), m_mode(mode) {}

    int m_mode;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Radio(dx, kFirstMode, m_mode); }
};

// Drags a frame, and shows the former one meanwhile.
class qnEntSelRect : public qnEnt {
public:
    explicit qnEntSelRect(const FieldRegion& former) : former_(former) {}

    std::optional<FieldRegion> GetFrame() {
        const std::wstring ending = HasFormerFrame() ? L" <Esc - прежние координаты>: " : L": ";
        if (DragPosition({L"\nУкажите первую точку" + ending, {}}) != kNormal) return std::nullopt;
        // From now on DrawContent also draws the new frame, which starts with both corners at the
        // first point.
        stage = 1;
        opposite_ = position;
        if (DragPoint({L"\nУкажите вторую точку" + ending, {}}, opposite_) != kNormal) return std::nullopt;
        return FieldRegion{kInFrame, position, opposite_};
    }

protected:
    void DrawContent(GcGiWorldDraw* draw) override {
        if (HasFormerFrame()) DrawFrame(draw, former_.corner, former_.opposite);
        if (stage > 0) DrawFrame(draw, position, opposite_);
    }

private:
    // Equal corners mean that no frame was given by points.
    bool HasFormerFrame() const { return former_.corner != former_.opposite; }

    // A frame runs along the axes of the world.
    void DrawFrame(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b) {
        DrawPolyline(draw, {ToUcs(a), ToUcs({a.x, b.y, a.z}), ToUcs(b), ToUcs({b.x, a.y, a.z}), ToUcs(a)});
    }

    // Refers to the caller's region, which must stay alive during the drag.
    const FieldRegion& former_;
    GcGePoint3d opposite_;
};

std::optional<FieldRegion> AskFrame(const FieldRegion& former) {
    // Preselects the way in which the former frame was given.
    CDialogSel dialog(CDrawEntity::HandleTextToId(former.objectList) ? kByObject : kByPoints);
    if (dialog.DoModal() != IDOK) return std::nullopt;
    if (dialog.m_mode == kByPoints) return qnEntSelRect(former).GetFrame();
    const GcDbObjectId id = CDrawEntity::PickEntity(L"Укажите объект:");
    if (!id) return std::nullopt;
    // A single handle without ";", which tells it apart from a list of chosen objects.
    return FieldRegion{.scope = kInFrame, .objectList = CDrawEntity::IdToHandleText(id)};
}

std::optional<FieldRegion> AskObjects() {
    gcedSSSetFirst({});
    Answer<SelectionSet> selection;
    // An empty selection is refused and asked again; only a cancel leaves the loop.
    while (!(selection = gcedSSGet())) {
        if (selection.status == RTCAN) return std::nullopt;
        Refuse(L"Не выбрано ни одного объекта.");
    }
    // Starting with ";" gives lists like ";1A;2B;".
    FieldRegion region{.scope = kChosenObjects, .objectList = L";"};
    for (const GcDbObjectId id : *selection) region.objectList += CDrawEntity::IdToHandleText(id) + L";";
    return region;
}

}  // namespace

void TakeRegion(FieldRegion& region) {
    if (region.scope != kWholeSpace) {
        const auto taken = region.scope == kInFrame ? AskFrame(region) : AskObjects();
        // The scope may have been changed before the user gave up, so it is restored from the form
        // of the kept list: ";1A;2B;" means chosen objects, "1A" a frame object.
        if (!taken && !region.objectList.empty())
            region.scope = region.objectList.starts_with(L';') ? kChosenObjects : kInFrame;
        // An already stored region keeps its former space; a new one goes on to get the current
        // space.
        if (!taken && !region.spaceHandle.empty()) return;
        region = taken.value_or(region);
    }
    region.spaceHandle = CDrawEntity::IdToHandleText(gcdbWorkingDatabase()->currentSpaceId());
}

}  // namespace calculator
