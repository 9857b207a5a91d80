/*
 * Holds one value of several kinds under a group code and reads it back as the kind the caller
 * wants. The constructors settle which alternative is stored; the readers test for it and fall
 * back to a default instead of throwing. The list functions search by code, or pass on ids with a
 * role worked out from the code alone.
 */
#include "Platform/Database/TypedValue.h"

#include <algorithm>
#include <cmath>

namespace {

IdRole RoleOf(int code) {
    // Codes 350 to 369 own their object and 340 to 349 need it; all others, such as 330 or 1005,
    // merely refer to it.
    if (code >= kDxfSoftOwnershipId && code <= kDxfHardOwnershipId + 9) return IdRole::kOwned;
    if (code >= kDxfHardPointerId && code <= kDxfHardPointerId + 9) return IdRole::kNeeded;
    return IdRole::kReferred;
}

}  // namespace

TypedValue::TypedValue(int groupCode, double number) : code(groupCode), value(number) {}
TypedValue::TypedValue(int groupCode, std::wstring text) : code(groupCode), value(std::move(text)) {}
TypedValue::TypedValue(int groupCode, std::wstring_view text) : code(groupCode), value(std::wstring(text)) {}
// The text must not be null, since std::wstring reads it up to its terminator.
TypedValue::TypedValue(int groupCode, const wchar_t* text) : code(groupCode), value(std::wstring(text)) {}
TypedValue::TypedValue(int groupCode, const GcGePoint3d& point) : code(groupCode), value(point) {}
TypedValue::TypedValue(int groupCode, GcDbObjectId id) : code(groupCode), value(id) {}
TypedValue::TypedValue(int groupCode, Bytes bytes) : code(groupCode), value(std::move(bytes)) {}

int TypedValue::asInt() const {
    return static_cast<int>(asInt64());
}

std::int64_t TypedValue::asInt64() const {
    constexpr double kLargest = 9e18;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    const auto* real = std::get_if<double>(&value);
    // The limit lies just below 2^63, beyond which the cast would be undefined. NaN fails the
    // comparison and also gives 0. Fractions are cut toward zero: -2.9 becomes -2.
    return real && std::abs(*real) < kLargest ? static_cast<std::int64_t>(*real) : 0;
}

double TypedValue::asReal() const {
    const auto* real = std::get_if<double>(&value);
    return real ? *real : static_cast<double>(asInt64());
}

const std::wstring& TypedValue::asText() const {
    // Static, so that the returned reference outlives the call.
    static const std::wstring kEmpty;
    const auto* text = std::get_if<std::wstring>(&value);
    return text ? *text : kEmpty;
}

GcGePoint3d TypedValue::asPoint() const {
    const auto* point = std::get_if<GcGePoint3d>(&value);
    return point ? *point : GcGePoint3d();
}

GcDbObjectId TypedValue::asId() const {
    const auto* id = std::get_if<GcDbObjectId>(&value);
    return id ? *id : GcDbObjectId();
}

bool TypedValue::operator==(const TypedValue& other) const = default;

const TypedValue* FindValue(const ValueList& values, int code) {
    const auto found = std::ranges::find(values, code, &TypedValue::code);
    // Points into the list, so it holds only until the list is reallocated or the element removed.
    return found != values.end() ? &*found : nullptr;
}

void VisitIds(ValueList& values, const IdVisitor& visit) {
    for (TypedValue& item : values) {
        if (auto* id = std::get_if<GcDbObjectId>(&item.value)) visit(*id, RoleOf(item.code));
    }
}
