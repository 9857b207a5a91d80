/*
 * Answers questions about the named properties of a block reference and changes them. Parameters
 * are read from the dynamic definition, while current values are read from the block the reference
 * shows, so every call first goes from the reference to its block and on to the definition.
 * Setting a value builds a complete new set of values, and only a set that differs makes the
 * reference show another block. The property objects keep nothing but an id and a name.
 */
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"

#include <algorithm>
#include <climits>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DynamicBlocks/Representation.h"
#include "Platform/Database/DynamicBlocks/Reshaping.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"

using namespace dynamic_block;

namespace {

// Where other programs keep the parameters of a definition. They are carried along but not understood.
constexpr std::wstring_view kForeignParametersKey = L"ACAD_ENHANCEDBLOCK";

// Gives an empty list when the reference leads to no dynamic definition; callers then find no
// parameter and treat the property as unknown.
Parameters ParametersOf(GcDbObjectId referenceId) {
    const auto* definition = Peek(GcDbDynBlockReference(referenceId).dynamicBlockTableRecord());
    return definition ? ReadParameters(*definition) : Parameters();
}

// What the reference holds; a block that was redefined since may have other parameters by now.
Values ValuesOf(const GcDbBlockReference& reference, const Parameters& parameters) {
    // Starting from the initial values gives parameters with no stored value one too. The result
    // of Assign is ignored here, so a stored entry that it rejects does not stop the rest. The
    // block must exist, which holds once a parameter was found through the reference.
    Values values = InitialValues(parameters);
    for (const auto& [name, value] : ReadValues(*Peek(reference.blockTableRecord()))) {
        Assign(values, parameters, name, value);
    }
    return values;
}

// A distance is kept in the units of the block, but given and read in those of the drawing.
double ScaleAlong(const Parameter& distance, const GcDbBlockReference& reference) {
    // With a direction of unit length this is the scale along it: in a reference scaled by 2, a
    // stored 50 reads as 100, and setting 100 stores 50.
    return (reference.blockTransform() * distance.direction).length();
}

// Both ids are taken before the reference is pointed elsewhere, because the definition is found
// through the block it shows now. The former block is released only after the reference has left
// it, and not when it is the definition itself.
void Redraw(GcDbBlockReference& reference, const Parameters& parameters, const Values& before, const Values& after) {
    const GcDbObjectId definitionId = GcDbDynBlockReference(reference.objectId()).dynamicBlockTableRecord();
    const auto& definition = *Peek<GcDbBlockTableRecord>(definitionId);
    const GcDbObjectId formerId = reference.blockTableRecord();
    // With all values back at their initial ones, the definition itself is shown and no copy is
    // made.
    const bool isAsDrawn = after == InitialValues(parameters);

    reference.assertWriteEnabled();
    reference.setBlockTableRecord(isAsDrawn ? definitionId : MakeRepresentation(definition, parameters, after));
    ReshapeAttributes(reference, definition, parameters, before, after);
    if (formerId != definitionId) ReleaseRepresentation(formerId);
}

}  // namespace

GcDbEvalVariant::TypeCode GcDbEvalVariant::typeCode() const {
    if (std::holds_alternative<std::wstring>(value_)) return kText;
    return std::holds_alternative<double>(value_) ? kReal : kInteger;
}

int GcDbEvalVariant::asInteger() const {
    const double real = asReal();
    // NaN is caught first because clamping would let it through, and the clamp comes before the
    // cast because casting a real outside the range of int is undefined. Halves round away from
    // zero: 2.5 gives 3.
    return std::isnan(real) ? 0 : static_cast<int>(std::clamp<double>(std::round(real), INT_MIN, INT_MAX));
}

double GcDbEvalVariant::asReal() const {
    if (const auto* text = std::get_if<std::wstring>(&value_)) return ToDoubleWithComma(*text);
    return typeCode() == kReal ? std::get<double>(value_) : std::get<int>(value_);
}

std::wstring GcDbEvalVariant::asText() const {
    // Integers are printed by way of a real as well; 15 digits are enough for any 32-bit one.
    return typeCode() == kText ? std::get<std::wstring>(value_) : Format(L"%.15g", asReal());
}

bool GcDbDynBlockReferenceProperty::readOnly() const {
    const Parameters parameters = ParametersOf(referenceId_);
    const Parameter* parameter = FindParameter(parameters, name_);
    // An unknown name counts as read-only.
    return !parameter || parameter->readOnly;
}

std::vector<GcDbEvalVariant> GcDbDynBlockReferenceProperty::allowedValues() const {
    const Parameters parameters = ParametersOf(referenceId_);
    const Parameter* parameter = FindParameter(parameters, name_);
    if (!parameter) return {};
    if (parameter->kind == Parameter::kFlip) return {0, 1};
    std::vector<GcDbEvalVariant> allowed;
    // A parameter without choices gives an empty list, and so does an unknown name above.
    for (const Choice& choice : parameter->choices) allowed.emplace_back(choice.name);
    return allowed;
}

GcDbEvalVariant GcDbDynBlockReferenceProperty::value() const {
    const Parameters parameters = ParametersOf(referenceId_);
    const Parameter* parameter = FindParameter(parameters, name_);
    // An unknown name gives the integer 0, so propertyType then says integer.
    if (!parameter) return {};
    const auto& reference = *Peek<GcDbBlockReference>(referenceId_);
    const GcDbEvalVariant value = parameter->valueIn(ValuesOf(reference, parameters));
    return parameter->kind == Parameter::kDistance ? value.asReal() * ScaleAlong(*parameter, reference) : value;
}

ErrorStatus GcDbDynBlockReferenceProperty::setValue(const GcDbEvalVariant& value) {
    const Parameters parameters = ParametersOf(referenceId_);
    const Parameter* parameter = FindParameter(parameters, name_);
    if (!parameter) return eKeyNotFound;
    if (parameter->readOnly) return eNotApplicable;

    // Whoever is making a reference on a locked layer holds it open already.
    const bool isHeld = Peek(referenceId_)->isWriteEnabled();
    const auto reference = Open<GcDbBlockReference>(referenceId_, kForWrite, isHeld ? kEvenIfLocked : kOpenNormally);
    if (!reference) return reference.status();

    const Values before = ValuesOf(*reference, parameters);
    // Assigning to a copy leaves the reference as it was when the value is refused. A distance is
    // divided by the scale that value() multiplies by, so it reads back in drawing units.
    Values after = before;
    const bool isDistance = parameter->kind == Parameter::kDistance;
    if (!Assign(after, parameters, name_, isDistance ? value.asReal() / ScaleAlong(*parameter, *reference) : value)) {
        return eInvalidInput;
    }
    if (after != before) Redraw(*reference, parameters, before, after);
    return eOk;
}

bool GcDbDynBlockReference::isDynamicDefinition(GcDbObjectId blockRecordId) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockRecordId);
    // A block with only foreign parameters counts as dynamic, yet it has no properties here, since
    // ReadParameters does not look under that key.
    return block && (HasParameters(*block) || ExtensionEntry(*block, kForeignParametersKey));
}

GcDbObjectId GcDbDynBlockReference::dynamicBlockTableRecord() const {
    const auto* reference = Peek<GcDbBlockReference>(referenceId_);
    const auto* block = reference ? Peek<GcDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
    if (!block) return {};
    // An anonymous copy leads back to its definition first; only a block that represents no other
    // is tested for being dynamic itself.
    if (const GcDbObjectId definitionId = RepresentedDefinition(*block)) return definitionId;
    return isDynamicDefinition(block->objectId()) ? block->objectId() : GcDbObjectId();
}

std::vector<GcDbDynBlockReferenceProperty> GcDbDynBlockReference::getBlockProperties() const {
    std::vector<GcDbDynBlockReferenceProperty> properties;
    for (const Parameter& parameter : ParametersOf(referenceId_)) properties.emplace_back(referenceId_, parameter.name);
    return properties;
}

std::optional<GcDbDynBlockReferenceProperty> GcDbDynBlockReference::findProperty(std::wstring_view name) const {
    const Parameters parameters = ParametersOf(referenceId_);
    const Parameter* parameter = FindParameter(parameters, name);
    if (!parameter) return std::nullopt;
    // Carries the name as the definition spells it, not as the caller did.
    return GcDbDynBlockReferenceProperty(referenceId_, parameter->name);
}
