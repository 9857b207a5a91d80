// A dimension of any kind. What it shows lies in an anonymous block, which is made anew whenever it closes changed.
#pragma once

#include "Platform/Database/Dimensions/DimStyled.h"
#include "Platform/Database/Fields/FieldHolder.h"

class GcDbBlockTableRecord;

// Numbered as in the drawing file.
enum class DimensionKind {
    kRotated = 0,
    kAligned = 1,
    kTwoLineAngular = 2,
    kDiametric = 3,
    kRadial = 4,
    kThreePointAngular = 5,
    kOrdinate = 6,
};

// All points are in world coordinates.
//
//   kind               definitionPoint (10)   point1 (13), point2 (14)   point3 (15)          arcPoint (16)
//   rotated, aligned   on the dimension line  the measured points
//   two-line angular   end of line 2          the ends of line 1         start of line 2      on the arc
//   diametric          far end of the chord                              near end of it
//   radial             the centre                                        on the circle
//   three-point ang.   on the arc             on the two sides           the vertex
//   ordinate           the origin             the point, end of leader
struct DimensionData {
    DimensionKind kind = DimensionKind::kRotated;
    GcGePoint3d definitionPoint;
    GcGePoint3d point1, point2, point3, arcPoint;
    GcGePoint3d textPosition;  // the middle of the text
    bool textIsMoved = false;  // by the user; otherwise the position is worked out
    bool measuresX = false;    // of an ordinate dimension
    std::wstring text;         // empty: the measurement, which "<>" stands for in any other text; one blank: nothing
    double rotation = 0;       // of a rotated dimension's line
    double oblique = 0;        // of the extension lines; zero is square to the dimension line
    double textRotation = 0;   // zero follows the dimension line
    GcGeVector3d normal{0, 0, 1};
    GcDbObjectId blockId;  // its entities are in the coordinates of the dimension's plane

    // A copy makes a block of its own.
    void visitIds(const IdVisitor& visit) { visit(blockId, IdRole::kPartner); }
};

class GcDbDimension : public GcDbClass<GcDbDimension, DimStyled<GcDbFieldHolder>, DimensionData> {
public:
    using GcDbClass::GcDbClass;
    static std::unique_ptr<GcDbDimension> rotated(double rotation, const GcGePoint3d& point1, const GcGePoint3d& point2,
                                                  const GcGePoint3d& dimLinePoint);
    static std::unique_ptr<GcDbDimension> aligned(const GcGePoint3d& point1, const GcGePoint3d& point2,
                                                  const GcGePoint3d& dimLinePoint);
    std::wstring_view dxfName() const override;

    DimensionKind kind() const { return data().kind; }
    const GcGePoint3d& dimLinePoint() const { return data().definitionPoint; }
    const GcGePoint3d& textPosition() const { return data().textPosition; }
    double rotation() const { return data().rotation; }

    const std::wstring& dimensionText() const { return data().text; }
    // Takes a field code too: see FieldHolder.h.
    void setDimensionText(std::wstring text) { setHeldText(std::move(text)); }
    // A length times DIMLFAC, or an angle in radians.
    double measurement() const;
    // The multi-line text that is shown: the dimension text with the measurement written into it.
    std::wstring formattedText() const;

    GcDbObjectId dimBlockId() const { return data().blockId; }
    // Does now what closing would. Also the way to follow a change of the style.
    void recomputeDimBlock();

    const std::wstring& heldText() const override { return data().text; }
    // Arrows and text keep their size.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    EntityList explode() const override;
    // The points of its kind, then the text.
    std::vector<GcGePoint3d> gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
    void storeText(std::wstring text) override { edit().text = std::move(text); }
    void onAppended() override;
    void onClosing() override;
    void onCloned(const IdMap& ids) override;

private:
    // Null when there is none, or the dimension has changed since it was made.
    const GcDbBlockTableRecord* currentBlock() const;
    // Copies of what is shown, in the coordinates of the plane.
    EntityList parts() const;
};
