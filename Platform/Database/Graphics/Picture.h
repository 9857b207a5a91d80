// A flattened drawing: strokes and fills on the world's XY plane, in drawing order, with every trait resolved.
#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/Extents.h"

struct GcGiPen {
    // 0xRRGGBB; none for colour 7, which is black on a light background and white on a dark one.
    std::optional<std::uint32_t> rgb;
    // Hundredths of a millimetre on paper.
    int lineWeight = 0;
    // The linetype in world units: dashes are positive, gaps negative, dots 0. Empty for a continuous line.
    std::vector<double> dashes;
};

struct GcGiShape {
    enum Kind {
        kStroke,  // each contour is an open polyline; one of a single point is a dot
        kFill,    // the contours close by themselves and are filled by the even-odd rule
        kText,    // a fill that is one glyph, and so thin that it wants a hairline round it when small
        kMask,    // a fill in the colour of the background
        kXline,   // one contour of two points, through which the line runs without end
    };

    Kind kind = kStroke;
    GcGiPen pen;
    std::vector<GcGePoint2dArray> contours;
};

class GcGiPicture {
public:
    // The picture of one entity.
    static GcGiPicture of(const GcDbEntity& entity, const GcGiDrawOptions& options = {});

    // Lines without end are left out.
    GcGeExtents extents() const;
    // How far the nearest ink is: 0 inside a fill, infinity for an empty picture.
    double distanceTo(const GcGePoint2d& point) const;
    // For a crossing selection: some of what is drawn lies in the window.
    bool touches(const GcGeExtents& window) const;

    std::vector<GcGiShape> shapes;
    // The ends and corners of what was drawn, for the end-point snap.
    GcGePoint3dArray endPoints;
    // Drawn for the window and pixel size of its options, a picture may hold texts only as far as they were seen,
    // or as bars: it then serves only views within `laidOutWindow` whose pixels are larger than `barsBelow`.
    std::optional<GcGeExtents> laidOutWindow;
    double barsBelow = 0;
    bool serves(const GcGeExtents& window, double pixelSize) const {
        return (!laidOutWindow || laidOutWindow->contains(window)) && pixelSize > barsBelow;
    }
};

// What is left of a shape inside a window. A line without end becomes a stroke.
GcGiShape ClipShape(const GcGiShape& shape, const GcGeExtents& window);
