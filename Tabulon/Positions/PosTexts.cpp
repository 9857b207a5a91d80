#include "Tabulon/Positions/PosTexts.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/AttRec.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/KolExpression.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kDigits = L"0123456789";

std::wstring RoundedText(double value) {
    return Format(L"%d", value + 0.5);
}

// What follows the length in the current text. A length written as a product is the product whole: a new length
// takes the place of all of it, not only of its first factor.
std::wstring SuffixAfterLength(std::wstring_view text, std::wstring_view separator) {
    const std::wstring rest = separator.empty() ? L"" : After(text, separator);
    const std::wstring length = rest.substr(0, rest.find_first_not_of(L"0123456789.,xх"));
    if (FindKolMultiplier(length) > 0) return rest.substr(length.size());
    return GetPosTextSuffix(text, separator);
}

}  // namespace

PosNumber SplitPosNumber(std::wstring_view text) {
    const int blank = Find(text, L' ');
    if (blank <= 0 || Find(L"(*/", CharAt(text, blank + 1)) < 0) return {std::wstring(text)};
    return {Left(text, blank), Mid(text, blank)};
}

int FindKolMultiplier(std::wstring_view text) {
    const int at = FindOneOf(text, L"xх");
    return at > 0 && at < Length(text) - 1 ? at : 0;
}

std::wstring FormatKolText(std::wstring_view quantity, int mode, bool comma) {
    if (mode != kQuantityThenUnit && mode != kUnitThenQuantity) return {};
    const std::wstring value =
        Replace(SystemUtil::DoubleToText(EvalExpression(quantity, true)), L".", comma ? L"," : L".");
    return mode == kQuantityThenUnit ? value + L" шт." : L"шт. " + value;
}

std::wstring FormatTakenLength(double length, const AutoPosSettings& settings) {
    double factor = 0;
    CDrawEntity::GetSysVarReal(L"DIMLFAC", factor);
    if (settings.useDimlfac && factor != 0) length *= factor;
    const double step = !settings.rounding ? 1 : settings.unit == AutoPosSettings::kDecimetres ? 100 : 10;
    const double rounded = std::trunc(length / step + 0.5) * step;
    // Only a damaged drawing measures beyond a 64-bit integer; it is written as it is rather than wrapped round.
    if (!(std::abs(rounded) < 9e18)) return SystemUtil::DoubleToText(rounded);
    return SystemUtil::Int64ToText(static_cast<int64_t>(rounded));
}

std::wstring MakePosRecordKey(std::wstring_view profile, std::wstring_view length, const AutoPosSettings& settings) {
    const std::wstring start = std::wstring(profile) + settings.separator;
    if (length.empty() || FindKolMultiplier(length) || settings.MillimetresPerUnit() == 1)
        return start + std::wstring(length);
    const std::wstring_view tail = length.substr(length.find_last_of(L"0123456789.,") + 1);
    return start + RoundedText(ToDouble(length) / settings.MillimetresPerUnit()) + std::wstring(tail);
}

AutoNumberParts SplitAutoNumber(std::wstring_view text, const AutoPosSettings& settings) {
    const size_t prefix = GetPosTextPrefix(text, settings.separator).size();
    text.remove_suffix(GetPosTextSuffix(text, settings.separator).size());
    text.remove_prefix(std::min(prefix, text.size()));
    if (Find(text, settings.separator) <= 0) return {};
    const std::wstring zeros = std::to_wstring(settings.MillimetresPerUnit()).substr(1);
    return {Before(text, settings.separator), After(text, settings.separator) + zeros};
}

std::wstring GetPosTextPrefix(std::wstring_view text, std::wstring_view separator) {
    const std::wstring front = Left(text, Find(text, separator));
    return Left(front, FindOneOf(front, kDigits));
}

std::wstring GetPosTextSuffix(std::wstring_view text, std::wstring_view separator) {
    const std::wstring rest = separator.empty() ? L"" : After(text, separator);
    return rest.empty() ? SplitPosNumber(text).qualifier : TrimLeft(rest, kDigits);
}

std::wstring ComposePosText(std::wstring_view number, std::wstring_view currentText, std::wstring_view separator,
                            std::wstring_view pitch, bool dropSuffix) {
    std::wstring suffix = dropSuffix ? L"" : SuffixAfterLength(currentText, separator);
    if (!pitch.empty()) {
        if (suffix.starts_with(L" (") && Contains(suffix, L")")) suffix = After(suffix, L")");
        suffix = Format(L" (%s)%s", pitch, suffix);
    }
    return GetPosTextPrefix(currentText, separator).append(number).append(suffix);
}

std::wstring CalcBarsByPitch(const AttRec& position, bool runningMetres) {
    const double pitch = SystemUtil::TextToDouble(position.LowerText);
    if (pitch == 0) return {};
    const double count = std::trunc(SystemUtil::TextToDouble(position.Width) / pitch + 0.5) + 1;
    return SystemUtil::DoubleToText(runningMetres ? count * SystemUtil::TextToDouble(position.Length) / 1000 : count);
}

std::wstring MakeAutoPosNumber(const AutoPosInput& input, const AutoPosSettings& settings) {
    const bool isProduct = FindKolMultiplier(input.length) != 0;
    const std::wstring length = isProduct ? input.length : CalcKolExpression(input.length).text;
    const std::wstring number = MakePosRecordKey(input.profile, length, settings);
    if (!input.keepAround) return number;
    const std::wstring pitch = settings.pitchInBrackets && input.pitch != kMixedValue ? input.pitch : L"";
    return ComposePosText(number, input.currentText, settings.separator, pitch, isProduct);
}

}  // namespace tabulon
