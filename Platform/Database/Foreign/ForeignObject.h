// Objects and entities of kinds that the database does not model. They hold their group codes as the file gave them,
// can be erased and copied, and are written back.
//
// Most are standard kinds that other programs rely on (materials, table styles, tables, solids). Those that belong to
// some absent application are the proxies.
#pragma once

#include "Platform/Database/Entity.h"
#include "Platform/Database/SubEntityList.h"

struct ForeignData {
    std::wstring type;
    // With the subclass markers; a point is three separate values. An id under code 2 is the block that an entity
    // shows.
    ValueList values;
    // Its entry of the CLASSES section, which has to go along into any other drawing; null for a built-in kind.
    std::shared_ptr<const ValueList> classRecord;

    void visitIds(const IdVisitor& visit);
};

class GcDbForeignObject : public GcDbClass<GcDbForeignObject, GcDbObject, ForeignData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;
};

class GcDbForeignEntity : public GcDbClass<GcDbForeignEntity, GcDbEntity, ForeignData> {
public:
    enum GraphicsKind { kNoGraphics, kBoundingBox, kFullGraphics };

    std::wstring_view dxfName() const override;

    GraphicsKind graphicsKind() const;

    std::optional<GcGeExtents> geomExtents() const override;
    // Always fails: there is no telling which values are coordinates.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // What it shows: its block, its faces, or the picture that its own program stored with it.
    EntityList explode() const override;
    // The vertices and faces of a mesh in the form of a polyline.
    SubEntityList* subEntityList() override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;

private:
    SubEntityList vertices_;
};

class GcDbProxyObject : public GcDbClass<GcDbProxyObject, GcDbForeignObject> {
public:
    using GcDbForeignObject::data;
    using GcDbForeignObject::edit;
    ~GcDbProxyObject() override;
};

class GcDbProxyEntity : public GcDbClass<GcDbProxyEntity, GcDbForeignEntity> {
public:
    using GcDbForeignEntity::data;
    using GcDbForeignEntity::edit;
    ~GcDbProxyEntity() override;
};
