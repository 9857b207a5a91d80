// A multiline: parallel lines along one chain of vertices, and the style that lists those lines.
#pragma once

#include "Platform/Database/Entity.h"

inline constexpr std::wstring_view kMlineStyleDictionaryName = L"ACAD_MLINESTYLE";
inline constexpr std::wstring_view kStandardMlineStyleName = L"Standard";

struct MlineStyleData {
    enum Flag { kStartCap = 16, kEndCap = 256 };
    struct Element {
        double offset = 0;
        int colorIndex = kColorByLayer;
        std::wstring linetype = L"BYLAYER";
    };

    std::wstring name;
    std::wstring description;
    int flags = 0;
    int fillColorIndex = kColorByLayer;
    double startAngle = kHalfPi;
    double endAngle = kHalfPi;
    std::vector<Element> elements;
};

class GcDbMlineStyle : public GcDbClass<GcDbMlineStyle, GcDbObject, MlineStyleData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;
};

// The style of two lines one unit apart; it is made if the drawing lacks it.
GcDbObjectId StandardMlineStyle(GcDbDatabase& database);

struct MlineVertex {
    struct Element {
        // The first is the distance along the miter to this line; the rest, distances along the line at which it is
        // alternately taken up and broken off.
        std::vector<double> params;
        std::vector<double> fillParams;
    };

    GcGePoint3d position;
    GcGeVector3d direction;  // of the segment that starts here
    GcGeVector3d miter;
    std::vector<Element> elements;
};

struct MlineData {
    enum Flag { kHasVertices = 1, kClosed = 2, kNoStartCap = 4, kNoEndCap = 8 };
    enum Justification { kTop, kZero, kBottom };

    std::wstring styleName{kStandardMlineStyleName};
    GcDbObjectId styleId;
    double scale = 1;
    int justification = kTop;
    int flags = kHasVertices;
    GcGeVector3d normal = GcGeVector3d::kZAxis;
    std::vector<MlineVertex> vertices;

    void visitIds(const IdVisitor& visit) { visit(styleId, IdRole::kReferred); }
};

class GcDbMline : public GcDbClass<GcDbMline, GcDbEntity, MlineData> {
public:
    using GcDbClass::GcDbClass;
    // In the standard style, which makes `scale` the distance between the two lines.
    explicit GcDbMline(const GcGePoint3dArray& points, double scale = 1, bool closed = false,
                       MlineData::Justification justification = MlineData::kTop);
    std::wstring_view dxfName() const override;

    GcGePoint3dArray vertexPoints() const;
    bool isClosed() const { return (data().flags & MlineData::kClosed) != 0; }

    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    EntityList explode() const override;
    GcGePoint3dArray gripPoints() const override { return vertexPoints(); }
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
    void onAppended() override;
    void onCloned(const IdMap& ids) override;

private:
    // How far each line lies to the left of the vertices.
    std::vector<double> offsets() const;
    // Lays the lines out anew through the points, without breaks.
    void layOut(const GcGePoint3dArray& points, const std::vector<double>& lineOffsets);
    void ensureStyle();
};
