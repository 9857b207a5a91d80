// The named properties of a reference to a dynamic block.
//
// Giving a property a value reshapes the reference: it then shows an anonymous copy of the dynamic definition, and its
// attributes move. Both classes here only hold ids, and open what they need for the time of each call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Database/ErrorStatus.h"
#include "Platform/Database/ObjectId.h"

// The value of a property: an integer (a flip state is 0 or 1), a real or a text.
class GcDbEvalVariant {
public:
    enum TypeCode { kText = 1, kReal = 40, kInteger = 90 };

    GcDbEvalVariant(int value = 0) : value_(value) {}
    GcDbEvalVariant(double value) : value_(value) {}
    GcDbEvalVariant(std::wstring value) : value_(std::move(value)) {}
    GcDbEvalVariant(const wchar_t* value) : value_(std::wstring(value)) {}

    TypeCode typeCode() const;

    // Each converts a value of another type: a real is rounded, or printed with 15 significant digits; a text that is
    // no number gives 0.
    int asInteger() const;
    double asReal() const;
    std::wstring asText() const;

    bool operator==(const GcDbEvalVariant&) const = default;

private:
    std::variant<int, double, std::wstring> value_;
};

class GcDbDynBlockReferenceProperty {
public:
    GcDbDynBlockReferenceProperty(GcDbObjectId referenceId, std::wstring name)
        : referenceId_(referenceId), name_(std::move(name)) {}

    const std::wstring& propertyName() const { return name_; }
    GcDbEvalVariant::TypeCode propertyType() const { return value().typeCode(); }
    bool readOnly() const;

    // Empty when any value of the property's type will do.
    std::vector<GcDbEvalVariant> allowedValues() const;

    GcDbEvalVariant value() const;

    // Converts the value to the property's type. The change counts as a modification of the reference, which the
    // caller may hold open. Fails for a read-only property and for a value that is not allowed.
    ErrorStatus setValue(const GcDbEvalVariant& value);

private:
    GcDbObjectId referenceId_;
    std::wstring name_;
};

class GcDbDynBlockReference {
public:
    // Any id will do: what is no reference to a dynamic block is not dynamic and has no properties.
    explicit GcDbDynBlockReference(GcDbObjectId referenceId) : referenceId_(referenceId) {}

    static bool isDynamicDefinition(GcDbObjectId blockRecordId);

    bool isDynamicBlock() const { return !dynamicBlockTableRecord().isNull(); }

    // The dynamic definition, whichever anonymous copy of it the reference shows. Null when it is not dynamic.
    GcDbObjectId dynamicBlockTableRecord() const;

    // In the order of the definition.
    std::vector<GcDbDynBlockReferenceProperty> getBlockProperties() const;

    // The name is compared without regard to case.
    std::optional<GcDbDynBlockReferenceProperty> findProperty(std::wstring_view name) const;

private:
    GcDbObjectId referenceId_;
};
