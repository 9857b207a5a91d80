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
