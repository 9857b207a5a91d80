// A leader: a line of straight segments with an arrow at its first vertex. Attached to a multi-line text, it ends at
// that text and follows it; with DIMTAD set it goes on as a shelf under the text.
#pragma once

#include "Platform/Database/Dimensions/DimStyled.h"
#include "Platform/Database/Entities/Curve.h"

struct LeaderData {
    enum AnnotationType { kMText = 0, kTolerance = 1, kBlockReference = 2, kNoAnnotation = 3 };

    GcGePoint3dArray vertices;  // in world coordinates, like the vectors
    bool hasArrowHead = true;
    bool isSplined = false;  // kept for other programs; drawn straight
    GcDbObjectId annotationId;
    AnnotationType annotationType = kNoAnnotation;
    double annotationWidth = 0;
    double annotationHeight = 0;
    GcGeVector3d annotationOffset;  // of the last vertex from its place at the annotation
    GcGeVector3d horizontalDirection{1, 0, 0};
    bool textIsAhead = true;  // the text lies in the horizontal direction from the last vertex, not against it
    GcGeVector3d normal{0, 0, 1};

    void visitIds(const IdVisitor& visit) { visit(annotationId, IdRole::kPartner); }
};

class GcDbLeader : public GcDbClass<GcDbLeader, DimStyled<GcDbCurve>, LeaderData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    const GcGePoint3dArray& vertices() const { return data().vertices; }
    void appendVertex(const GcGePoint3d& point) { edit().vertices.push_back(point); }
    void removeLastVertex();
    ErrorStatus setVertexAt(std::size_t index, const GcGePoint3d& point);
    bool hasArrowHead() const { return data().hasArrowHead; }

    // The leader must be in a database and have vertices, and the annotation must be a multi-line text. The side of the
    // text that is nearer to the last vertex is the one where the leader will end.
    ErrorStatus attachAnnotation(GcDbObjectId annotationId);
    GcDbObjectId annotationObjId() const { return data().annotationId; }
    const GcGeVector3d& annotationOffset() const { return data().annotationOffset; }
    void setAnnotationOffset(const GcGeVector3d& offset) { edit().annotationOffset = offset; }
    // Moves the last vertex to its place at the annotation, plus the offset. Does nothing without an annotation.
    void evaluateLeader();
    // Takes again the side of the text on which the leader ends from where the text lies, as attaching it does. For a
    // drawing that has been read: files give that side by a flag that programs have written both ways.
    void findTextSide();

    // The vertices, without the shelf.
    std::unique_ptr<GcGeCurve3d> geometry() const override;
    GcGeVector3d normal() const override { return data().normal; }
    std::optional<GcGeExtents> geomExtents() const override { return GcDbEntity::geomExtents(); }
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    EntityList explode() const override;
    std::vector<GcGePoint3d> gripPoints() const override { return vertices(); }
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
    void onWatchedModified(const GcDbObject& watched) override;

private:
    // The vertices and the end of the shelf.
    GcGePoint3dArray path(const DimVars& vars) const;
    // Null when there is none, or the first segment is too short for it.
    std::unique_ptr<GcDbEntity> arrowhead(const DimVars& vars) const;
};
