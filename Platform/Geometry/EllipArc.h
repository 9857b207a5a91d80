// An arc of an ellipse or a circle in space: the points `center + xAxis cos t + yAxis sin t`. The two axes need not be
// at right angles, so any transform of such an arc is again one.
#pragma once

#include "Platform/Geometry/Curve.h"
#include "Platform/Geometry/Matrix.h"

class GcGeEllipArc3d : public GcGeCurve3d {
public:
    GcGeEllipArc3d(const GcGePoint3d& center, const GcGeVector3d& xAxis, const GcGeVector3d& yAxis, double start = 0,
                   double sweep = kTwoPi)
        : center_(center), xAxis_(xAxis), yAxis_(yAxis), start_(start), sweep_(sweep) {}

    // Counter-clockwise about `normal`; the angle counts from the X axis of that normal's plane.
    static GcGeEllipArc3d circular(const GcGePoint3d& center, const GcGeVector3d& normal, double radius,
                                   double start = 0, double sweep = kTwoPi);

    const GcGePoint3d& center() const { return center_; }
    const GcGeVector3d& xAxis() const { return xAxis_; }
    const GcGeVector3d& yAxis() const { return yAxis_; }
    GcGeVector3d normal() const { return xAxis_.crossProduct(yAxis_).normal(); }
    double sweep() const { return sweep_; }
    bool isClosed() const { return sweep_ >= kTwoPi - kGeTolerance; }
    bool isCircular() const;

    [[nodiscard]] GcGeEllipArc3d transformedBy(const GcGeMatrix3d& transform) const;
    // The same arc with the major axis as X and the minor axis as Y.
    [[nodiscard]] GcGeEllipArc3d onPrincipalAxes() const;
    // The same points, run through from the end to the start.
    [[nodiscard]] GcGeEllipArc3d reversed() const;

    double startParam() const override { return start_; }
    double endParam() const override { return start_ + sweep_; }
    GcGePoint3d pointAt(double param) const override;
    GcGeVector3d derivativeAt(double param) const override;
    GcGeChain3d toChain(double deviation = 0) const override;
    double distAt(double param) const override;
    double area() const override;
    GcGeExtents extents() const override;

protected:
    std::vector<double> sampleParams() const override;

private:
    double clamped(double param) const;

    GcGePoint3d center_;
    GcGeVector3d xAxis_;
    GcGeVector3d yAxis_;
    double start_;
    double sweep_;
};
