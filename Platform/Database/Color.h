// Colours and lineweights as entities and layers store them.
#pragma once

#include <cstdint>
#include <optional>

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorForeground = 7;
inline constexpr int kColorByLayer = 256;

// A colour index, and for a true colour also its exact value.
class GcCmColor {
public:
    constexpr GcCmColor() = default;
    constexpr explicit GcCmColor(int index) : index_(static_cast<std::int16_t>(index)) {}
    constexpr GcCmColor(int nearestIndex, std::uint32_t rgb)
        : rgb_(rgb & 0xFFFFFF), index_(static_cast<std::int16_t>(nearestIndex)), hasRgb_(true) {}

    constexpr int colorIndex() const { return index_; }
    // 0xRRGGBB
    constexpr std::optional<std::uint32_t> rgb() const { return hasRgb_ ? std::optional(rgb_) : std::nullopt; }
    constexpr bool isByLayer() const { return !hasRgb_ && index_ == kColorByLayer; }
    constexpr bool isByBlock() const { return !hasRgb_ && index_ == kColorByBlock; }

    constexpr bool operator==(const GcCmColor&) const = default;

private:
    std::uint32_t rgb_ = 0;
    std::int16_t index_ = kColorByLayer;
    bool hasRgb_ = false;
};

// A lineweight is in hundredths of a millimetre, or one of these.
inline constexpr int kLineWeightByLayer = -1;
inline constexpr int kLineWeightByBlock = -2;
inline constexpr int kLineWeightDefault = -3;

// The only weights that a drawing file may hold.
inline constexpr int kStandardLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                               53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// The standard weight nearest to the given one; the three special values stay.
int NearestLineWeight(int weight);
