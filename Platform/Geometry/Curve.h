// A bounded curve in space with a parameter: what lengths, nearest points and tangents are asked of.
// The three kinds are the chain of segments, the elliptic (or circular) arc and the spline.
#pragma once

#include "Platform/Geometry/Extents.h"
#include "Platform/Geometry/Point.h"

class GcGeChain3d;

class GcGeCurve3d {
public:
    virtual ~GcGeCurve3d() = default;

    virtual double startParam() const = 0;
    virtual double endParam() const = 0;
    // A parameter outside the curve's range is taken as the nearer end.
    virtual GcGePoint3d pointAt(double param) const = 0;
    virtual GcGeVector3d derivativeAt(double param) const = 0;
    // The curve as straight and circular segments: exact where it is made of them, else chords within `deviation`
    // (0 for a fineness that suits the curve's size).
    virtual GcGeChain3d toChain(double deviation = 0) const = 0;

    // The length from the start to the parameter.
    virtual double distAt(double param) const;
    virtual double closestParam(const GcGePoint3d& point) const;
    // The area of a flat curve; an open one is closed by a straight line.
    virtual double area() const;
    virtual GcGeExtents extents() const;

    double length() const { return distAt(endParam()); }
    double paramAtDist(double distance) const;

protected:
    // Rising parameters from the start to the end, between which the curve is smooth and bends little.
    virtual std::vector<double> sampleParams() const = 0;
};
