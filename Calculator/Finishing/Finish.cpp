/*
 * Turns the text record of an opening into signed changes of wall areas and sums these with the
 * walls. OpeningEffects parses the record, takes the opening out of the layers it crosses and adds
 * its reveals. SurfaceAreas only ever adds, so walls and openings may come in any order.
 */
#include "Calculator/Finishing/Finish.h"

#include <algorithm>

#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

struct Opening {
    explicit Opening(std::wstring_view record) {
        std::vector<std::wstring> numbers = Split(Replace(Replace(record, L"x", L"*"), L"х", L"*"), L'*');
        // A record may have fewer than four sizes; the resize fills it up with empty texts, so the
        // indexes below stay in range.
        numbers.resize(4);
        width = SystemUtil::TextToDouble(numbers[0]);
        height = SystemUtil::TextToDouble(numbers[1]);
        sill = SystemUtil::TextToDouble(numbers[2]);
        reveal = SystemUtil::TextToDouble(numbers[3]);
    }

    // The height that the opening shares with a layer, 0 when they don't meet. A sill of 0.8 and a
    // height of 1.5 reach 2.3, so a layer from 0 to 2.1 shares 2.1 - 0.8 = 1.3.
    double LayerOverlap(double bottom, double top) const {
        return std::max(0.0, std::min(top, sill + height) - std::max(bottom, sill));
    }

    double width;
    double height;
    double sill;
    double reveal;
};

}  // namespace

void SurfaceAreas::AddWall(double length, const LayerHeights& heights) {
    for (size_t layer = 0; layer < heights.size(); ++layer) at(layer) += length * heights[layer];
}

void SurfaceAreas::Add(const SurfaceChanges& changes) {
    for (size_t surface = 0; surface < changes.size(); ++surface) at(surface) += changes[surface].value_or(0);
}

SurfaceChanges OpeningEffects(std::wstring_view record, const LayerHeights& heights) {
    const Opening opening(record);
    SurfaceChanges changes;
    if (opening.height == 0) {
        changes[kLayer1] = -opening.width;
        return changes;
    }
    double bottom = 0;
    for (size_t layer = 0; layer < heights.size(); bottom += heights[layer++])
        changes[layer] = -opening.LayerOverlap(bottom, bottom + heights[layer]) * opening.width;

    // A reveal is two jambs and the head; the head of a door that rises above the lowest layer counts above it.
    if (opening.sill != 0) {
        changes[kWindowReveals] = (2 * opening.height + opening.width) * opening.reveal;
        return changes;
    }
    const double low = opening.LayerOverlap(0, heights[kLayer1]);
    if (low >= opening.height) {
        changes[kLowDoorReveals] = (opening.width + 2 * low) * opening.reveal;
    } else {
        // With a lowest layer of 1.5, a door 0.9*2.1 with a reveal of 0.2 gives 2 * 1.5 * 0.2 =
        // 0.6 low and (2 * 0.6 + 0.9) * 0.2 = 0.42 high.
        changes[kLowDoorReveals] = 2 * low * opening.reveal;
        changes[kHighDoorReveals] = (2 * (opening.height - low) + opening.width) * opening.reveal;
    }
    return changes;
}

}  // namespace calculator
