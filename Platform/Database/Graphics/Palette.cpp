/*
 * Computes the palette from a few tables and a hue formula. PaletteColor picks the named colours,
 * the hues or the greys by range, and NearestColorIndex searches the results for the closest
 * match.
 */
#include "Platform/Database/Graphics/Palette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kNamed[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                    0xFF00FF, kWhite,   0x808080, 0xC0C0C0};
constexpr std::uint32_t kGreys[] = {0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, kWhite};
constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;
constexpr int kLastIndex = 255;

// Indexes 10 to 249 are 24 hues, each in five brightnesses, each of those full and pale.
std::uint32_t HueColor(int colorIndex) {
    constexpr double kBrightness[] = {255, 204, 153, 127, 76};
    // The hue's place on the colour circle, from 0 to 5.75 in quarter steps. Index 30 gives 0.5:
    // red does not drop, green drops by half and blue fully, which makes 0xFF7F00.
    const double sextant = (colorIndex / 10 - 1) / 4.0;
    const double brightness = kBrightness[colorIndex % 10 / 2];
    const double saturation = colorIndex % 2 == 0 ? 1 : 0.5;
    const auto channel = [&](double phase) {
        const double place = std::fmod(phase + sextant, 6);
        // A trapezoid over the circle: it rises from place 0 to 1, stays at 1 up to 3, falls to 0
        // at 4 and remains there. The three channels read it at phases two apart.
        const double drop = std::clamp(std::min(place, 4 - place), 0.0, 1.0);
        return static_cast<std::uint32_t>(brightness * (1 - saturation * drop));
    };
    return channel(5) << 16 | channel(3) << 8 | channel(1);
}

int SquaredDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

}  // namespace

std::uint32_t PaletteColor(int colorIndex) {
    if (colorIndex < 1 || colorIndex > kLastIndex) return kWhite;
    if (colorIndex < kFirstHue) return kNamed[colorIndex - 1];
    return colorIndex < kFirstGrey ? HueColor(colorIndex) : kGreys[colorIndex - kFirstGrey];
}

int NearestColorIndex(std::uint32_t rgb) {
    int best = 1;
    // The comparison is strict, so the lowest of several equal colours wins: pure red gives 1 and
    // not 10, white gives 7 and not 255.
    for (int index = 2; index <= kLastIndex; ++index)
        if (SquaredDistance(PaletteColor(index), rgb) < SquaredDistance(PaletteColor(best), rgb)) best = index;
    return best;
}
