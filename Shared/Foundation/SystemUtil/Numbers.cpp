// SystemUtil: texts, numbers and masses.
#include "Platform/Os/Numbers.h"

#include <algorithm>

#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"

MassPrecision gMassPrecision;
int gSpecialization = 0;

namespace {

constexpr int kMostDecimals = 15;

int DecimalsByMagnitude(double mass, const MassPrecision& precision) {
    if (mass < 0.1) return precision.below01;
    if (mass < 1) return precision.below1;
    if (mass < 10) return precision.below10;
    if (mass < 100) return precision.below100;
    return mass > 1000 ? precision.above1000 : precision.upTo1000;
}

double RoundUp(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    // 1.1 * 100 is a hair above 110; fifteen digits take that hair off.
    return std::ceil(ToDouble(SystemUtil::DoubleToText(value * factor))) / factor;
}

}  // namespace

std::vector<std::wstring> SystemUtil::SplitText(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> pieces = Split(text, separator);
    if (text.ends_with(separator)) pieces.pop_back();
    return pieces;
}

int SystemUtil::FindStringNoCase(std::wstring_view text, const std::vector<std::wstring>& list) {
    const auto found = std::ranges::find_if(list, [&](const std::wstring& item) { return EqualsNoCase(item, text); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::wstring SystemUtil::DoubleToText(double value) {
    return Format(L"%.15g", value);
}

std::wstring SystemUtil::Int64ToText(int64_t value) {
    return std::to_wstring(value);
}

double SystemUtil::TextToDouble(std::wstring_view text) {
    return ToDoubleWithComma(text);
}

void SystemUtil::CutAtFirstSpace(std::wstring& text) {
    if (const size_t blank = text.find(L' '); blank != std::wstring::npos) text.resize(blank);
}

std::wstring SystemUtil::FormatWithLuprec(double value, int decimals) {
    std::wstring text = DoubleToText(value);
    if (!Contains(text, L".")) return text;  // whole numbers and exponents without a point stay as they are
    if (decimals == -1) CDrawEntity::GetSysVarInt(L"LUPREC", decimals);
    return Format(L"%0.*f", std::clamp(decimals, 0, kMostDecimals), value);
}

std::wstring SystemUtil::FloatToText(float value) {
    return Format(L"%.6g", value);
}

void ApplyDecimalSeparator(std::wstring& text, bool comma) {
    std::replace(text.begin(), text.end(), comma ? L'.' : L',', comma ? L',' : L'.');
}

void ExchangeMassPrecision(const SettingsExchange& settings, MassPrecision& precision) {
    constexpr MassPrecision kUsual;
    settings.Value(L"PTM10", precision.below10, kUsual.below10);
    settings.Value(L"PTM01", precision.below01, precision.below10);
    settings.Value(L"PTM099", precision.below1, precision.below10);
    settings.Value(L"PTM100", precision.below100, kUsual.below100);
    settings.Value(L"PTM1000", precision.upTo1000, kUsual.upTo1000);
    settings.Value(L"PTM1000_", precision.above1000, kUsual.above1000);
    settings.Value(L"bMassaDB", precision.databaseMassesAsIs, kUsual.databaseMassesAsIs);
    settings.Value(L"bMassaIzd", precision.roundItemMasses, !precision.databaseMassesAsIs);
    settings.Value(L"bMassa0", precision.keepZeros, kUsual.keepZeros);
    settings.Value(L"bZap", precision.comma, kUsual.comma);
    settings.Value(L"bRoundUp", precision.roundUp, kUsual.roundUp);
}

MassPrecision SystemUtil::LoadMassPrecision() {
    MassPrecision precision;
    ExchangeMassPrecision(SettingsExchange(SettingsExchange::kLoad), precision);
    return precision;
}

std::wstring SystemUtil::FormatMass(double mass, MassKind kind, const MassPrecision& precision,
                                    std::optional<int> decimals) {
    if ((kind == kItemMass && !precision.roundItemMasses) || (kind == kDatabaseMass && precision.databaseMassesAsIs)) {
        return DoubleToText(mass);
    }
    const int count = std::clamp(decimals.value_or(DecimalsByMagnitude(mass, precision)), 0, kMostDecimals);
    const std::wstring text = Format(L"%.*f", count, precision.roundUp ? RoundUp(mass, count) : mass);
    return precision.keepZeros || count == 0 ? text : TrimRight(TrimRight(text, L"0"), L".");
}

int ReloadGlobalSettings() {
    gMassPrecision = SystemUtil::LoadMassPrecision();
    return gSpecialization = CDrawEntity::GetSpecialization();
}
