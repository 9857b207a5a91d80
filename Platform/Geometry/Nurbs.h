// A spline: a B-spline curve with optional weights. Data that do not make one (too few or falling knots, a weight
// that is not positive) are repaired, since they come from files.
#pragma once

#include "Platform/Geometry/Curve.h"

class GcGeNurbCurve3d : public GcGeCurve3d {
public:
    GcGeNurbCurve3d(int degree, GcGePoint3dArray controlPoints, std::vector<double> knots = {},
                    std::vector<double> weights = {});

    // The smooth cubic through the points. Where a tangent is zero, the curve leaves that end without bending.
    static GcGeNurbCurve3d through(GcGePoint3dArray fitPoints, const GcGeVector3d& startTangent = {},
                                   const GcGeVector3d& endTangent = {});

    int degree() const { return static_cast<int>(degree_); }
    const GcGePoint3dArray& controlPoints() const { return points_; }
    const std::vector<double>& knots() const { return knots_; }

    double startParam() const override { return knots_[degree_]; }
    double endParam() const override { return knots_[points_.size()]; }
    GcGePoint3d pointAt(double param) const override { return evaluate(param).first; }
    GcGeVector3d derivativeAt(double param) const override { return evaluate(param).second; }
    GcGeChain3d toChain(double deviation = 0) const override;

protected:
    std::vector<double> sampleParams() const override;

private:
    // The point and the derivative.
    std::pair<GcGePoint3d, GcGeVector3d> evaluate(double param) const;

    size_t degree_;
    GcGePoint3dArray points_;
    std::vector<double> knots_;
    std::vector<double> weights_;
};
