// The finishes of one room, as the XData of its contour hold them: all as texts, the way the user typed them.
#pragma once

#include "Calculator/Finishing/Finish.h"
#include "Platform/Database/ObjectId.h"

namespace calculator {

inline constexpr std::wstring_view kFinishApp = L"Quorin-AREA";

struct RoomFinish {
    // False when the object has none. A short record leaves the later members as they are.
    bool ReadAreaXData(GcDbObjectId contour);
    void WriteAreaXData(GcDbObjectId contour);

    SurfaceAreas ComputeFinish(GcDbObjectId contour) const;
    bool HasMaterial(int surface) const;

    std::array<std::wstring, 3> heights;
    std::array<std::wstring, kSurfaceCount> materialIds;
    std::wstring openings;  // their records, joined by ";"
    std::wstring factor;    // of the contour's length
    std::wstring decimals;
    std::wstring roomTypeId;
};

}  // namespace calculator
