/*
 * Shows and carries entities of unmodelled kinds by working directly on their list of group codes.
 * Nearly everything visible goes through explode(), which builds ordinary entities from a block
 * id, from fixed corner codes, from the records of a mesh or from the stored binary picture.
 * Drawing and graphicsKind() call it afresh, so nothing is cached and an edit of the values shows
 * at once. The bounds fall back on the box that the stored picture states.
 */
#include "Platform/Database/Foreign/ForeignObject.h"

#include <algorithm>

#include "Platform/Database/Dxf/GroupCodes.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Foreign/ProxyGraphics.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Database/Tables/SymbolTable.h"

namespace {

constexpr int kTableDirectionCode = 11;
constexpr int kFirstFaceIndexCode = 71;
constexpr int kOldGraphicsSizeCode = 92;
constexpr int kGraphicsSizeCode = 160;
constexpr int kBinaryCode = 310;
constexpr int kCornerCount = 4;
constexpr int kMeshVertexFlag = 64;

// A missing code gives a default TypedValue, so callers read on without a check of their own.
TypedValue ValueAt(const ValueList& values, int code) {
    const TypedValue* value = FindValue(values, code);
    return value ? *value : TypedValue();
}

GcGePoint3d PointAt(const ValueList& values, int code) {
    return {ValueAt(values, code).asReal(), ValueAt(values, code + dxf::kYOffset).asReal(),
            ValueAt(values, code + dxf::kZOffset).asReal()};
}

// The picture is the first run of binary values that follows a size.
ProxyGraphics StoredGraphics(const ValueList& values) {
    // Size and binary value must be direct neighbours, so a size code with something else after it
    // is passed over. The iterator found stands on the size, which is why the loop below steps
    // forward before it reads.
    auto value = std::ranges::adjacent_find(values, [](const TypedValue& size, const TypedValue& next) {
        return (size.code == kGraphicsSizeCode || size.code == kOldGraphicsSizeCode) && next.code == kBinaryCode;
    });
    // The picture may be split over several binary values. The pieces are joined before reading,
    // since a command can run across the seam between two of them.
    Bytes bytes;
    while (value != values.end() && ++value != values.end() && value->code == kBinaryCode) {
        const auto& piece = std::get<Bytes>(value->value);
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    return ReadProxyGraphics(bytes);
}

// A table lies at its insertion point; the block of a dimension is drawn where it is.
std::unique_ptr<GcDbEntity> ShownBlock(const ForeignData& data, GcDbObjectId blockId) {
    auto reference = std::make_unique<GcDbBlockReference>(GcGePoint3d(), blockId);
    if (data.type == L"ACAD_TABLE") {
        reference->setPosition(PointAt(data.values, kDxfPoint));
        reference->setRotation(PointAt(data.values, kTableDirectionCode).asVector().angle());
    }
    return reference;
}

// The faces follow the vertices and name them by number, from 1 and negative where an edge is hidden.
EntityList MeshFaces(const SubEntityList& records) {
    EntityList faces;
    GcGePoint3dArray vertices;
    // Vertices and faces share one list and are told apart by the vertex flag alone. A face can
    // name only the vertices that came before it.
    for (const GcDbEntity* entity : records.entities()) {
        const auto* record = entity->as<GcDbForeignEntity>();
        if (!record) continue;
        const ValueList& values = record->data().values;
        if (ValueAt(values, kDxfInt16).asInt() & kMeshVertexFlag) {
            vertices.push_back(PointAt(values, kDxfPoint));
            continue;
        }
        GcGePoint3dArray corners;
        for (int i = 0; i < kCornerCount; ++i) {
            // Widened to 64 bits before abs(), because the smallest 32-bit integer has no positive
            // counterpart. The numbers 1, 2, -3, 0 give a closed triangle of the first three
            // vertices: the sign is dropped, so the hidden edge is drawn too, and 0 is no corner.
            const std::int64_t number = std::abs(std::int64_t{ValueAt(values, kFirstFaceIndexCode + i).asInt()});
            if (number >= 1 && number <= std::ssize(vertices)) corners.push_back(vertices[number - 1]);
        }
        // Two corners still make a line; fewer leave nothing to draw.
        if (corners.size() > 1) faces.push_back(std::make_unique<GcDb3dPolyline>(corners, true));
    }
    return faces;
}

}  // namespace

void ForeignData::visitIds(const IdVisitor& visit) {
    VisitIds(values, [&](GcDbObjectId& id, IdRole role) {
        // An id that leads to a symbol table record is reported as needed whatever role its group
        // code gives it; the other ids keep their role.
        visit(id, Peek<GcDbSymbolTableRecord>(id) ? IdRole::kNeeded : role);
    });
}

std::wstring_view GcDbForeignObject::dxfName() const {
    return data().type;
}

std::wstring_view GcDbForeignEntity::dxfName() const {
    return data().type;
}

GcDbForeignEntity::GraphicsKind GcDbForeignEntity::graphicsKind() const {
    // Builds all the parts just to see whether there are any, so this costs as much as exploding
    // the entity.
    if (!explode().empty()) return kFullGraphics;
    return StoredGraphics(data().values).box ? kBoundingBox : kNoGraphics;
}

std::optional<GcGeExtents> GcDbForeignEntity::geomExtents() const {
    const auto drawn = GcDbEntity::geomExtents();
    return drawn ? drawn : StoredGraphics(data().values).box;
}

ErrorStatus GcDbForeignEntity::transformBy(const GcGeMatrix3d&) {
    return eNotApplicable;
}

EntityList GcDbForeignEntity::explode() const {
    const ValueList& values = data().values;
    // Successive corners have successive group codes, and PointAt adds the offsets for y and z to
    // each.
    const auto corner = [&](int index) { return PointAt(values, kDxfPoint + index); };
    EntityList parts;
    // A block id takes precedence over the type: an entity that has one is shown by its block even
    // when it also stores a picture.
    if (const GcDbObjectId blockId = ValueAt(values, kDxfName).asId()) {
        parts.push_back(ShownBlock(data(), blockId));
    } else if (data().type == L"3DFACE") {
        const GcGePoint3dArray corners{corner(0), corner(1), corner(2), corner(3)};
        parts.push_back(std::make_unique<GcDb3dPolyline>(corners, true));
    } else if (data().type == L"TRACE") {
        parts.push_back(std::make_unique<GcDbSolid>(corner(0), corner(1), corner(2), corner(3)));
    } else {
        // Only a POLYLINE has sub-entities here, so every remaining type depends on its stored
        // picture and gives an empty list without one.
        parts = subEntities() ? MeshFaces(vertices_) : StoredGraphics(values).entities;
    }
    for (const auto& part : parts) {
        // Copied first, because the next call overwrites the part's properties with those of this
        // entity. Only a colour set on the part itself is put back; one that is by block gives way
        // to the colour of this entity.
        const EntityProperties own = part->properties();
        part->setPropertiesFrom(*this);
        if (own.colorIsSet && !own.color.isByBlock()) part->setColor(own.color);
    }
    return parts;
}

SubEntityList* GcDbForeignEntity::subEntityList() {
    return data().type == L"POLYLINE" ? &vertices_ : nullptr;
}

void GcDbForeignEntity::subWorldDraw(GcGiWorldDraw& draw) const {
    for (const auto& part : explode()) draw.draw(*part);
}

GcDbProxyObject::~GcDbProxyObject() = default;
GcDbProxyEntity::~GcDbProxyEntity() = default;
