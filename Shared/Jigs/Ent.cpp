// qnEnt: the drag and the two passes.
#include "Shared/Jigs/Ent.h"

#include "Platform/Editor/Ucs.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Jigs/Entity.h"

// What the host drags. It never enters a drawing.
class qnEnt::Preview : public GcDbClass<Preview, GcDbEntity> {
public:
    // The pointer stays valid because the jig owns this object through `preview_` and can't be
    // copied.
    explicit Preview(qnEnt& jig) : jig_(&jig) {}

    std::wstring_view dxfName() const override { return {}; }
    // What is shown comes from the jig's fields, so there is no geometry here to move.
    ErrorStatus transformBy(const GcGeMatrix3d&) override { return eNotApplicable; }

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override { jig_->Draw(&draw); }

private:
    qnEnt* jig_;
};

// Carries one DragPoint call to sampler, which takes no arguments. The constructor hooks it into
// the jig and the destructor unhooks it, so `last` starts empty for each drag. `take` is only a
// reference and must outlive the drag.
struct qnEnt::Sampling {
    Sampling(qnEnt& owner, const PointRequest& asked, const std::function<bool(const GcGePoint3d&)>& taker)
        : jig(owner), base(asked.base), take(taker) {
        jig.sampling_ = this;
    }
    Sampling(const Sampling&) = delete;
    ~Sampling() { jig.sampling_ = nullptr; }

    qnEnt& jig;
    std::optional<GcGePoint3d> base;
    const std::function<bool(const GcGePoint3d&)>& take;
    std::optional<GcGePoint3d> last;
};

qnEnt::qnEnt() : preview_(std::make_unique<Preview>(*this)) {}

qnEnt::~qnEnt() = default;

bool qnEnt::DragLoop() {
    // Starting as if "P" had been pressed shows the dialog before the first Drag. A later "P"
    // comes back through the same test.
    for (DragStatus status = kKW1; status != kNormal; status = Drag()) {
        if (status == kCancel || (status == kKW1 && !ShowSettingsDialog())) return false;
    }
    Commit();
    return true;
}

bool qnEnt::ShowSettingsDialog() {
    return !settingsDialog || settingsDialog->DoModal() == IDOK;
}

GcEdJig::DragStatus qnEnt::Drag() {
    if (noDrag) return kNormal;
    // The request holds only a view of the prompt, so this string must live until DragPosition
    // returns.
    const std::wstring shown = (settingsDialog ? L"\n[P -Редактировать свойства]" : L"\n") + prompt;
    return DragPosition({.prompt = shown});
}

GcEdJig::DragStatus qnEnt::DragPoint(const PointRequest& request, const std::function<bool(const GcGePoint3d&)>& take) {
    setDispPrompt(request.prompt);
    setKeywordList(request.keywords);
    setUserInputControls(kAccept3dCoordinates | (request.allowEnter ? kNullResponseAccepted : 0));
    // Must exist before drag() and last until it returns: without it sampler answers kCancel.
    const Sampling sampling(*this, request, take);
    return drag();
}

GcEdJig::DragStatus qnEnt::DragPoint(const PointRequest& request, GcGePoint3d& stored) {
    return DragPoint(request, [&](const GcGePoint3d& point) {
        stored = point;
        return true;
    });
}

GcEdJig::DragStatus qnEnt::DragPosition(const PointRequest& request) {
    return DragPoint(request, [this](const GcGePoint3d& point) {
        SetPosition(point);
        return true;
    });
}

// The first sample of a drag is always a change: nothing is on the screen yet, and nothing has been taken.
GcEdJig::DragStatus qnEnt::sampler() {
    if (!sampling_) return kCancel;
    const auto [status, point] = acquirePoint(sampling_->base);
    // An empty `last` equals no point, so the first point gets through; a repeated one never
    // reaches `take`.
    if (status != kNormal || sampling_->last == point) return kNoChange;
    const bool isFirst = !sampling_->last;
    sampling_->last = point;
    // `take` stands first so that it runs for the first point too; the other way round, `||` would
    // skip it and nothing would be stored.
    return sampling_->take(point) || isFirst ? kNormal : kNoChange;
}

GcDbEntity* qnEnt::entity() {
    return preview_.get();
}

void qnEnt::Draw(GcGiWorldDraw* draw) {
    // Comes before any drawing, since sizes are multiplied by `scale`.
    UpdateScale();
    if (useCustomDrawer && customDrawer_) {
        customDrawer_->AttachJig(draw);
    } else {
        DrawContent(draw);
    }
    // A preview pass resets nothing, so an owner set before the drag is still there for the
    // commit.
    if (!draw) drawEntity.ResetProperties();
}

void qnEnt::DrawContent(GcGiWorldDraw* draw) {
    // Without this test each cursor move would add a reference to the drawing.
    if (!draw) InsertBlock();
}

void qnEnt::UpdateScale() {
    scale = scaleSource == kNotSet ? CDrawEntity::GetQuorinScale() : scaleSource;
}

void qnEnt::SetPosition(const GcGePoint3d& world) {
    position = world;
    positionUcs = ToUcs(world);
}

GcGePoint3d qnEnt::ToUcs(const GcGePoint3d& world) {
    return gcedTrans(world, kWcs, kUcs);
}

GcGePoint3d qnEnt::ToWorld(const GcGePoint3d& ucs) {
    return gcedTrans(ucs, kUcs, kWcs);
}
