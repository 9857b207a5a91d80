/*
 * Makes the end of a line either as a scaled, rotated reference to a block or, when the id leads
 * to no block record, as a solid triangle.
 */
#include "Platform/Database/Dimensions/Arrowhead.h"

#include <algorithm>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Text.h"

std::unique_ptr<GcDbEntity> MakeArrowhead(const GcGePoint3d& tip, double direction, double size, GcDbObjectId blockId) {
    if (Peek<GcDbBlockTableRecord>(blockId)) {
        auto reference = std::make_unique<GcDbBlockReference>(tip, blockId);
        reference->setScaleFactors(GcGeScale3d(size));
        reference->setRotation(NormalizeAngle(direction));
        return reference;
    }
    // With the tip at the origin, direction 0 and size 6, the base is (-6, 0) and halfWidth (0,
    // 1), so the corners are (-6, 1) and (-6, -1).
    const GcGePoint3d base = tip.polar(direction, -size);
    const GcGeVector3d halfWidth = GcGeVector3d::polar(direction + kHalfPi, size / 6);
    return std::make_unique<GcDbSolid>(base + halfWidth, base - halfWidth, tip, tip);
}

bool IsTickBlock(GcDbObjectId blockId) {
    // Must be in upper case, as the block's name is before the comparison.
    constexpr std::wstring_view kTicks[] = {L"_ARCHTICK", L"_OBLIQUE", L"_DOTSMALL", L"_SMALL", L"_INTEGRAL", L"_NONE"};
    return std::ranges::count(kTicks, ToUpper(SymbolName(blockId))) > 0;
}
