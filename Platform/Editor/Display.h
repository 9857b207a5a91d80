// What code can ask of the drawing on the screen. Changes to entities show without being asked for.
#pragma once

#include "Platform/Geometry/Point.h"

class CWnd;

// The host's main window, and its child that shows the current drawing. Both exist, unseen, without a display too.
// An Esc key-down sent or posted to either cancels the waiting prompt.
CWnd* gcedGetGcadFrame();
CWnd* gcedGetDrawingView();

// A temporary vector between two UCS points, in a colour index; it stays until the next redraw.
void gcedGrDraw(const GcGePoint3d& from, const GcGePoint3d& to, int color);
void gcedRedraw();

// Redraws, and has every entity drawn anew. Fields are not evaluated; the REGEN command does that.
void gcedRegen();

// Sets the current document's view to the box between two world points, or to all that is in the current space.
void gcedZoomWindow(const GcGePoint3d& corner, const GcGePoint3d& opposite);
void gcedZoomExtents();
// Shows the current space as the drawing was saved: model space by its first "*Active" viewport record, or else by
// the header's view, a sheet by the view of its sheet viewport. A saved view is taken when it is a real one that shows
// some of what the space holds (or the space is empty); otherwise the space is shown whole.
void gcedZoomSaved();
