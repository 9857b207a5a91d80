// A block shown at a place, with a scale and a rotation, and the attributes that belong to this showing.
#pragma once

#include "Platform/Database/Entity.h"
#include "Platform/Database/SubEntityList.h"

class GcDbAttribute;

struct GcGeScale3d {
    constexpr GcGeScale3d() = default;
    constexpr explicit GcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr GcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
    bool operator==(const GcGeScale3d&) const = default;

    double sx = 1;
    double sy = 1;
    double sz = 1;
};

struct BlockReferenceData {
    GcDbObjectId blockId;
    GcGePoint3d position;  // in world coordinates
    GcGeScale3d scale;
    double rotation = 0;
    GcGeVector3d normal{0, 0, 1};
    // A reference from another program may repeat its block in a grid.
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;

    void visitIds(const IdVisitor& visit) { visit(blockId, IdRole::kNeeded); }
};

class GcDbBlockReference final : public GcDbClass<GcDbBlockReference, GcDbEntity, BlockReferenceData> {
public:
    GcDbBlockReference() = default;
    GcDbBlockReference(const GcGePoint3d& position, GcDbObjectId blockId);
    std::wstring_view dxfName() const override;

    // These setters leave the attributes where they are; transformBy takes them along.
    GcDbObjectId blockTableRecord() const { return data().blockId; }
    void setBlockTableRecord(GcDbObjectId blockId) { edit().blockId = blockId; }
    const GcGePoint3d& position() const { return data().position; }
    void setPosition(const GcGePoint3d& position) { edit().position = position; }
    const GcGeScale3d& scaleFactors() const { return data().scale; }
    // Refuses a factor of zero.
    ErrorStatus setScaleFactors(const GcGeScale3d& scale);
    double rotation() const { return data().rotation; }
    void setRotation(double radians) { edit().rotation = radians; }
    const GcGeVector3d& normal() const { return data().normal; }
    void setNormal(const GcGeVector3d& normal) { edit().normal = normal; }

    // From the coordinates of the block to those of the space that holds the reference.
    GcGeMatrix3d blockTransform() const;
    // The same for each place of the grid, the first place first.
    std::vector<GcGeMatrix3d> blockTransforms() const;

    // Needs no definition in the block. Returns the attribute open for writing.
    Opened<GcDbAttribute> appendAttribute(std::unique_ptr<GcDbAttribute> attribute);
    // Adds an attribute, with its default text and in its place, for each definition of the block that is not
    // constant.
    void appendAttributesFromBlock();
    // In order, without the erased ones.
    GcDbObjectIdArray attributeIds() const { return attributes_.ids(); }

    // A mirrored reference gets a negative X scale. Fails when the block would be sheared.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // The entities of the block in their places; the attributes give way to their definitions.
    EntityList explode() const override;
    // The insertion point, then one for each visible attribute that is not locked in its position.
    std::vector<GcGePoint3d> gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;
    SubEntityList* subEntityList() override { return &attributes_; }

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;

private:
    std::vector<const GcDbAttribute*> attributesWithGrips() const;

    SubEntityList attributes_;
};
