/*
 * Keeps a curve as degree, control points, knots and weights, and evaluates it by blending
 * neighbouring control points. The constructor makes the four agree, and evaluate indexes them
 * without checking again, so a change to one must keep that agreement. Fitting through points
 * solves for the slopes there and turns them into Bezier pieces, which pass through the same
 * constructor. Conversion to a chain starts from sampleParams and halves the steps where the curve
 * strays.
 */
#include "Platform/Geometry/Nurbs.h"

#include <algorithm>
#include <array>

#include "Platform/Geometry/Chain.h"

namespace {

// Also sizes the work array of evaluate; the clamp in the constructor keeps every degree within
// it.
constexpr int kHighestDegree = 25;
constexpr int kCubic = 3;
constexpr int kSamplesPerSpan = 16;
constexpr int kMostHalvings = 4;

// A control point multiplied by its weight.
struct Weighted {
    GcGeVector3d point;
    double weight = 1;
};

std::vector<double> EvenKnots(size_t degree, size_t pointCount) {
    std::vector<double> knots;
    // The end knots are repeated so that the curve starts and ends at its outer control points.
    // Degree 3 with 5 points gives 0 0 0 0 1 2 2 2 2. The degree must not exceed the point count,
    // or the clamp has no valid range.
    for (size_t i = 0; i <= pointCount + degree; ++i)
        knots.push_back(static_cast<double>(std::clamp(i, degree, pointCount) - degree));
    return knots;
}

// The derivatives at the points of the cubic with continuous curvature: a tridiagonal system, solved by one sweep
// down and one back. `steps` are the parameter spans between the points.
std::vector<GcGeVector3d> Slopes(const GcGePoint3dArray& points, const std::vector<double>& steps,
                                 const GcGeVector3d& startTangent, const GcGeVector3d& endTangent) {
    const size_t last = steps.size();
    // Divides by the step, so no two neighbouring points may coincide.
    const auto chord = [&](size_t i) { return (points[i + 1] - points[i]) / steps[i]; };
    struct Row {
        double below, diagonal, above;
        GcGeVector3d value;
    };
    std::vector<Row> rows;
    // Without a tangent the row asks for zero second derivative at the end. A given tangent is cut
    // to unit length, since the parameter runs by chord length and the speed is then about one.
    rows.push_back(startTangent.isZeroLength() ? Row{0, 2, 1, chord(0) * 3} : Row{0, 1, 0, startTangent.normal()});
    for (size_t i = 1; i < last; ++i)
        rows.push_back({steps[i], 2 * (steps[i - 1] + steps[i]), steps[i - 1],
                        (chord(i - 1) * steps[i] + chord(i) * steps[i - 1]) * 3});
    rows.push_back(endTangent.isZeroLength() ? Row{1, 2, 0, chord(last - 1) * 3} : Row{0, 1, 0, endTangent.normal()});

    // No row exchange is needed: each diagonal outweighs the other entries of its row, so the
    // divisor stays positive.
    for (size_t i = 1; i <= last; ++i) {
        const double factor = rows[i].below / rows[i - 1].diagonal;
        rows[i].diagonal -= factor * rows[i - 1].above;
        rows[i].value -= rows[i - 1].value * factor;
    }
    std::vector<GcGeVector3d> slopes(last + 1);
    slopes[last] = rows[last].value / rows[last].diagonal;
    for (size_t i = last; i-- > 0;) slopes[i] = (rows[i].value - slopes[i + 1] * rows[i].above) / rows[i].diagonal;
    return slopes;
}

// Appends the points after `from` up to `to`, halving while the curve strays from the chord.
void AddChords(const GcGeCurve3d& curve, double from, double to, double deviation, int halvings, GcGeChain3d& chain) {
    const double middle = (from + to) / 2;
    const GcGePoint3d end = curve.pointAt(to);
    // Only the middle is tested, against the chord from the last vertex in the chain, which must
    // therefore be the point at `from`.
    if (halvings > 0 && curve.pointAt(middle).distanceTo(Midpoint(chain.vertices.back().point, end)) > deviation) {
        // The first half has to be appended first, because the second starts from the vertex it
        // leaves.
        AddChords(curve, from, middle, deviation, halvings - 1, chain);
        AddChords(curve, middle, to, deviation, halvings - 1, chain);
    } else {
        chain.vertices.push_back({end});
    }
}

}  // namespace

GcGeNurbCurve3d::GcGeNurbCurve3d(int degree, GcGePoint3dArray controlPoints, std::vector<double> knots,
                                 std::vector<double> weights)
    : degree_(std::clamp(degree, 1, kHighestDegree)),
      points_(std::move(controlPoints)),
      knots_(std::move(knots)),
      weights_(std::move(weights)) {
    // A single point is doubled and an empty list becomes two origins, so a degree of at least 1
    // is possible.
    if (points_.size() < 2) points_.resize(2, points_.empty() ? GcGePoint3d() : GcGePoint3d(points_.front()));
    degree_ = std::min(degree_, points_.size() - 1);
    // The size is tested first because the last test indexes the knots; that one demands a
    // parameter range that is not empty. One failure replaces the whole list.
    if (knots_.size() != points_.size() + degree_ + 1 || !std::ranges::is_sorted(knots_) ||
        !std::ranges::all_of(knots_, [](double knot) { return std::isfinite(knot); }) ||
        knots_[degree_] >= knots_[points_.size()])
        knots_ = EvenKnots(degree_, points_.size());
    // A single bad weight, NaN included, resets all of them to 1.
    if (weights_.size() != points_.size() || !std::ranges::all_of(weights_, [](double weight) { return weight > 0; }))
        weights_.assign(points_.size(), 1);
}

GcGeNurbCurve3d GcGeNurbCurve3d::through(GcGePoint3dArray fitPoints, const GcGeVector3d& startTangent,
                                         const GcGeVector3d& endTangent) {
    // Equal neighbours would give a step of zero. Equal points farther apart stay, so a closed
    // curve keeps its last point.
    fitPoints.erase(std::unique(fitPoints.begin(), fitPoints.end()), fitPoints.end());
    if (fitPoints.size() < 2) return {1, std::move(fitPoints)};
    std::vector<double> steps;
    for (size_t i = 1; i < fitPoints.size(); ++i) steps.push_back(fitPoints[i].distanceTo(fitPoints[i - 1]));
    const std::vector<GcGeVector3d> slopes = Slopes(fitPoints, steps, startTangent, endTangent);

    // One Bezier piece for each span; a triple knot joins two of them.
    GcGePoint3dArray points{fitPoints.front()};
    std::vector<double> knots(kCubic + 1, 0.0);
    for (size_t i = 0; i < steps.size(); ++i) {
        // The inner control points of a cubic Bezier piece lie a third of the span along the end
        // slopes.
        points.push_back(fitPoints[i] + slopes[i] * (steps[i] / kCubic));
        points.push_back(fitPoints[i + 1] - slopes[i + 1] * (steps[i] / kCubic));
        points.push_back(fitPoints[i + 1]);
        const double knot = knots.back() + steps[i];
        // Steps 2 and 3 give the knots 0 (four times), 2 (three times) and 5 (four times): 11
        // knots for 7 points of degree 3.
        knots.insert(knots.end(), i + 1 < steps.size() ? kCubic : kCubic + 1, knot);
    }
    return {kCubic, std::move(points), std::move(knots)};
}

// De Boor's algorithm; the two points left before its last step give the derivative.
std::pair<GcGePoint3d, GcGeVector3d> GcGeNurbCurve3d::evaluate(double param) const {
    // Clamps to the range of the curve; a NaN fails the comparison and lands on the start.
    const double t = param > startParam() ? std::min(param, endParam()) : startParam();
    // Picks a span of positive length. With knots 0 0 0 0 2 2 2 5 5 5 5, t = 2 finds index 7 and
    // so span 6. At t = 5 an upper bound would run off the list, while the lower bound gives span
    // 6 again.
    const auto above = t < endParam() ? std::ranges::upper_bound(knots_, t) : std::ranges::lower_bound(knots_, t);
    const size_t span = static_cast<size_t>(above - knots_.begin()) - 1;
    const size_t first = span - degree_;

    std::array<Weighted, kHighestDegree + 1> work;
    for (size_t i = 0; i <= degree_; ++i)
        work[i] = {points_[first + i].asVector() * weights_[first + i], weights_[first + i]};
    Weighted slope;
    for (size_t round = 1; round <= degree_; ++round) {
        // Runs downwards so that work[i - 1] still holds the value of the previous round.
        for (size_t i = degree_; i >= round; --i) {
            const double low = knots_[first + i];
            // Never zero, because the two knots enclose the chosen span.
            const double range = knots_[span + 1 + i - round] - low;
            slope = {(work[i].point - work[i - 1].point) / range, (work[i].weight - work[i - 1].weight) / range};
            work[i] = {work[i - 1].point + slope.point * (t - low), work[i - 1].weight + slope.weight * (t - low)};
        }
    }
    const Weighted& result = work[degree_];
    const GcGeVector3d point = result.point / result.weight;
    // The quotient rule for the weighted point over its weight; `slope` is left from the single
    // step of the last round.
    return {GcGePoint3d() + point, (slope.point - point * slope.weight) * (degree() / result.weight)};
}

GcGeChain3d GcGeNurbCurve3d::toChain(double deviation) const {
    const std::vector<double> params = sampleParams();
    GcGeChain3d chain(GcGePoint3dArray{pointAt(params.front())});
    // A deviation of zero or less turns halving off and leaves one chord for each sample step.
    for (size_t i = 1; i < params.size(); ++i)
        AddChords(*this, params[i - 1], params[i], deviation, deviation > 0 ? kMostHalvings : 0, chain);
    return chain;
}

std::vector<double> GcGeNurbCurve3d::sampleParams() const {
    std::vector<double> params;
    for (size_t span = degree_; span < points_.size(); ++span) {
        const double range = knots_[span + 1] - knots_[span];
        // Repeated knots make spans of no length, which are skipped. The end of a span is left to
        // the next one, so spans 0 to 2 and 2 to 5 give 16 + 16 parameters and the final end.
        for (int i = 0; range > 0 && i < kSamplesPerSpan; ++i)
            params.push_back(knots_[span] + range * i / kSamplesPerSpan);
    }
    params.push_back(endParam());
    return params;
}
