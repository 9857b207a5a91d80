// What is read from one entity, the same way for the calculator's pages and for updatable texts.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "Platform/Database/ObjectId.h"

class GcDbEntity;
class GcDbFieldHolder;
class SettingsExchange;

namespace calculator {

// Before a name in a list of attributes, it marks a property of a dynamic block.
inline constexpr std::wstring_view kDynamicPrefix = L"Dyn:";

// Of a curve or a multiline.
double LengthOf(const GcDbEntity& entity);
// Of a hatch or a lightweight polyline.
std::optional<double> AreaOf(const GcDbEntity& entity);
// The number written in a text; for a dimension without a text of its own, the measurement.
double NumberOf(const GcDbFieldHolder& holder);
// The attribute that matches a tag pattern, or the dynamic property.
std::wstring BlockValue(GcDbObjectId referenceId, std::wstring_view name);

// Check boxes are stored as a text of "0" and "1"; a missing character is unset.
std::wstring FlagsToText(std::span<const bool> flags);
void FlagsFromText(std::wstring_view text, std::span<bool> flags);
void ExchangeFlags(const SettingsExchange& settings, std::wstring_view key, std::span<bool> flags,
                   std::wstring_view usual);

}  // namespace calculator
