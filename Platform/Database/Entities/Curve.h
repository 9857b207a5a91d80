// The base of the entities that are a curve. A kind only says what its geometry is; measuring, projecting,
// intersecting and offsetting are the same for all. Points are in world coordinates.
#pragma once

#include "Platform/Database/Entity.h"
#include "Platform/Geometry/Chain.h"

class GcDbCurve : public GcDbEntity {
public:
    // The parameter is the angle for arcs, circles and ellipses, and the vertex index for lines and polylines.
    virtual std::unique_ptr<GcGeCurve3d> geometry() const = 0;
    // The normal of the curve's plane; the Z axis for a kind that has no plane of its own.
    virtual GcGeVector3d normal() const;
    // By default, whether the ends coincide.
    virtual bool isClosed() const;

    double startParam() const { return geometry()->startParam(); }
    double endParam() const { return geometry()->endParam(); }
    GcGePoint3d startPoint() const;
    GcGePoint3d endPoint() const;
    GcGePoint3d pointAtParam(double param) const { return geometry()->pointAt(param); }
    GcGeVector3d firstDerivAtParam(double param) const { return geometry()->derivativeAt(param); }
    // The parameter of the point of the curve that is nearest to `point`; the lowest one if there are several.
    double paramAtPoint(const GcGePoint3d& point) const { return geometry()->closestParam(point); }
    GcGePoint3d closestPointTo(const GcGePoint3d& point) const;
    double paramAtDist(double distance) const { return geometry()->paramAtDist(distance); }
    double length() const { return geometry()->length(); }
    // An open curve counts as closed by a straight line.
    double area() const { return geometry()->area(); }

    // The points on both curves, in order along this one.
    GcGePoint3dArray intersectWith(const GcDbCurve& other) const;
    // The curves at `distance` to the right of this one (to the left when negative), seen from its normal, with its
    // properties and outside any database; the longest first, none when nothing is left. Lines, arcs and circles give
    // their own kind, the others lightweight polylines. Ends that coincide count as closed.
    virtual EntityList offsetCurves(double distance) const;
    // The curve as seen on the XY plane after `transform`, for boundaries; ellipses and splines become fine chords.
    GcGePath2d toPath(const GcGeMatrix3d& transform = {}) const;

    std::optional<GcGeExtents> geomExtents() const override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;

    // The lines and arcs of a chain as entities with this one's properties.
    EntityList segmentEntities(const GcGeChain3d& chain) const;
};
