// A value with its DXF group code. Lists of them are XData, the contents of xrecords, selection filters and the
// input of entity making:  ValueList{{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, 2021}}.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

enum DxfCode {
    kDxfOperator = -4,
    kDxfStart = 0,
    kDxfText = 1,
    kDxfName = 2,
    kDxfLayerName = 8,
    kDxfPoint = 10,
    kDxfReal = 40,
    kDxfColor = 62,
    kDxfInt16 = 70,
    kDxfInt32 = 90,
    kDxfSoftPointerId = 330,
    kDxfHardPointerId = 340,
    kDxfSoftOwnershipId = 350,
    kDxfHardOwnershipId = 360,
    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002,
    kDxfXdHandle = 1005,
    kDxfXdPoint = 1010,
    kDxfXdReal = 1040,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
};

using Bytes = std::vector<std::uint8_t>;

struct TypedValue {
    using Value = std::variant<std::monostate, std::int64_t, double, std::wstring, GcGePoint3d, GcDbObjectId, Bytes>;

    TypedValue() = default;
    TypedValue(int groupCode, std::integral auto number) : code(groupCode), value(static_cast<std::int64_t>(number)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> TypedValue(int groupCode, Enum number)
        : code(groupCode), value(static_cast<std::int64_t>(number)) {}
    TypedValue(int groupCode, double number);
    TypedValue(int groupCode, std::wstring text);
    TypedValue(int groupCode, std::wstring_view text);
    TypedValue(int groupCode, const wchar_t* text);
    TypedValue(int groupCode, const GcGePoint3d& point);
    TypedValue(int groupCode, GcDbObjectId id);
    TypedValue(int groupCode, Bytes bytes);

    bool isInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool isReal() const { return std::holds_alternative<double>(value); }
    bool isText() const { return std::holds_alternative<std::wstring>(value); }
    bool isPoint() const { return std::holds_alternative<GcGePoint3d>(value); }
    bool isId() const { return std::holds_alternative<GcDbObjectId>(value); }

    // Integers and reals convert to each other; a value of any other kind reads as zero, empty or null.
    int asInt() const;
    std::int64_t asInt64() const;
    double asReal() const;
    const std::wstring& asText() const;
    GcGePoint3d asPoint() const;
    GcDbObjectId asId() const;

    bool operator==(const TypedValue& other) const;

    int code = 0;
    Value value;
};

using ValueList = std::vector<TypedValue>;

// The first value with that code, or null.
const TypedValue* FindValue(const ValueList& values, int code);

// Shows the visitor every id in the list, in the role that its group code gives it.
void VisitIds(ValueList& values, const IdVisitor& visit);
