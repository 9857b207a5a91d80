// One pass of field evaluation, in which every entity is evaluated at most once. That also ends fields that show each
// other: the second one reads the first one's last value.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "Platform/Database/ObjectId.h"

class GcDbField;
class GcDbFieldHolder;

class FieldEvaluator {
public:
    void update(GcDbFieldHolder& holder);
    int changedCount() const { return changedCount_; }

private:
    struct Value {
        std::wstring text;
        std::optional<double> number;  // of a measure, before any rounding
    };
    // The entity that a field belongs to.
    struct Target {
        bool takesParagraphs;
        int decimals;
    };

    Value evaluate(GcDbObjectId fieldId, const Target& target);
    // Each gives nothing when the field is beyond us.
    std::optional<Value> compute(const GcDbField& field, const Target& target);
    std::optional<Value> objectProperty(const GcDbField& field, std::wstring_view body, const Target& target);
    std::optional<Value> expression(const GcDbField& field, std::wstring_view body, const Target& target);
    std::optional<std::wstring> withChildren(const GcDbField& field, std::wstring_view code, const Target& target,
                                             std::wstring (*write)(const Value&));

    static std::wstring asText(const Value& value);
    static std::wstring asOperand(const Value& value);

    std::unordered_set<GcDbObjectId> visited_;
    int depth_ = 0;
    int changedCount_ = 0;
};
