/*
 * Checks, stores and reads back the values of a dynamic block's parameters. A set starts from the
 * initial values, and Assign changes it once accept has brought the new value into range. A lookup
 * is left out of the set: assigning one writes the settings of its row into the parameters that it
 * drives, and reading one compares its rows with the set again.
 */
#include "Platform/Database/DynamicBlocks/Parameters.h"

#include <algorithm>

namespace dynamic_block {
namespace {

// A distance comes back from the scale of its reference a little off.
constexpr double kDistanceTolerance = 1e-6;

// A row without settings fits any values, and one that names a parameter missing from the values
// does not fit.
bool Fits(const Choice& row, const Values& values) {
    return std::ranges::all_of(row.settings, [&](const auto& setting) {
        const auto& [name, wanted] = setting;
        const auto held = values.find(name);
        if (held == values.end()) return false;
        // Only reals get the tolerance: 25.0000004 still fits a wanted 25, while 25.00001 does
        // not.
        if (wanted.typeCode() != GcDbEvalVariant::kReal) return held->second == wanted;
        return std::abs(held->second.asReal() - wanted.asReal()) < kDistanceTolerance;
    });
}

}  // namespace

const Choice* Parameter::findChoice(std::wstring_view choiceName) const {
    const auto found = std::ranges::find_if(choices, [&](const Choice& c) { return EqualsNoCase(c.name, choiceName); });
    return found != choices.end() ? &*found : nullptr;
}

std::optional<GcDbEvalVariant> Parameter::accept(const GcDbEvalVariant& value) const {
    if (kind == kDistance) {
        const double distance = value.asReal();
        // NaN is not below zero, so it takes isfinite to refuse it. A distance under the minimum
        // is raised, not refused: 3 with a minimum of 5 gives 5.
        if (!std::isfinite(distance) || distance < 0) return std::nullopt;
        return std::max(distance, minimum);
    }
    if (kind == kFlip) {
        const int state = value.asInteger();
        if (state != 0 && state != 1) return std::nullopt;
        return state;
    }
    const Choice* choice = findChoice(value.asText());
    if (!choice) return std::nullopt;
    // The choice's own spelling is handed on, whatever the case of the text that came in.
    return choice->name;
}

GcDbEvalVariant Parameter::valueIn(const Values& values) const {
    if (kind == kLookup) {
        const auto row = std::ranges::find_if(choices, [&](const Choice& c) { return Fits(c, values); });
        return row != choices.end() ? row->name : initial;
    }
    const auto held = values.find(name);
    return held != values.end() ? held->second : initial;
}

const Parameter* FindParameter(const Parameters& parameters, std::wstring_view name) {
    const auto found = std::ranges::find_if(parameters, [&](const Parameter& p) { return EqualsNoCase(p.name, name); });
    return found != parameters.end() ? &*found : nullptr;
}

Values InitialValues(const Parameters& parameters) {
    Values values;
    for (const Parameter& parameter : parameters) {
        if (parameter.kind != Parameter::kLookup) values[parameter.name] = parameter.initial;
    }
    return values;
}

bool Assign(Values& values, const Parameters& parameters, std::wstring_view name, const GcDbEvalVariant& value) {
    const Parameter* parameter = FindParameter(parameters, name);
    const auto accepted = parameter ? parameter->accept(value) : std::nullopt;
    if (!accepted) return false;
    if (parameter->kind != Parameter::kLookup) {
        values[parameter->name] = *accepted;
        return true;
    }
    // The accepted text is the name of a choice, so findChoice cannot return null here. A setting
    // that is refused is passed over and the others still apply.
    for (const auto& [drivenName, setting] : parameter->findChoice(accepted->asText())->settings) {
        // A lookup that drove a lookup could go round for ever.
        const Parameter* driven = FindParameter(parameters, drivenName);
        if (driven && driven->kind != Parameter::kLookup) Assign(values, parameters, drivenName, setting);
    }
    return true;
}

}  // namespace dynamic_block
