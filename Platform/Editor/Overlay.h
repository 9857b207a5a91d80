// What the drawing view shows on top of the current drawing while a prompt waits, and the temporary vectors.
// All of it is in world coordinates.
#pragma once

#include <vector>

#include "Platform/Database/Graphics/Picture.h"

struct Overlay {
    enum class BandStyle { kRubberBand, kWindow, kCrossing };

    struct Vector {
        GcGePoint3d from;
        GcGePoint3d to;
        int color;
    };

    GcGiPicture preview;    // of a jig or a grip edit
    GcGePoint3dArray band;  // an open polyline; empty when there is no band
    BandStyle bandStyle = BandStyle::kRubberBand;
    std::vector<Vector> vectors;
};

const Overlay& CurrentOverlay();

// The grips of the pre-selected entities.
GcGePoint3dArray CurrentGrips();
