// Where the attributes of a row block lie. The origin is the row's upper left corner and everything lies below it;
// sizes are drawing units at scale 1. A general form lays out its optional columns by their widths (0: absent); the
// fixed forms have columns of their own.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Platform/Geometry/Point.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"

namespace tabulon {

struct RowMetrics {
    double rowHeight = 8;   // "Settings"/"HRow"
    double textOffset = 2;  // "Settings"/"DYText": the baseline above the lower border
};

// Depths of the baselines below the origin.
struct RowDepths {
    double main = 0;
    double separator = 0;
    double line1 = 0;
    double line2 = 0;
};
RowDepths RowDepthsOf(int kind, bool fixedForm, const RowMetrics& metrics);

// One attribute definition, in the terms of BlockUtil::AddAttributeDefinition.
struct AttributeSpec {
    std::wstring tag;
    std::wstring prompt;
    int mode = 0;  // 0 left, 2 right, 5 fit
    bool invisible = false;
    GcGePoint3d base;
    double width = 0;
    double margin = 0;
};
struct LineSpec {
    GcGePoint3d from;
    GcGePoint3d to;
};
using RowBlockItem = std::variant<AttributeSpec, LineSpec>;

// Everything a new definition holds, in the order of appending, the hidden keys included.
std::vector<RowBlockItem> LayoutRowBlock(int form, int kind, int quantityColumns, const ColumnWidths& widths,
                                         const RowMetrics& metrics);
// A hidden key: right-aligned and invisible at the origin, its prompt its tag.
AttributeSpec HiddenKey(std::wstring_view tag);

// General forms carry the section "РАЗДЕЛ"; their ordinary rows carry the steel hidden as well.
bool FormHasRazdel(int form);
bool FormHasHiddenSteel(int form, int kind);

}  // namespace tabulon
