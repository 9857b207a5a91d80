// A prompt's share of the overlay. What it has shown disappears with it.
#pragma once

#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Editor/Overlay.h"

class GcDbEntity;

namespace editor {

// How the drawing view shows the world now. A preview drawn with these options costs what can be seen of it, as the
// drawing itself does: a text of millions of letters lays out only those in the window.
GcGiDrawOptions ScreenDrawOptions();

enum class BandShape { kLine, kRectangle, kWindow, kCrossing };

class Sketch {
public:
    Sketch() = default;
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;
    ~Sketch();

    // The points are in the UCS.
    void ShowBand(BandShape shape, const GcGePoint3d& from, const GcGePoint3d& to);
    void HideBand();
    void ShowEntity(const GcDbEntity* entity);
    void ShowPicture(GcGiPicture picture);

private:
    bool hasShown_ = false;
};

}  // namespace editor
