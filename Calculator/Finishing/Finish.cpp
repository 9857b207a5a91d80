#include "Calculator/Finishing/Finish.h"

#include <algorithm>

#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

struct Opening {
    explicit Opening(std::wstring_view record) {
        std::vector<std::wstring> numbers = Split(Replace(Replace(record, L"x", L"*"), L"х", L"*"), L'*');
        numbers.resize(4);
        width = SystemUtil::TextToDouble(numbers[0]);
        height = SystemUtil::TextToDouble(numbers[1]);
        sill = SystemUtil::TextToDouble(numbers[2]);
        reveal = SystemUtil::TextToDouble(numbers[3]);
    }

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

void SurfaceAreas::DeductOpening(std::wstring_view record, const LayerHeights& heights) {
    const Opening opening(record);
    if (opening.height == 0) {
        at(kLayer1) -= opening.width;
        return;
    }
    double bottom = 0;
    for (size_t layer = 0; layer < heights.size(); bottom += heights[layer++])
        at(layer) -= opening.LayerOverlap(bottom, bottom + heights[layer]) * opening.width;

    // A reveal is two jambs and the head.
    if (opening.sill != 0) {
        at(kWindowReveals) += (2 * opening.height + opening.width) * opening.reveal;
        return;
    }
    const double low = opening.LayerOverlap(0, heights[kLayer1]);
    at(kLowDoorReveals) += 2 * low * opening.reveal;
    at(kHighDoorReveals) += 2 * (opening.height - low) * opening.reveal;
    at(low >= opening.height ? kLowDoorReveals : kHighDoorReveals) += opening.width * opening.reveal;
}

}  // namespace calculator
