/*
 * Maintains the one overlay drawn on top of the drawing: a prompt's band and preview, and the
 * vectors of gcedGrDraw. All sketches write to the same g_overlay, so a later band or preview
 * replaces the earlier one. Coordinates are converted from the UCS to the world before they are
 * stored, and each change is followed by OnOverlayChanged, which tells observers to read
 * CurrentOverlay again.
 */
#include "Platform/Editor/Internal/Sketch.h"

#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Windows/Wnd.h"

namespace editor {

namespace {

Overlay g_overlay;

GcGePoint3dArray Rectangle(const GcGePoint3d& from, const GcGePoint3d& to) {
    // The first corner is repeated to close the outline.
    return {from, {to.x, from.y, from.z}, to, {from.x, to.y, from.z}, from};
}

GcGePoint3dArray InWorld(GcGePoint3dArray points) {
    for (GcGePoint3d& point : points) point = gcedTrans(point, kUcs, kWcs);
    return points;
}

}  // namespace

GcGiDrawOptions ScreenDrawOptions() {
    const CRect screen = gcedGetDrawingView()->GetClientRect();
    const ViewArea view = curDoc() ? curDoc()->view() : ViewArea();
    // An empty window would make the division below fail. The negated comparison also turns away a
    // height that is not a number.
    if (screen.IsRectEmpty() || !(view.height > 0)) return {};
    const double pixelSize = view.height / screen.Height();
    // A view 600 units high on 500 by 300 pixels has 2 units to a pixel, so the half sizes are 500
    // and 300.
    const GcGeVector3d half(screen.Width() * pixelSize / 2, view.height / 2, 0);
    return {.window = GcGeExtents(view.center - half, view.center + half), .pixelSize = pixelSize};
}

Sketch::~Sketch() {
    // A sketch that has shown nothing must not wipe what another one is showing.
    if (!hasShown_) return;
    g_overlay.preview = {};
    g_overlay.band.clear();
    NotifyObservers(&EditorObserver::OnOverlayChanged);
}

void Sketch::ShowBand(BandShape shape, const GcGePoint3d& from, const GcGePoint3d& to) {
    if (shape == BandShape::kLine || shape == BandShape::kRectangle) {
        // The rectangle is built in the UCS and converted afterwards, so it turns with the UCS.
        g_overlay.band = InWorld(shape == BandShape::kLine ? GcGePoint3dArray{from, to} : Rectangle(from, to));
        g_overlay.bandStyle = Overlay::BandStyle::kRubberBand;
    } else {
        // A selection box follows the edges of the screen, whatever the UCS.
        g_overlay.band = Rectangle(gcedTrans(from, kUcs, kWcs), gcedTrans(to, kUcs, kWcs));
        g_overlay.bandStyle = shape == BandShape::kWindow ? Overlay::BandStyle::kWindow : Overlay::BandStyle::kCrossing;
    }
    hasShown_ = true;
    NotifyObservers(&EditorObserver::OnOverlayChanged);
}

void Sketch::HideBand() {
    if (!hasShown_ || g_overlay.band.empty()) return;
    g_overlay.band.clear();
    NotifyObservers(&EditorObserver::OnOverlayChanged);
}

void Sketch::ShowEntity(const GcDbEntity* entity) {
    // A null entity clears the preview.
    ShowPicture(entity ? GcGiPicture::of(*entity, ScreenDrawOptions()) : GcGiPicture());
}

void Sketch::ShowPicture(GcGiPicture picture) {
    g_overlay.preview = std::move(picture);
    hasShown_ = true;
    NotifyObservers(&EditorObserver::OnOverlayChanged);
}

}  // namespace editor

using namespace editor;

const Overlay& CurrentOverlay() {
    return g_overlay;
}

void gcedGrDraw(const GcGePoint3d& from, const GcGePoint3d& to, int color) {
    // Vectors belong to no sketch: they stay until gcedRedraw, whatever prompts end in between.
    g_overlay.vectors.push_back({gcedTrans(from, kUcs, kWcs), gcedTrans(to, kUcs, kWcs), color});
    NotifyObservers(&EditorObserver::OnOverlayChanged);
}

void gcedRedraw() {
    g_overlay.vectors.clear();
    NotifyObservers(&EditorObserver::OnOverlayChanged);
}
