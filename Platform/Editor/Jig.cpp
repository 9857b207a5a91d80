/*
 * Runs a drag as one prompt in which each input goes through the jig's sampler. `drag` wraps the
 * input in a Sample, `runSampler` exposes it through `sample_` while `sampler` runs, and the
 * acquire methods interpret it on their first call and hand back the stored reading after that.
 * Inputs are interpreted in the UCS, and the acquire methods convert bases and points from and to
 * world coordinates.
 */
#include "Platform/Editor/Jig.h"

#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/Internal/Sketch.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"

using namespace editor;

// The sampler sets the keywords and the input controls, so an input can only be read once the sampler asks for it.
struct GcEdJig::Sample {
    void Read(const GcEdJig& jig, const std::optional<GcGePoint3d>& base, bool numbersAreAngles = false) {
        isRead = true;
        this->base = base;
        // Set before the input is examined, so that Esc, Enter and keywords still come with a
        // position.
        point = ConstrainedCursor(base);
        if (input.kind == Input::kCancel) {
            status = kCancel;
        } else if (input.kind == Input::kEnter && (jig.inputControls_ & kNullResponseAccepted)) {
            status = kNull;
        } else if (const auto keyword = MatchKeyword(input.text, jig.keywordList_)) {
            // The index counts from 0 and kKW1 is 1, so the second keyword gives 1 + 1 = 2, which
            // is kKW2.
            status = static_cast<DragStatus>(kKW1 + keyword->index);
        } else if (const auto degrees = numbersAreAngles ? ParseDouble(input.text) : std::nullopt) {
            // Tried before PointOf, which would take a number as a distance from the base. The
            // status stays kNormal.
            angle = ToRadians(*degrees);
        } else if (const auto given = PointOf(input, base)) {
            point = *given;
            if (input.kind != Input::kMove) RememberPoint(point);
        } else {
            isRefused = true;  // to the sampler it looks like a cursor that has not moved
        }
    }

    // After the entity has been drawn for this input, which decides whether a band is wanted.
    void ShowBand(CursorType cursor) const {
        if (base && (cursor == kRubberBand || CurrentOverlay().preview.shapes.empty())) {
            sketch.ShowBand(BandShape::kLine, *base, point);
        } else {
            sketch.HideBand();
        }
    }

    const Input& input;
    Sketch& sketch;
    bool isRead = false;
    bool isRefused = false;
    DragStatus status = kNormal;
    std::optional<GcGePoint3d> base;  // and the point, in the UCS
    GcGePoint3d point;
    std::optional<double> angle;  // typed
};

GcEdJig::DragStatus GcEdJig::drag() {
    Sketch sketch;
    DragStatus result = kCancel;
    // A copy, so a sampler that calls setDispPrompt does not change the text this prompt was
    // started with.
    const std::wstring prompt = displayPrompt_;
    Ask({prompt, ExpectedInput::kPoint, TextMode::kToken, keywordList_}, [&](const Input& input) -> Refusal {
        Sample sample{input, sketch};
        const DragStatus answer = runSampler(sample);
        if (answer != kNoChange) {
            update();
            sketch.ShowEntity(entity());
        }
        sample.ShowBand(cursorType_);
        if (sample.isRefused)
            return keywordList_.empty() ? L"Требуется точка." : L"Требуется точка или ключевое слово.";
        // Rewritten by each input that is not refused, so the last one decides. A click answered
        // with kNoChange (-6) gives the click's own status, kNormal (0).
        result = answer == kNoChange ? sample.status : answer;
        return std::nullopt;
    });
    return result;
}

GcEdJig::DragStatus GcEdJig::runSampler(Sample& sample) {
    sample_ = &sample;
    const DragStatus answer = sampler();
    sample_ = nullptr;
    // A sampler may answer without acquiring anything. The input is read all the same, or Esc
    // would keep the initial kNormal.
    if (!sample.isRead) sample.Read(*this, std::nullopt);
    return answer;
}

GcEdJig::AcquiredPoint GcEdJig::acquirePoint(const std::optional<GcGePoint3d>& base) {
    if (!sample_) return {kCancel, gcedTrans(CursorPoint(), kUcs, kWcs)};
    // The first acquire call of a sampler run fixes the base and the meaning of a number; later
    // calls in that run share its reading.
    if (!sample_->isRead) sample_->Read(*this, base ? std::optional(gcedTrans(*base, kWcs, kUcs)) : std::nullopt);
    return {sample_->status, gcedTrans(sample_->point, kUcs, kWcs)};
}

GcEdJig::AcquiredAngle GcEdJig::acquireAngle(const GcGePoint3d& base) {
    const GcGePoint3d ucsBase = gcedTrans(base, kWcs, kUcs);
    if (!sample_) return {kCancel, (CursorPoint() - ucsBase).angle()};
    if (!sample_->isRead) sample_->Read(*this, ucsBase, true);
    // A typed 90 gives π/2. Without a typed angle, the direction from the base to the point
    // counts: from (0,0) to (0,5) is π/2 as well.
    return {sample_->status, sample_->angle.value_or((sample_->point - ucsBase).angle())};
}
