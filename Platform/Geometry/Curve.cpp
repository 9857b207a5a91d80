#include "Platform/Geometry/Curve.h"

#include <algorithm>

#include "Platform/Geometry/Chain.h"

namespace {

// Enough to halve any range down to the last bit of a double.
constexpr int kHalvings = 60;

// Five-point Gauss-Legendre quadrature over each span of `params`, up to `limit`.
template <class Function>
auto Integrate(const std::vector<double>& params, double limit, Function function) {
    constexpr std::pair<double, double> kNodes[] = {{0.0, 0.5688888888888889},
                                                    {-0.5384693101056831, 0.4786286704993665},
                                                    {0.5384693101056831, 0.4786286704993665},
                                                    {-0.9061798459386640, 0.2369268850561891},
                                                    {0.9061798459386640, 0.2369268850561891}};
    decltype(function(limit)) sum{};
    for (size_t i = 1; i < params.size() && params[i - 1] < limit; ++i) {
        const double half = (std::min(params[i], limit) - params[i - 1]) / 2;
        for (const auto& [place, weight] : kNodes)
            sum += function(params[i - 1] + half * (1 + place)) * (weight * half);
    }
    return sum;
}

// The place in [low, high] where `isPast` turns true.
template <class Predicate>
double Bisect(double low, double high, Predicate isPast) {
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (low + high) / 2;
        (isPast(middle) ? high : low) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

double GcGeCurve3d::distAt(double param) const {
    return Integrate(sampleParams(), param, [&](double t) { return derivativeAt(t).length(); });
}

double GcGeCurve3d::closestParam(const GcGePoint3d& point) const {
    const auto recedes = [&](double t) { return (pointAt(t) - point).dotProduct(derivativeAt(t)) >= 0; };
    const std::vector<double> params = sampleParams();
    std::vector<double> candidates{startParam(), endParam()};
    for (size_t i = 1; i < params.size(); ++i)
        if (!recedes(params[i - 1]) && recedes(params[i]))
            candidates.push_back(Bisect(params[i - 1], params[i], recedes));
    return std::ranges::min(candidates, {}, [&](double t) { return pointAt(t).distanceTo(point); });
}

double GcGeCurve3d::area() const {
    const GcGePoint3d pole = pointAt(startParam());
    const auto swept = [&](double t) { return (pointAt(t) - pole).crossProduct(derivativeAt(t)); };
    return Integrate(sampleParams(), endParam(), swept).length() / 2;
}

GcGeExtents GcGeCurve3d::extents() const {
    return toChain().extents();
}

double GcGeCurve3d::paramAtDist(double distance) const {
    return Bisect(startParam(), endParam(), [&](double t) { return distAt(t) >= distance; });
}
