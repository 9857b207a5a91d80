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

int PitchBarCount(double span, double pitch) {
    const double n = std::trunc(span / pitch);
    return static_cast<int>(n) + (n * pitch == span ? 1 : 2);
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
        count += static_cast<int>(k) + (k * p.S1 != p.L3 ? 1 : 0);
    }
    if (p.L4 != 0) {
        const double k = std::trunc(p.L4 / p.S2);
        count += static_cast<int>(k) + (k * p.S2 != p.L4 ? 1 : 0);
    }
    const double rest = MiddleZoneSpan(p);
    if (rest != 0) {
        const double k = std::trunc(rest / p.S3);
        count += static_cast<int>(k) + 1 + (k * p.S3 != rest ? 1 : 0);
    } else {
        ++count;
    }
    return count;
}

std::wstring CheckItemParams(const ItemParams& p) {
    const auto refuse = [](std::wstring_view what) { return Format(L"Неверные размеры изделия: %s.", what); };
    if (p.L <= 0) return refuse(L"длина L должна быть больше нуля");
    if (p.S3 <= 0) return refuse(L"шаг S3 должен быть больше нуля");
    if (p.L - p.A1 - p.A2 < 0) return refuse(L"выпуски a1 и a2 больше длины L");
    if (p.typeCode == kItemMesh) {
        if (p.S <= 0) return refuse(L"шаг S должен быть больше нуля");
        if (p.H - p.B1 - p.B2 < 0) return refuse(L"выпуски b1 и b2 больше высоты h");
    }
    if (HasSupportZones(p.typeCode)) {
        if (p.L3 < 0 || p.L4 < 0) return refuse(L"длины приопорных участков L3 и L4 не могут быть отрицательными");
        if (p.L3 != 0 && p.S1 <= 0) return refuse(L"шаг S1 должен быть больше нуля");
        if (p.L4 != 0 && p.S2 <= 0) return refuse(L"шаг S2 должен быть больше нуля");
        if (MiddleZoneSpan(p) < 0) return refuse(L"приопорные участки L3 и L4 длиннее пролета между выпусками");
    }
    if (HasExtraBar(p.typeCode) && (p.L1 < 0 || p.L2 < 0 || p.L - p.L1 - p.L2 <= 0))
        return refuse(L"отступы L1 и L2 дополнительного стержня не помещаются в длину L");
    return {};
}

}  // namespace tabulon
