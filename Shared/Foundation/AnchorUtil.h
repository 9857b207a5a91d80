// An anchor is a named text that shows a computed value. A calculation property on a source object says which anchor
// it feeds and how its value is taken. These are their stored forms and the computation of one value.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/TypedValue.h"

class GcDbDatabase;

inline constexpr std::wstring_view kAnchorDict = L"QUORIN_ANCHOR";
inline constexpr std::wstring_view kAnchorApp = L"Quorin-ANCHOR";
inline constexpr std::wstring_view kCalcPropApp = L"Quorin-CP";

struct CAnchorData {
    std::wstring name;
    std::wstring key;          // in the dictionary: a decimal number
    std::wstring objectLabel;  // the handle of the anchor's text
    std::wstring coefficient;  // empty is 1
    std::wstring formula;
    std::wstring precision;  // negative: as masses are written
    std::wstring reserved;
};

// What is taken from a source object.
enum ObjectKind : int { kNoValue = -1, kQuantityValue = 0, kLengthValue = 1, kAreaValue = 2, kTextValue = 3 };

// The name and the reserved text of the anchor stay empty.
struct CalcPropData : CAnchorData {
    ObjectKind objectKind = kQuantityValue;
    int precisionMode = 0;  // 0 as masses are written, 1 its own number of decimals
    std::wstring reservedText;
};

struct AnchorValue {
    std::wstring value;      // times the coefficient
    std::wstring result;     // after the formula
    std::wstring formatted;  // to the precision
};

class CAnchorUtil {
public:
    // Sorted by name; with a key, only that anchor. A null database is the working one.
    static std::vector<CAnchorData> ReadAnchors(GcDbDatabase* database = nullptr, std::wstring_view key = {});
    // Takes the values of an xrecord, or XData with or without the name of its application.
    static CAnchorData ParseAnchorChain(std::span<const TypedValue> chain);
    static ValueList BuildAnchorChain(const CAnchorData& anchor, bool asXData);

    // These three give the key as a number; 0 for none.
    static int FindAnchorByName(std::wstring_view name);
    static int AddAnchor(CAnchorData& anchor);  // sets the anchor's key
    static int WriteAnchor(std::wstring_view key, const CAnchorData& anchor);
    // A time stamp, or the next number that no anchor has.
    static std::wstring MakeAnchorKey();

    static bool WriteCalcPropXData(GcDbObjectId id, const CalcPropData& property);
    static std::optional<CalcPropData> ReadCalcPropXData(GcDbObjectId id);
    static bool HasCalcProp(GcDbObjectId id);
    static bool RemoveCalcProp(GcDbObjectId id);
    // Makes the object feed that anchor, under a lock of its own. An empty key removes the property and gives false.
    static bool UpdateCalcPropXData(GcDbObjectId id, std::wstring_view anchorKey);

    static std::optional<ObjectKind> GetObjectKind(GcDbObjectId id);
    static std::wstring GetObjectValue(GcDbObjectId id, ObjectKind kind);
    // A formula without "X" continues the value: "*2". Nothing for an empty value or a formula that is wrong.
    static std::optional<AnchorValue> EvaluateAnchorValue(std::wstring_view value, std::wstring_view coefficient,
                                                          std::wstring_view formula, int precision);
    static std::wstring FormatAnchorValue(std::wstring_view number, int precision, double factor = 1);
};
