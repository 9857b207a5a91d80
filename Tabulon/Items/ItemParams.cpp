/*
 * Derives bar counts from an item's dimensions and finds the reason, if there is one, why they
 * cannot be drawn. The functions keep no state. The counts divide by the pitches untested, so they
 * expect values that CheckItemParams accepts.
 */
#include "Tabulon/Items/ItemParams.h"

#include <cmath>

#include "Platform/Os/Format.h"

namespace tabulon {

bool HasSupportZones(int typeCode) {
    return typeCode == kItemFrameSupport || typeCode == kItemFrameSupportExtra;
}

bool HasExtraBar(int typeCode) {
    return typeCode == kItemFrameExtra || typeCode == kItemFrameSupportExtra;
}

// The test comes before the cast, because converting a double beyond the range of int is
// undefined; infinity and NaN fail it too and give 0.
int BarCountOf(double count) {
    constexpr double kBeyondAnyCount = 1e8;
    return std::abs(count) < kBeyondAnyCount ? static_cast<int>(count) : 0;
}

// A span of 4000 at 100 gives 40 pitches and 41 bars; 4050 leaves a remainder and gives 42. A span
// of 0 still has one bar.
int PitchBarCount(double span, double pitch) {
    const double n = std::trunc(span / pitch);
    return BarCountOf(n) + (n * pitch == span ? 1 : 2);
}

double MiddleZoneSpan(const ItemParams& p) {
    return p.L - p.A1 - p.A2 - p.L3 - p.L4;
}

int SupportZoneBarCount(const ItemParams& p) {
    // Each zone counts its bars without the one that closes it; the middle zone closes the frame. When there is no
    // middle zone, the closing bar is that of the second support zone.
    int count = 0;
    if (p.L3 != 0) {
        const double k = std::trunc(p.L3 / p.S1);
        count += BarCountOf(k) + (k * p.S1 != p.L3 ? 1 : 0);
    }
    if (p.L4 != 0) {
        const double k = std::trunc(p.L4 / p.S2);
        count += BarCountOf(k) + (k * p.S2 != p.L4 ? 1 : 0);
    }
    // With L = 4050, outlets of 25, L3 = 500, L4 = 450 and pitches of 100, the zones give 5 and 4
    // + 1, the rest of 3050 gives 30 + 1 + 1, in all 42.
    const double rest = MiddleZoneSpan(p);
    if (rest != 0) {
        const double k = std::trunc(rest / p.S3);
        count += BarCountOf(k) + 1 + (k * p.S3 != rest ? 1 : 0);
    } else {
        ++count;
    }
    return count;
}

std::wstring CheckItemParams(const ItemParams& p) {
    const auto refuse = [](std::wstring_view what) { return Format(L"Неверные размеры изделия: %s.", what); };
    // Written as a negation so that NaN is refused as well.
    const auto tooSmall = [](double span, double pitch) { return !(span / pitch <= kMostBarsInRow); };
    const auto refuseSmall = [&](std::wstring_view pitch, std::wstring_view span) {
        return refuse(Format(L"шаг %s слишком мал для %s, стержней вышло бы больше %d", pitch, span, kMostBarsInRow));
    };
    // The first failure is returned. Each pitch is tested for being positive before a span is
    // divided by it.
    if (p.L <= 0) return refuse(L"длина L должна быть больше нуля");
    if (p.S3 <= 0) return refuse(L"шаг S3 должен быть больше нуля");
    if (p.L - p.A1 - p.A2 < 0) return refuse(L"выпуски a1 и a2 больше длины L");
    if (tooSmall(p.L - p.A1 - p.A2, p.S3)) return refuseSmall(L"S3", L"длины L");
    if (p.typeCode == kItemMesh) {
        if (p.S <= 0) return refuse(L"шаг S должен быть больше нуля");
        // Only a mesh has its outlets inside H; a frame adds them to it.
        if (p.H - p.B1 - p.B2 < 0) return refuse(L"выпуски b1 и b2 больше высоты h");
        if (tooSmall(p.H - p.B1 - p.B2, p.S)) return refuseSmall(L"S", L"высоты h");
    }
    if (HasSupportZones(p.typeCode)) {
        if (p.L3 < 0 || p.L4 < 0) return refuse(L"длины приопорных участков L3 и L4 не могут быть отрицательными");
        // A zone of zero length is not counted, so its pitch may be anything.
        if (p.L3 != 0 && p.S1 <= 0) return refuse(L"шаг S1 должен быть больше нуля");
        if (p.L4 != 0 && p.S2 <= 0) return refuse(L"шаг S2 должен быть больше нуля");
        if (p.L3 != 0 && tooSmall(p.L3, p.S1)) return refuseSmall(L"S1", L"участка L3");
        if (p.L4 != 0 && tooSmall(p.L4, p.S2)) return refuseSmall(L"S2", L"участка L4");
        if (MiddleZoneSpan(p) < 0) return refuse(L"приопорные участки L3 и L4 длиннее пролета между выпусками");
    }
    if (HasExtraBar(p.typeCode) && (p.L1 < 0 || p.L2 < 0 || p.L - p.L1 - p.L2 <= 0))
        return refuse(L"отступы L1 и L2 дополнительного стержня не помещаются в длину L");
    return {};
}

}  // namespace tabulon
