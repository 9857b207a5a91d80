/*
 * Works out the lines of a weld mark without drawing them. MakeWeldPattern picks the sizes for the
 * kind of weld, LayOutRow spreads the places along the path's length, and MarkVector gives the
 * first mark. WeldPath then carries that mark to each place, so lines and arcs share one loop. The
 * tests on the kind rely on the numeric order of WeldKind.
 */
#include "Options/Welds/WeldPattern.h"

#include <algorithm>

#include "Options/Annotations/MarkCount.h"
#include "Platform/Geometry/Arc.h"

namespace options {
namespace {

// With this period IsGap keeps places 0 to 2 and leaves out 3 and 4.
constexpr int kGroundPeriod = 5;
// Strokes and gaps of a group are typed. A group this long holds every stroke that a weld can have (CountSpacings),
// and twice its length still fits an integer.
constexpr int64_t kLongestPeriod = 10000000;

bool IsGround(int kind) {
    return kind >= kGround;
}

bool HasCrosses(int kind) {
    return kind >= kFieldFillet && !IsGround(kind);
}

// Each plain kind has an even code, followed by its odd intermittent one: 10 and 11, 12 and 13. A
// new kind must keep that pairing.
bool HasGroups(int kind) {
    return kind % 2 == 1;
}

// The places of the marks along the path: `first`, and `steps` more, each `step` further on.
struct Row {
    double first = 0;
    double step = 0;
    int steps = 0;
    int period = 0;  // of an intermittent weld

    double At(int index) const { return first + index * step; }
    // Places in the second half of a period are left out. A period of 4 draws 0, 1 and 2 and skips
    // 3; the next group starts at 4.
    bool IsGap(int index) const { return period > 0 && 2 * (index % period) > period; }
};

Row LayOutRow(const WeldSettings& settings, const WeldSettings::Family& family, double pathLength, double scale) {
    const double spacing = family.spacing * scale;
    const double length = pathLength - (settings.withoutEnds ? 2 * spacing : 0);
    Row row;
    if (HasCrosses(settings.kind)) {
        const double size = family.size * scale;
        // For crosses the spacing is the clear distance between them, so n crosses take n sizes
        // and n - 1 spacings. A length of 11 with size 1 and spacing 1 gives 12 / 2 = 6 crosses,
        // that is 5 steps of (11 - 1) / 5 = 2.
        row.steps = std::max(CountSpacings(length + spacing, size + spacing) - 1, 0);
        if (row.steps > 0) row.step = (length - size) / row.steps;
        if (settings.withoutEnds) row.first = size;
    } else {
        row.steps = CountSpacings(length, spacing);
        // The step is stretched or shrunk from the typed spacing so that whole steps fill the
        // length.
        if (row.steps > 0) row.step = length / row.steps;
        if (settings.withoutEnds) row.first = row.step;
    }
    if (HasGroups(settings.kind)) {
        // Three marks and two gaps give a period of 4: strokes at 0, 1 and 2, then two spacings to
        // the stroke at 4. The sum is taken in 64 bits because two large typed counts could
        // overflow an int.
        const int64_t typed = int64_t{family.marks} + family.gaps - 1;
        row.period = IsGround(settings.kind) ? kGroundPeriod : static_cast<int>(std::min(typed, kLongestPeriod));
        // Counts that make no group leave only the first mark.
        if (row.period < 1) row.steps = 0;
    }
    return row;
}

// From the path to the far end of the first mark.
GcGeVector3d MarkVector(int kind, const WeldPath& path, const WeldSide& side, double size) {
    if (IsGround(kind)) {
        // Ground marks point along the middle of the chosen quarter: a side angle of 90 degrees is
        // quarter 1 and gives 135 degrees from the chord.
        const double quarter = std::floor(side.angle / kHalfPi);
        return GcGeVector3d::polar(path.ChordAngle() + (quarter + 0.5) * kHalfPi, size);
    }
    // MakeWeldPattern extends a butt mark equally to both sides of the path, so each side gets
    // half the size.
    const double length = IsButtWeld(kind) ? size / 2 : size;
    if (path.Center()) return (path.Start() - *path.Center()).normal() * (side.inside ? -length : length);
    return GcGeVector3d::polar(path.ChordAngle() + (side.angle < kPi ? kHalfPi : -kHalfPi), length);
}

// A piece begins and ends `lead` before a mark or a gap. One that ends within the last `tail` places is not drawn by
// itself; the last piece always runs on to the end of the path.
std::vector<WeldPattern::Piece> SeamPieces(const Row& row, double lead, int tail, double pathLength) {
    std::vector<WeldPattern::Piece> pieces;
    double start = 0;
    bool open = true;
    for (int i = 1; i <= row.steps; ++i) {
        // Passes over places that do not change between mark and gap. With period 4, 8 steps of 1,
        // lead 0.5, tail 1 and length 8, the pieces are 0 to 2.5, 3.5 to 6.5 and 7.5 to 8.
        if (row.IsGap(i) != open) continue;
        const double place = row.At(i) - lead;
        if (!open) start = place;
        if (open && row.steps - i >= tail) pieces.push_back({start, place});
        open = !open;
    }
    pieces.push_back({start, pathLength});
    return pieces;
}

}  // namespace

bool IsButtWeld(int kind) {
    return kind == kFactoryButt || kind == kFactoryButtGroups || kind == kFieldButt || kind == kFieldButtGroups;
}

WeldPath::WeldPath(const GcGePoint3d& start, const GcGePoint3d& end, const std::optional<GcGePoint3d>& onArc)
    : start_(start), chordAngle_((end - start).angle()) {
    if (!onArc) {
        length_ = start.distanceTo(end);
    } else if (start == end && *onArc != start) {
        // With equal ends the arc point lies opposite the start: from (0, 0) through (10, 0) the
        // centre is (5, 0) and the length 31.4. The centre must be set first, as Radius gives 0
        // without it.
        center_ = Midpoint(start, *onArc);
        length_ = kTwoPi * Radius();
    } else if (const auto arc = GcGeCircArc2d::through(start.xy(), onArc->xy(), end.xy())) {
        center_ = GcGePoint3d(arc->center, start.z);
        turn_ = arc->isClockWise() ? -1 : 1;
        length_ = arc->radius * std::abs(arc->sweep);
    }
}

GcGePoint3d WeldPath::Advance(const GcGePoint3d& point, double distance) const {
    if (!center_) return point.polar(chordAngle_, distance);
    // Turning about the centre keeps a point's distance from it, so marks beside an arc stay
    // square to it. At radius 10 a distance of 15.7 is a quarter turn.
    return *center_ + (point - *center_).rotatedBy(turn_ * distance / Radius());
}

WeldPattern MakeWeldPattern(const WeldSettings& settings, const WeldPath& path, const WeldSide& side, double scale,
                            bool preview) {
    const int kind = settings.kind;
    const bool crosses = HasCrosses(kind);
    const WeldSettings::Family& family = IsGround(kind) ? settings.ground : crosses ? settings.field : settings.factory;
    const double size = family.size * scale;
    const Row row = LayOutRow(settings, family, path.Length(), scale);
    const GcGeVector3d across = MarkVector(kind, path, side, size);
    const GcGePoint3d near = IsButtWeld(kind) ? path.Start() - across : path.Start();
    const GcGePoint3d far = path.Start() + across;
    const double width = crosses ? size : 0;

    WeldPattern pattern;
    // The bound is inclusive, so a row without steps still gives its first mark.
    for (int i = 0; i <= row.steps; i += preview ? PreviewStride(row.steps) : 1) {
        if (row.IsGap(i)) continue;
        const double place = row.At(i);
        pattern.marks.push_back({path.Advance(near, place), path.Advance(far, place + width)});
        if (crosses) pattern.marks.push_back({path.Advance(near, place + width), path.Advance(far, place)});
    }

    if (!settings.seamLine || path.Length() <= 0) return pattern;
    if (HasGroups(kind) && !IsGround(kind)) {
        // A piece reaches half a step, or half a cross, before the place where marks stop or start
        // again.
        pattern.seam = SeamPieces(row, (crosses ? size : row.step) / 2, std::max(family.gaps, 1) - 1, path.Length());
    } else {
        pattern.seam = {{0, path.Length()}};
    }
    return pattern;
}

}  // namespace options
