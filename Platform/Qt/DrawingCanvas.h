// The picture in the drawing view. It keeps the flattened entities of one space and the last picture of them, so that a
// cursor move or a jig's preview only paints over a copy. No Qt is needed to use it.
#pragma once

#include <memory>
#include <optional>

#include "Platform/Database/ObjectId.h"
#include "Platform/Editor/Document.h"
#include "Platform/Windows/Graphics/Bitmap.h"

struct Overlay;

class DrawingCanvas {
public:
    DrawingCanvas();
    ~DrawingCanvas();

    void EntityChanged(GcDbObjectId entity);
    void Forget();

    // The current space of the drawing, with its highlighted entities, the selected ones and the overlay on top.
    CBitmap Paint(const GcDbDatabase& drawing, const ViewArea& view, CSize size, const GcDbObjectIdArray& selected,
                  const Overlay& overlay);

    // The nearest end or corner of what was painted, if one lies within the distance.
    std::optional<GcGePoint3d> EndPointNear(const GcGePoint3d& point, double distance);

private:
    struct State;
    std::unique_ptr<State> state_;
};
