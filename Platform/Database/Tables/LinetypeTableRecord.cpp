/*
 * Measures a linetype's pattern, passes on the text styles its dashes need, and marks the
 * linetypes that must stay.
 */
#include "Platform/Database/Tables/LinetypeTableRecord.h"

#include <cmath>

#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Os/Text.h"

void LinetypeData::visitIds(const IdVisitor& visit) {
    for (LinetypeDash& dash : dashes) visit(dash.styleId, IdRole::kNeeded);
}

std::wstring_view GcDbLinetypeTableRecord::dxfName() const {
    return L"LTYPE";
}

double GcDbLinetypeTableRecord::patternLength() const {
    double length = 0;
    // Gaps are negative and would cancel the dashes: 12.7, -6.35, 0, -6.35 adds up to 25.4, not 0.
    for (const LinetypeDash& dash : dashes()) length += std::abs(dash.length);
    return length;
}

bool GcDbLinetypeTableRecord::isStandard() const {
    return EqualsNoCase(name(), kByLayerName) || EqualsNoCase(name(), kByBlockName) ||
           EqualsNoCase(name(), kContinuousName);
}
