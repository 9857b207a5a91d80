// The block of a position mark: its texts above and below the shelf of a leader, and its quantity. The program
// defines "qnBlockPos" (a single mark) and "qnBPC" (a mark that stands for several positions) when the drawing lacks
// them; a definition that the user has redrawn is used as it is.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Marks/PosMarkSettings.h"

namespace tabulon {

inline constexpr std::wstring_view kPosBlockName = L"qnBlockPos";
inline constexpr std::wstring_view kCompositePosBlockName = L"qnBPC";

struct PlacedPosBlock {
    GcDbObjectId id;       // null when nothing was created
    double textWidth = 0;  // of the wider of the first two texts, which the shelf must carry
};

class CPosition_q {
public:
    // Defines the block when the working drawing has none; the id stays null when that fails.
    explicit CPosition_q(bool composite);
    virtual ~CPosition_q() = default;

    // One reference at `point` (world), its texts placed from the settings. A direction of -1 mirrors the block's
    // own graphics and moves the texts to the left of the point; they stay readable. Without an owner the reference
    // goes into the current space and lies in the UCS; in an owner it is in the owner's coordinates.
    PlacedPosBlock AddBlock(const PosMarkSettings& settings, const GcGePoint3d& point, int direction,
                            GcDbObjectId ownerId, double scale);

    GcDbObjectId blockId;
    CDrawEntity drawEntity;  // the layer, colour and lineweight of the reference
};

}  // namespace tabulon
