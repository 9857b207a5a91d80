/*
 * Reads lengths, areas, numbers and block values from single entities, choosing the way by the
 * entity's class, and turns rows of check boxes into text and back. The specific class is tried
 * first and the general case comes last. ExchangeFlags joins the two conversions with the
 * settings, for loading and storing alike.
 */
#include "Calculator/Common/Measures.h"

#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SettingsExchange.h"

namespace calculator {

double LengthOf(const GcDbEntity& entity) {
    // A multiline has a length calculation of its own, so it is tried before the general curve.
    // Anything else counts as 0.
    if (const auto* mline = entity.as<GcDbMline>()) return CDrawEntity::GetMlineLength(*mline);
    const auto* curve = entity.as<GcDbCurve>();
    return curve ? curve->length() : 0;
}

std::optional<double> AreaOf(const GcDbEntity& entity) {
    if (const auto* hatch = entity.as<GcDbHatch>()) return CDrawEntity::GetHatchArea(*hatch);
    if (const auto* polyline = entity.as<GcDbPolyline>()) return polyline->area();
    // Tells an entity that has no area here from one whose area is 0.
    return std::nullopt;
}

double NumberOf(const GcDbFieldHolder& holder) {
    const auto* dimension = holder.as<GcDbDimension>();
    // A dimension whose text was typed over falls through, and its number is taken from that text.
    if (dimension && dimension->dimensionText().empty()) return dimension->measurement();
    return CDrawEntity::TextToNumberSum(holder.heldText());
}

std::wstring BlockValue(GcDbObjectId referenceId, std::wstring_view name) {
    if (!name.starts_with(kDynamicPrefix)) return BlockUtil::GetAttributeText(referenceId, name);
    // The prefix is cut off before the look-up: Dyn:Width asks for the property Width.
    return BlockUtil::GetDynBlockPropertyValue(referenceId, name.substr(kDynamicPrefix.size()));
}

std::wstring FlagsToText(std::span<const bool> flags) {
    std::wstring text;
    for (const bool flag : flags) text += flag ? L'1' : L'0';
    return text;
}

void FlagsFromText(std::wstring_view text, std::span<bool> flags) {
    // Sets every flag, so no old state remains: the text 101 read into five flags gives on, off,
    // on, off, off.
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = i < text.size() && text[i] == L'1';
}

void ExchangeFlags(const SettingsExchange& settings, std::wstring_view key, std::span<bool> flags,
                   std::wstring_view usual) {
    // Made from the current flags, which is what storing needs; when loading, the text is read
    // back into them.
    std::wstring text = FlagsToText(flags);
    settings.Value(key, text, usual);
    if (settings.IsLoading()) FlagsFromText(text, flags);
}

}  // namespace calculator
