// The query of an updatable text: what it counts, where, and how it shows the result. It is kept in the text's XData.
#pragma once

#include <array>

#include "Calculator/Common/PropertyFilter.h"
#include "Calculator/Result/ResultFormat.h"
#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

namespace calculator {

// Drawings store the numbers of all these, and the order of the flags.
enum FieldKind { kCountBlocks, kCountLengths, kCountAreas, kCountTexts, kTargetOfProperties = 100 };
enum FieldScope { kInFrame, kWholeSpace, kChosenObjects };
enum TextMode { kSumOfTexts, kAverageOfTexts, kNumberOfTexts };
enum LengthType { kLines, kPolylines, kArcs, kCircles, kSplines, kMlines, kLengthTypeCount };
enum AreaType { kHatchAreas, kPolylineAreas, kAreaTypeCount };
enum TextType { kPlainTexts, kDimensionTexts, kTextTypeCount };

struct FieldRegion {
    int scope = kInFrame;
    GcGePoint3d corner, opposite;  // of a frame given by points
    std::wstring objectList;       // the handle of the frame object, or ";1A;2B;" for the chosen objects
    std::wstring spaceHandle;
};

struct CQuorinField {
    int kind = kCountBlocks;
    FieldRegion region;
    PropertyFilter filter;

    std::wstring blockName;  // empty: any block
    std::wstring attribute1, value1;
    std::wstring attribute2, value2;  // without a value, the attribute holds the quantity
    std::array<bool, kLengthTypeCount> lengthTypes{};
    std::array<bool, kAreaTypeCount> areaTypes{};
    std::wstring hatchPattern;  // empty: any
    std::array<bool, kTextTypeCount> textTypes{};
    int textMode = kSumOfTexts;

    ResultFormat format;
    bool underline = false;
    bool showCount = false;
    std::wstring textTemplate;  // "L = <X/1000> м"
};

// Nothing for an object that is no updatable text.
std::optional<CQuorinField> ReadField(GcDbObjectId textId);
bool WriteFieldXData(GcDbObjectId textId, const CQuorinField& field);

// The template filled with the value; "####" stands for a value that could not be counted.
std::wstring FieldText(const CQuorinField& field, std::optional<double> value, const MassPrecision& rules);

}  // namespace calculator
