// Writes a measured value as dimensions and fields show it.
#pragma once

#include <string>

struct DecimalFormat {
    // The bits of `zeroSuppression`, as in DIMZIN.
    static constexpr int kNoLeadingZero = 4;
    static constexpr int kNoTrailingZeros = 8;

    int decimals = 0;
    int zeroSuppression = 0;
    wchar_t separator = L'.';
};

// Halves round away from zero, also those that binary fractions hold a hair too small: 12.345 gives 12.35.
std::wstring DecimalText(double value, const DecimalFormat& format);
