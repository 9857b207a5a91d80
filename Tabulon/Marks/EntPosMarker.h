// A marker: a position mark without a leader, its block placed freely, say inside the outline of an element. It has
// the texts, settings and XData of a mark with a leader.
#pragma once

#include "Tabulon/Marks/EntPos.h"

namespace tabulon {

class qnEntPosMarker : public qnEntPos {
public:
    qnEntPosMarker() { kind = kMarker; }

    // Every drag asks for the insertion point, which is kept as the second point.
    DragStatus Drag() override;

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
};

}  // namespace tabulon
