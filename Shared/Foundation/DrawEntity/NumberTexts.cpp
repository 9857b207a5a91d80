// CDrawEntity: numbers and codes in texts.
#include "Platform/Database/Entities/MText.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

// With more decimals than this the level is rounded to millimetres, and the rest are zeros.
constexpr int kMostRoundedDecimals = 9;
constexpr int kMostDecimals = 100;

std::wstring WithoutDecoration(std::wstring_view text) {
    return TrimRight(TrimLeft(CDrawEntity::StripUnderlineCodes(text), L"("), L")");
}

}  // namespace

std::wstring CDrawEntity::ConvertMTextBreaks(std::wstring_view text, BreakDirection direction) {
    const std::wstring plain = RemoveChars(text, L"\r");
    if (direction == kToMText) return Replace(plain, L"\n", kParagraphBreak);
    return Replace(Replace(plain, L"\\~", L"\u00A0"), kParagraphBreak, L"\r\n");
}

std::wstring CDrawEntity::GetFirstWord(std::wstring_view text) {
    std::wstring word(text);
    SystemUtil::CutAtFirstSpace(word);
    return Trim(word);
}

std::wstring CDrawEntity::StripUnderlineCodes(std::wstring_view text) {
    constexpr std::wstring_view kUnderline = L"%%U";
    while (StartsWithNoCase(text, kUnderline)) text.remove_prefix(kUnderline.size());
    return std::wstring(text);
}

double CDrawEntity::TextToNumberSum(std::wstring_view text) {
    std::wstring numbers = WithoutDecoration(text);
    if (const int semicolon = ReverseFind(numbers, L';'); semicolon >= 0 && semicolon < Length(numbers) - 1) {
        numbers = Mid(numbers, semicolon + 1);
    }
    double sum = 0;
    for (const std::wstring& number : Tokenize(numbers, L"\\/+\n")) {
        sum += SystemUtil::TextToDouble(WithoutDecoration(number));
    }
    return sum;
}

std::wstring CDrawEntity::FormatIndexSuffix(int index) {
    return index > 0 ? Format(L"_%d", index) : L"";
}

std::wstring CDrawEntity::FormatIntPair(double first, int second) {
    return second == -1 ? Format(L"%d", first) : Format(L"%dx%d", first, second);
}

std::wstring CDrawEntity::PadDecimals(std::wstring_view number, wchar_t separator, int decimals) {
    std::wstring padded(number);
    const int point = Find(number, L'.');
    if (point < 0) padded += separator;
    const int present = point < 0 ? 0 : Length(number) - point - 1;
    return padded.append(std::max(decimals - present, 0), L'0');
}

std::wstring CDrawEntity::FormatLevelValue(double value, int sign, int decimals) {
    if (sign == kPlusFromSettings) sign = GetSettingInt(kGeneralSection, L"Otm_bPlus", kWithPlus);
    if (decimals == -1) decimals = GetSettingInt(kGeneralSection, L"Otm_KZnak", 3);
    decimals = std::abs(std::clamp(decimals, -kMostDecimals, kMostDecimals));
    const wchar_t separator = GetSettingInt(kGeneralSection, L"bZap", 0) == 1 ? L',' : L'.';

    const int roundedDecimals = decimals > kMostRoundedDecimals ? 3 : decimals;
    const double factor = std::pow(10.0, roundedDecimals);
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::trunc(value * factor + (value > 0 ? 0.5 : -0.5)) / factor + 0.0;
    std::wstring text = PadDecimals(Format(L"%.*f", roundedDecimals, rounded), separator, decimals);
    std::replace(text.begin(), text.end(), L'.', separator);
    return rounded > 0 && sign == kWithPlus ? L'+' + text : text;
}

std::wstring CDrawEntity::FormatLevelText(std::wstring_view text, int sign) {
    const size_t firstDigit = text.starts_with(L'-') || text.starts_with(L'+') ? 1 : 0;
    if (text.find_first_not_of(L"0123456789.,", firstDigit) != std::wstring_view::npos) return std::wstring(text);
    return FormatLevelValue(SystemUtil::TextToDouble(text), sign);
}

std::wstring CDrawEntity::MakeTimeStamp(int hundredthsOffset) {
    const os::LocalTime now = os::LocalNow();
    int second = now.second;
    int hundredths = hundredthsOffset + now.millisecond / 10;
    if (hundredths > 99) {
        hundredths -= 100;
        ++second;
    }
    std::wstring stamp;
    for (const int number : {now.month, now.day, now.hour, second, hundredths}) AppendTwoDigits(stamp, number);
    return TrimLeft(stamp, L"0");
}

void CDrawEntity::AppendTwoDigits(std::wstring& text, int number) {
    text += Format(L"%02d", number);
}

std::wstring CDrawEntity::PointToLispList(const GcGePoint3d& point) {
    return Format(L"(LIST %.15g %.15g %.15g)", point.x, point.y, point.z);
}
