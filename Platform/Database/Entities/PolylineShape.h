// What the lightweight and the old flat polyline share: their geometry, and the drawing of wide segments.
#pragma once

#include "Platform/Database/Entities/Polyline.h"

struct PlaneChange;

// The centre line, in world coordinates.
GcGeChain3d PolylineChain(const PolylineData& polyline);
// With the widths.
std::optional<GcGeExtents> PolylineExtents(const PolylineData& polyline);
void DrawPolyline(GcGiWorldDraw& draw, const PolylineData& polyline);

// Why the polyline cannot take the change, or eOk.
ErrorStatus CheckPolylineChange(const PolylineData& polyline, const PlaneChange& change);
PolylineVertex ChangedVertex(const PolylineVertex& vertex, double elevation, const PlaneChange& change);
double ChangedElevation(double elevation, const PlaneChange& change);

// A lightweight polyline with the properties of `source` and chords in place of arcs, transformed; null on failure.
std::unique_ptr<GcDbEntity> StretchedPolyline(const GcDbEntity& source, const PolylineData& polyline,
                                              const GcGeMatrix3d& matrix);
