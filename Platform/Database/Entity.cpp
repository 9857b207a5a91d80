/*
 * Manages the properties entities share, and their copying and entry into a drawing. Changes to
 * the properties go through editProperties, which asserts write access. Values not set explicitly
 * stay open until onAppended calls setDatabaseDefaults, which fills them from the drawing's
 * current settings. Clones and entities that take over properties get those of propertiesToPassOn.
 */
#include "Platform/Database/Entity.h"

#include "Platform/Database/Graphics/Picture.h"
#include "Platform/Database/ObjectAccess.h"
#include "Platform/Database/SubEntityList.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/StandardNames.h"

namespace {

// An entity may have been given a record of another drawing while it was in none.
GcDbObjectId OwnRecord(const GcDbSymbolTable& table, GcDbObjectId id) {
    // A foreign record is replaced by the one with the same name in this drawing; if there is
    // none, the caller falls back on the current one.
    return id.isNull() || id.database() == table.database() ? id : table.getAt(SymbolName(id));
}

}  // namespace

std::wstring GcDbEntity::layer() const {
    return layerId() ? SymbolName(layerId()) : std::wstring(kLayerZeroName);
}

void GcDbEntity::setLayer(GcDbObjectId layerId) {
    editProperties().layerId = layerId;
}

ErrorStatus GcDbEntity::setLayer(std::wstring_view name) {
    const GcDbDatabase* drawing = databaseOrWorking();
    if (!drawing) return eNoDatabase;
    const GcDbObjectId id = drawing->layerTable().getAt(name);
    if (!id) return eKeyNotFound;
    setLayer(id);
    return eOk;
}

bool GcDbEntity::isOnLockedLayer() const {
    const auto* record = Peek<GcDbLayerTableRecord>(layerId());
    return record && record->isLocked();
}

std::wstring GcDbEntity::linetype() const {
    return linetypeId() ? SymbolName(linetypeId()) : std::wstring(kByLayerName);
}

void GcDbEntity::setLinetype(GcDbObjectId linetypeId) {
    editProperties().linetypeId = linetypeId;
}

ErrorStatus GcDbEntity::setLinetype(std::wstring_view name) {
    const GcDbDatabase* drawing = databaseOrWorking();
    if (!drawing) return eNoDatabase;
    const GcDbObjectId id = drawing->linetypeTable().getAt(name);
    if (!id) return eKeyNotFound;
    setLinetype(id);
    return eOk;
}

void GcDbEntity::setLinetypeScale(double scale) {
    editProperties().linetypeScale = scale;
    // Marks the scale as chosen, so that setDatabaseDefaults does not overwrite it. Colour and
    // line weight work the same way.
    properties_.linetypeScaleIsSet = true;
}

void GcDbEntity::setColor(GcCmColor color) {
    editProperties().color = color;
    properties_.colorIsSet = true;
}

ErrorStatus GcDbEntity::setColorIndex(int index) {
    // Both ends of the range are valid: they stand for by block and by layer.
    if (index < kColorByBlock || index > kColorByLayer) return eInvalidIndex;
    setColor(GcCmColor(index));
    return eOk;
}

void GcDbEntity::setLineWeight(int weight) {
    editProperties().lineWeight = static_cast<std::int16_t>(NearestLineWeight(weight));
    properties_.lineWeightIsSet = true;
}

void GcDbEntity::setVisible(bool visible) {
    editProperties().visible = visible;
}

EntityProperties& GcDbEntity::editProperties() {
    assertWriteEnabled();
    return properties_;
}

EntityProperties GcDbEntity::propertiesToPassOn() const {
    // Inside a drawing, open values have a settled meaning, so they are made explicit. Otherwise a
    // copy appended later would take the settings current at that time and look different from its
    // source. An entity outside a drawing passes its open values on as open.
    EntityProperties passed = properties_;
    if (const GcDbDatabase* drawing = database()) {
        if (!passed.layerId) passed.layerId = drawing->layerZero();
        if (!passed.linetypeId) passed.linetypeId = drawing->byLayerLinetype();
        passed.colorIsSet = passed.lineWeightIsSet = passed.linetypeScaleIsSet = true;
    }
    return passed;
}

void GcDbEntity::setPropertiesFrom(const GcDbEntity& source) {
    editProperties() = source.propertiesToPassOn();
}

void GcDbEntity::setDatabaseDefaults(const GcDbDatabase& database) {
    EntityProperties& own = editProperties();
    // Foreign ids are translated first, because one that finds no match becomes null and is then
    // filled in below.
    own.layerId = OwnRecord(database.table(TableKind::kLayer), own.layerId);
    own.linetypeId = OwnRecord(database.table(TableKind::kLinetype), own.linetypeId);
    if (!own.layerId) own.layerId = database.clayer();
    if (!own.linetypeId) own.linetypeId = database.celtype();
    if (!own.colorIsSet) setColorIndex(database.variable(L"CECOLOR").asInt());
    if (!own.lineWeightIsSet) setLineWeight(database.variable(L"CELWEIGHT").asInt());
    if (!own.linetypeScaleIsSet) setLinetypeScale(database.variable(L"CELTSCALE").asReal());
}

GcDbObjectId GcDbEntity::blockId() const {
    // A part of another entity, such as a polyline's vertex, is owned by that entity, so the block
    // is one owner further up.
    const GcDbObject* owner = ObjectAt(ownerId());
    return owner && owner->isKindOf<GcDbEntity>() ? owner->ownerId() : ownerId();
}

void GcDbEntity::highlight(bool on) const {
    // The highlight is kept in the drawing's state and not in the entity, which is why this is
    // const and does nothing outside a drawing.
    if (database()) ObjectAccess::stateOf(*database()).objects.setHighlighted(objectId(), on);
}

bool GcDbEntity::isHighlighted() const {
    return database() && ObjectAccess::stateOf(*database()).objects.isHighlighted(objectId());
}

std::optional<GcGeExtents> GcDbEntity::geomExtents() const {
    // By default the extents are those of what the entity draws, hidden layers included. An entity
    // that draws nothing has none.
    const GcGeExtents extents = GcGiPicture::of(*this, {.forPicking = true, .withHiddenLayers = true}).extents();
    return extents.isEmpty() ? std::nullopt : std::optional(extents);
}

std::unique_ptr<GcDbEntity> GcDbEntity::transformedCopy(const GcGeMatrix3d& matrix) const {
    std::unique_ptr<GcDbEntity> copy = clone();
    // The copy is dropped when it refuses the matrix, so callers must expect null.
    return copy->transformBy(matrix) == eOk ? std::move(copy) : nullptr;
}

EntityList GcDbEntity::explode() const {
    return {};
}

std::vector<GcGePoint3d> GcDbEntity::gripPoints() const {
    return {};
}

void GcDbEntity::moveGripPoint(std::size_t, const GcGeVector3d& offset) {
    // Without grips of its own, the entity moves as a whole, whatever the index.
    transformBy(GcGeMatrix3d::translation(offset));
}

std::unique_ptr<GcDbEntity> GcDbEntity::clone() const {
    std::unique_ptr<GcDbEntity> copy(static_cast<GcDbEntity*>(copyState().release()));
    copy->properties_ = propertiesToPassOn();
    // Must come before the owned ids are cleared, since the copied list still names the source's
    // parts and needs them to make the clones.
    if (SubEntityList* list = copy->subEntityList()) list->replaceIdsByClones();
    copy->visitIds([](GcDbObjectId& id, IdRole role) {
        // The copy must not claim objects that belong to the source. The layer and linetype ids
        // are merely needed, and so are kept.
        if (role == IdRole::kOwned || role == IdRole::kPartner) id = {};
    });
    return copy;
}

SubEntityList* GcDbEntity::subEntityList() {
    return nullptr;
}

const SubEntityList* GcDbEntity::subEntities() const {
    // Lets a derived class override just the non-const accessor; the result is const again.
    return const_cast<GcDbEntity*>(this)->subEntityList();
}

void GcDbEntity::visitIds(const IdVisitor& visit) {
    GcDbObject::visitIds(visit);
    visit(properties_.layerId, IdRole::kNeeded);
    visit(properties_.linetypeId, IdRole::kNeeded);
    if (SubEntityList* list = subEntityList()) {
        // Parts are reported as owned, after the entity's own references.
        for (GcDbObjectId& id : list->ids_) visit(id, IdRole::kOwned);
    }
}

void GcDbEntity::onAppended() {
    GcDbObject::onAppended();
    // The database is dereferenced unchecked, so the entity must already be in it. Its parts
    // follow once its own defaults are settled.
    setDatabaseDefaults(*database());
    if (SubEntityList* list = subEntityList()) list->followOwnerIntoDatabase(*this);
}
