/*
 * Rounds a lineweight to the nearest standard one; the tie at 7 goes to 5, the first listed.
 */
#include "Platform/Database/Color.h"

#include <algorithm>
#include <cstdlib>

int NearestLineWeight(int weight) {
    // Anything below -3 becomes kLineWeightDefault.
    if (weight < 0) return std::max(weight, kLineWeightDefault);
    return std::ranges::min(kStandardLineWeights, {}, [&](int standard) { return std::abs(standard - weight); });
}
