// A hatch: an area within closed loops, filled solid or with a pattern. An associative hatch follows the curves its
// loops were made of; it registers with them by itself when it is closed.
#pragma once

#include <map>

#include "Platform/Database/Entities/HatchLoop.h"
#include "Platform/Database/Entities/HatchPattern.h"

struct HatchData {
    enum Style { kNormal, kOuter, kIgnore };
    enum PatternType { kUserDefined, kPreDefined, kCustomDefined };

    std::wstring patternName{kSolidPattern};
    bool solidFill = true;
    bool associative = false;
    int style = kNormal;
    int patternType = kPreDefined;
    double patternAngle = 0;  // radians
    double patternScale = 1;  // the spacing, for a user-defined pattern
    bool patternDouble = false;
    HatchPattern patternLines;
    std::vector<HatchLoop> loops;
    GcGePoint2dArray seedPoints;
    double elevation = 0;
    GcGeVector3d normal = GcGeVector3d::kZAxis;

    void visitIds(const IdVisitor& visit);
};

class GcDbHatch : public GcDbClass<GcDbHatch, GcDbEntity, HatchData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    const std::wstring& patternName() const { return data().patternName; }
    double patternAngle() const { return data().patternAngle; }
    double patternScale() const { return data().patternScale; }
    // The distance between the lines of a user-defined pattern; the file keeps it in the place of the scale.
    double patternSpace() const { return data().patternScale; }
    bool isSolidFill() const { return data().solidFill; }
    // SOLID, which a new hatch has, or one that PredefinedPattern knows; eKeyNotFound for any other.
    ErrorStatus setPattern(std::wstring_view name, double angle = 0, double scale = 1);

    // The plane is to be set before loops are added.
    const GcGeVector3d& normal() const { return data().normal; }
    void setNormal(const GcGeVector3d& normal) { edit().normal = normal.normal(); }
    double elevation() const { return data().elevation; }
    void setElevation(double elevation) { edit().elevation = elevation; }
    bool isAssociative() const { return data().associative; }
    void setAssociative(bool associative) { edit().associative = associative; }

    const std::vector<HatchLoop>& loops() const { return data().loops; }
    // The loop that the curves make together; eInvalidInput when they do not make exactly one.
    ErrorStatus appendLoop(int flags, const GcDbObjectIdArray& curveIds);
    // A loop in the coordinates of the hatch's plane, such as FindBoundary gives.
    void appendLoop(int flags, GcGePath2d outline);
    // The filled area: islands are left out.
    double area() const;

    std::optional<GcGeExtents> geomExtents() const override;
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // The lines of a pattern; a solid fill cannot be exploded.
    EntityList explode() const override;
    // The middle of the extents.
    GcGePoint3dArray gripPoints() const override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
    void onClosing() override;
    void onCloned(const IdMap& ids) override;
    void onWatchedModified(const GcDbObject& watched) override;
    void onRestored() override;

private:
    // The outlines of the loops that the style takes into account.
    std::vector<GcGePath2d> outlines() const;
    std::vector<GcGePoint2dArray> polygons(double deviation) const;
    std::optional<GcGePath2d> outlineOf(const GcDbObjectIdArray& curveIds) const;
    GcGeMatrix3d planeToWorld() const;
    void watchSources() const;
    void dissociate();

    // By loop, the outline before it last followed its curves.
    NotCopied<std::map<std::size_t, GcGePath2d>> formerOutlines_;
};
