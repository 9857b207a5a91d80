#include "Options/Leaders/EntVynCoord.h"

#include <algorithm>

#include "Platform/Os/Format.h"

namespace options {
namespace {

constexpr int kMostDecimals = 15;

}  // namespace

bool qnEntVynCoord::DragLoop() {
    dialog_.LoadSettings();
    TakeFromSource();
    for (DragStatus status = Drag(); status != kNormal; status = Drag()) {
        if (status == kCancel) return false;
        if (status == kFlipKeyword) flipped = !flipped;
        if (status == kKW1) {
            // A dialog that was cancelled may hold values that it has refused.
            if (!ShowSettingsDialog()) dialog_.LoadSettings();
            TakeFromSource();
        }
    }
    Commit();
    return true;
}

void qnEntVynCoord::TakeFromSource() {
    upperTextOffset = lowerTextOffset = dialog_.textGap;
    textAsMText = useHostLeader = dialog_.asMText;
    mtextBackground = dialog_.withMask;
    qnEntVyn::TakeFromSource();
}

void qnEntVynCoord::CalcShelfLength() {
    MakeTexts();
    qnEntVyn::CalcShelfLength();
}

void qnEntVynCoord::MakeTexts() {
    upperText = dialog_.prefixY + FormatCoordinate(position.y);
    lowerText = dialog_.prefixX + FormatCoordinate(position.x);
    if (dialog_.xOnTop) std::swap(upperText, lowerText);
}

// Cutting rounds at the next digit first, so that 12.3499999 still gives 12.35.
std::wstring qnEntVynCoord::FormatCoordinate(double value) const {
    const int decimals = std::clamp(dialog_.decimals, 0, kMostDecimals) + (dialog_.round ? 0 : 1);
    std::wstring number = Format(L"%." + std::to_wstring(decimals) + L"f", value);
    if (!dialog_.round) number.pop_back();
    return number;
}

void coord_qn() {
    qnEntVynCoord().DragLoop();
}

}  // namespace options
