/*
 * Builds the predefined line patterns and cuts their lines to the inside of polygons.
 * PatternStrokes runs one FamilyFiller per family, all adding to the same list of strokes. Each
 * filler finds where the polygons' edges cross its numbered lines, sorts the crossings, joins them
 * in pairs into runs and splits the runs into dashes. Limits on crossings, dashes and strokes stop
 * the work early, and the caller then gets no strokes at all.
 */
#include "Platform/Database/Entities/HatchPattern.h"

#include <algorithm>

#include "Platform/Os/Text.h"

namespace {

// The distance between neighbouring lines at a scale of 1.
constexpr double kPatternSpacing = 3.175;

// More lines, crossings or dashes than this would only blacken the area, slowly.
constexpr double kMostStrokes = 200'000;

// A crossed pattern has a second family at a right angle to the first.
struct BuiltInPattern {
    std::wstring_view name;
    double degrees;
    bool crossed;
};

constexpr BuiltInPattern kBuiltIn[] = {
    {L"ANSI31", 45, false}, {L"ANSI37", 45, true}, {L"LINE", 0, false}, {L"NET", 0, true}};

// Fills polygons with one family. It works in the family's own coordinates: `along` a line, and the line's number.
class FamilyFiller {
public:
    FamilyFiller(const HatchPatternLine& family, std::vector<GcGeSegment2d>& strokes)
        : family_(family),
          direction_(GcGeVector2d::polar(family.angle)),
          spacing_(direction_.crossProduct(family.offset)),
          strokes_(strokes) {
        for (const double dash : family.dashes) period_ += std::abs(dash);
    }

    // False when there is too much to draw.
    bool fill(const std::vector<GcGePoint2dArray>& polygons) {
        // Without a distance between the lines they cannot be numbered, so the family adds
        // nothing, which does not count as too much.
        if (!(std::abs(spacing_) > kGeTolerance)) return true;
        for (const GcGePoint2dArray& polygon : polygons)
            for (std::size_t i = 0; i < polygon.size(); ++i)
                if (!addCrossings(polygon[i], polygon[(i + 1) % polygon.size()])) return false;
        // Sorting by line, then by place, puts the crossings of one line side by side. Crossings
        // at 1, 4, 6 and 9 give the runs 1 to 4 and 6 to 9, which leaves an island from 4 to 6
        // empty.
        std::ranges::sort(crossings_);
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2)
            if (!addRun(crossings_[i].first, crossings_[i].second, crossings_[i + 1].second)) return false;
        return true;
    }

private:
    GcGePoint2d originOf(double line) const { return family_.base + family_.offset * line; }

    // A line through a corner counts for the edge above it only, so every line is crossed an even number of times.
    bool addCrossings(const GcGePoint2d& a, const GcGePoint2d& b) {
        const double lineA = direction_.crossProduct(a - family_.base) / spacing_;
        const double lineB = direction_.crossProduct(b - family_.base) / spacing_;
        const double first = std::ceil(std::min(lineA, lineB));
        const double count = std::ceil(std::max(lineA, lineB)) - first;
        // Checked before the loop, in a form that also fails for NaN.
        if (!(static_cast<double>(crossings_.size()) + count <= kMostStrokes)) return false;
        for (int i = 0; i < count; ++i) {
            const double line = first + i;
            const GcGePoint2d point = a + (b - a) * ((line - lineA) / (lineB - lineA));
            if (!std::isfinite(point.x + point.y)) return false;
            crossings_.emplace_back(line, (point - originOf(line)).dotProduct(direction_));
        }
        return true;
    }

    bool addRun(double line, double from, double to) {
        const GcGePoint2d origin = originOf(line);
        const auto add = [&](double start, double end) {
            strokes_.push_back({origin + direction_ * start, origin + direction_ * end});
        };
        // A family without dashes, or with dots alone, has no period and is drawn as one stroke.
        if (!(period_ > kGeTolerance)) {
            if (to - from > kGeTolerance) add(from, to);
            return true;
        }
        // Dashes are counted from the line's origin, not from the run, so they line up across
        // islands. With dashes 2 and -1, a run from 4 to 8 starts at repeat 1, and clipping leaves
        // 4 to 5 and 6 to 8.
        const double first = std::floor(from / period_);
        const double repeats = std::ceil(to / period_) - first;
        dashCount_ += repeats * static_cast<double>(family_.dashes.size());
        if (!(dashCount_ <= kMostStrokes)) return false;
        for (int i = 0; i < repeats; ++i) {
            double place = (first + i) * period_;
            for (const double dash : family_.dashes) {
                if (dash >= 0 && place + dash >= from && place <= to)
                    add(std::max(place, from), std::min(place + dash, to));
                place += std::abs(dash);
            }
        }
        return true;
    }

    const HatchPatternLine& family_;
    GcGeVector2d direction_;
    double spacing_;
    double period_ = 0;
    // Adds up over all runs of the family, including gaps and dashes that are clipped away.
    double dashCount_ = 0;
    std::vector<std::pair<double, double>> crossings_;
    std::vector<GcGeSegment2d>& strokes_;
};

}  // namespace

std::optional<HatchPattern> PredefinedPattern(std::wstring_view name, double angle, double scale) {
    const auto* found =
        std::ranges::find_if(kBuiltIn, [&](const BuiltInPattern& pattern) { return EqualsNoCase(pattern.name, name); });
    if (found == std::end(kBuiltIn)) return std::nullopt;
    HatchPattern pattern;
    for (int family = 0; family < (found->crossed ? 2 : 1); ++family) {
        const double direction = NormalizeAngle(ToRadians(found->degrees) + family * kHalfPi + angle);
        // The offset is square to the lines, so its length is their distance: 6.35 at a scale of
        // 2.
        pattern.push_back({direction, {}, GcGeVector2d::polar(direction + kHalfPi, kPatternSpacing * scale)});
    }
    return pattern;
}

std::optional<std::vector<GcGeSegment2d>> PatternStrokes(const HatchPattern& pattern,
                                                         const std::vector<GcGePoint2dArray>& polygons) {
    std::vector<GcGeSegment2d> strokes;
    // The strokes of all families count together towards the limit.
    for (const HatchPatternLine& family : pattern)
        if (!FamilyFiller(family, strokes).fill(polygons) || static_cast<double>(strokes.size()) > kMostStrokes)
            return std::nullopt;
    return strokes;
}
