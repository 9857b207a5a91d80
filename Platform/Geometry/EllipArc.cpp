#include "Platform/Geometry/EllipArc.h"

#include <algorithm>

#include "Platform/Geometry/Chain.h"

GcGeEllipArc3d GcGeEllipArc3d::circular(const GcGePoint3d& center, const GcGeVector3d& normal, double radius,
                                        double start, double sweep) {
    const GcGeMatrix3d plane = GcGeMatrix3d::planeToWorld(normal);
    return {center, plane.xAxis() * radius, plane.yAxis() * radius, start, sweep};
}

bool GcGeEllipArc3d::isCircular() const {
    return KeepsCircles({center_, xAxis_, yAxis_, normal()}, GcGeVector3d::kZAxis);
}

GcGeEllipArc3d GcGeEllipArc3d::transformedBy(const GcGeMatrix3d& transform) const {
    return {transform * center_, transform * xAxis_, transform * yAxis_, start_, sweep_};
}

GcGeEllipArc3d GcGeEllipArc3d::onPrincipalAxes() const {
    if (isCircular()) return *this;
    const double shift = std::atan2(2 * xAxis_.dotProduct(yAxis_), xAxis_.lengthSqrd() - yAxis_.lengthSqrd()) / 2;
    const double cos = std::cos(shift);
    const double sin = std::sin(shift);
    return {center_, xAxis_ * cos + yAxis_ * sin, yAxis_ * cos - xAxis_ * sin,
            isClosed() ? 0 : NormalizeAngle(start_ - shift), sweep_};
}

GcGeEllipArc3d GcGeEllipArc3d::reversed() const {
    return {center_, xAxis_, -yAxis_, NormalizeAngle(-endParam()), sweep_};
}

double GcGeEllipArc3d::clamped(double param) const {
    return std::max(start_, std::min(param, endParam()));
}

GcGePoint3d GcGeEllipArc3d::pointAt(double param) const {
    const double angle = clamped(param);
    return center_ + xAxis_ * std::cos(angle) + yAxis_ * std::sin(angle);
}

GcGeVector3d GcGeEllipArc3d::derivativeAt(double param) const {
    const double angle = clamped(param);
    return yAxis_ * std::cos(angle) - xAxis_ * std::sin(angle);
}

GcGeChain3d GcGeEllipArc3d::toChain(double deviation) const {
    constexpr double kLongestSegment = 1.5 * kPi;
    const bool round = isCircular();
    const int count = round ? (sweep_ > kLongestSegment ? 2 : 1)
                            : ChordCount(std::max(xAxis_.length(), yAxis_.length()), sweep_, deviation);
    const double step = sweep_ / count;
    GcGeChain3d chain;
    chain.closed = isClosed();
    if (round) chain.normal = normal();
    for (int i = 0; i < count; ++i)
        chain.vertices.push_back({pointAt(start_ + step * i), round ? std::tan(step / 4) : 0});
    if (!chain.closed) chain.vertices.push_back({pointAt(endParam())});
    return chain;
}

double GcGeEllipArc3d::distAt(double param) const {
    return isCircular() ? xAxis_.length() * (clamped(param) - start_) : GcGeCurve3d::distAt(param);
}

double GcGeEllipArc3d::area() const {
    return xAxis_.crossProduct(yAxis_).length() * (sweep_ - std::sin(sweep_)) / 2;
}

GcGeExtents GcGeEllipArc3d::extents() const {
    GcGeExtents box(pointAt(start_), pointAt(endParam()));
    for (const auto coordinate : {&GcGeVector3d::x, &GcGeVector3d::y, &GcGeVector3d::z}) {
        const double extreme = std::atan2(yAxis_.*coordinate, xAxis_.*coordinate);
        for (const double angle : {extreme, extreme + kPi})
            box.addPoint(pointAt(start_ + NormalizeAngle(angle - start_)));
    }
    return box;
}

std::vector<double> GcGeEllipArc3d::sampleParams() const {
    const int count = ChordCount(1, sweep_, 0);
    std::vector<double> params;
    for (int i = 0; i <= count; ++i) params.push_back(start_ + sweep_ * i / count);
    return params;
}
