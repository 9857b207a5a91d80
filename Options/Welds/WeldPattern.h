// Where the strokes, crosses and seam pieces of a weld mark lie.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Geometry/Point.h"

namespace options {

// The codes that weld records hold.
enum WeldKind {
    kFactoryFillet = 10,
    kFactoryFilletGroups,
    kFactoryButt,
    kFactoryButtGroups,
    kFieldFillet,
    kFieldFilletGroups,
    kFieldButt,
    kFieldButtGroups,
    kGround,
    kGroundGroups,
};

// Its marks cross the path, so it has no side.
bool IsButtWeld(int kind);

struct WeldSettings {
    // Lengths are on paper. The counts are those of an intermittent weld.
    struct Family {
        double spacing = 1;
        double size = 1;
        int marks = 3;
        int gaps = 2;
    };

    int kind = kFactoryFillet;
    bool byArc = false;
    bool seamLine = false;
    bool withoutEnds = false;
    Family factory;
    Family field;
    Family ground{1, 3};
};

// A line, or an arc through a third point; a whole circle when it ends where it begins.
class WeldPath {
public:
    WeldPath(const GcGePoint3d& start, const GcGePoint3d& end, const std::optional<GcGePoint3d>& onArc);

    const GcGePoint3d& Start() const { return start_; }
    double Length() const { return length_; }  // 0 for an arc through three points in line
    double ChordAngle() const { return chordAngle_; }
    const std::optional<GcGePoint3d>& Center() const { return center_; }
    double Radius() const { return center_ ? center_->distanceTo(start_) : 0; }

    // Carries a point, on the path or beside it, along the path.
    GcGePoint3d Advance(const GcGePoint3d& point, double distance) const;
    GcGePoint3d At(double distance) const { return Advance(start_, distance); }

private:
    GcGePoint3d start_;
    double chordAngle_;
    double length_ = 0;
    std::optional<GcGePoint3d> center_;
    double turn_ = 1;  // -1 when it runs clockwise
};

struct WeldSide {
    double angle = kHalfPi;  // from the chord
    bool inside = false;     // of an arc's circle
};

struct WeldPattern {
    struct Line {
        GcGePoint3d from;
        GcGePoint3d to;
    };
    // Distances along the path.
    struct Piece {
        double from;
        double to;
    };

    std::vector<Line> marks;
    std::vector<Piece> seam;
};

// Sizes that give no pattern give the first mark alone. A preview leaves out marks of a very long path.
WeldPattern MakeWeldPattern(const WeldSettings& settings, const WeldPath& path, const WeldSide& side, double scale,
                            bool preview);

}  // namespace options
