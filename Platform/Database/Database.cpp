/*
 * Holds one drawing: its tables, dictionaries, header variables, handles, reactors and undo
 * history, kept together in state_. The constructor makes the tables and the named-object
 * dictionary before anything else, and the accessors count on them being there. Objects come in
 * through adopt or addUnopened, which put them in slots that ids refer to and handles can find. A
 * change to a header variable is recorded for undo, counted in the revision and then reported to
 * the reactors.
 */
#include "Platform/Database/Database.h"

#include <algorithm>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/ObjectAccess.h"
#include "Platform/Database/Reactors.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Database/Tables/StandardNames.h"

namespace {

constexpr int kMillimetres = 4;

// Not owned. The destructor clears it when the database it points to goes away.
GcDbDatabase* gWorkingDatabase = nullptr;

// Falls back to the standard record when the variable is not set or Peek finds no object for its
// id, so a current layer that is gone gives layer "0".
GcDbObjectId CurrentRecord(const GcDbDatabase& database, std::wstring_view variable, TableKind kind,
                           std::wstring_view standardName) {
    const GcDbObjectId id = database.variable(variable).asId();
    return Peek(id) ? id : database.table(kind).getAt(standardName);
}

}  // namespace

GcDbDatabase* gcdbWorkingDatabase() {
    return gWorkingDatabase;
}

void gcdbSetWorkingDatabase(GcDbDatabase* database) {
    gWorkingDatabase = database;
}

GcDbDatabase::GcDbDatabase(Contents contents) : state_(std::make_unique<State>(*this)) {
    for (std::size_t kind = 0; kind < state_->tables.size(); ++kind) {
        auto symbols = std::make_unique<GcDbSymbolTable>(static_cast<TableKind>(kind));
        // The plain pointer is taken before adopt receives the ownership. The index in the array
        // is the TableKind, which is how table() finds it.
        state_->tables[kind] = symbols.get();
        adopt(std::move(symbols), {}, {});
    }
    state_->namedObjectsId = adopt(std::make_unique<GcDbDictionary>(), {}, {});
    // A bare database has tables without the default records, so modelSpaceId and the like can be
    // null until addMissingDefaults has run.
    if (contents == kBare) return;

    addMissingDefaults();
    setVariable(L"MEASUREMENT", {kDxfInt16, 1});
    setVariable(L"INSUNITS", {kDxfInt16, kMillimetres});
}

GcDbDatabase::~GcDbDatabase() {
    // Comes first, while state_ is still whole, so a reactor can read the database in goodbye.
    ObjectAccess::notifyReactors(*this, [&](GcDbDatabaseReactor& reactor) { reactor.goodbye(*this); });
    if (gWorkingDatabase == this) gWorkingDatabase = nullptr;
}

const std::wstring& GcDbDatabase::fileName() const {
    return state_->fileName;
}

void GcDbDatabase::setFileName(std::wstring name) {
    state_->fileName = std::move(name);
}

std::uint64_t GcDbDatabase::revision() const {
    return state_->revision;
}

GcDbSymbolTable& GcDbDatabase::table(TableKind kind) const {
    return *state_->tables[static_cast<std::size_t>(kind)];
}

GcDbObjectId GcDbDatabase::registerApplication(std::wstring_view name) {
    // Registering a name again gives the record that is there, so callers need not check.
    const GcDbObjectId id = regAppTable().getAt(name);
    return id ? id : regAppTable().add(name).id();
}

GcDbObjectId GcDbDatabase::namedObjectsDictionaryId() const {
    return state_->namedObjectsId;
}

GcDbObjectId GcDbDatabase::groupDictionaryId() const {
    // Dereferenced without a test because the constructor makes this dictionary even for a bare
    // database. The entry itself may be absent, which layoutDictionaryId shares.
    return Peek<GcDbDictionary>(state_->namedObjectsId)->getAt(kGroupDictionaryKey);
}

GcDbObjectId GcDbDatabase::layoutDictionaryId() const {
    return Peek<GcDbDictionary>(state_->namedObjectsId)->getAt(kLayoutDictionaryKey);
}

GcDbObjectId GcDbDatabase::layerZero() const {
    return layerTable().getAt(kLayerZeroName);
}

GcDbObjectId GcDbDatabase::byLayerLinetype() const {
    return linetypeTable().getAt(kByLayerName);
}

GcDbObjectId GcDbDatabase::byBlockLinetype() const {
    return linetypeTable().getAt(kByBlockName);
}

GcDbObjectId GcDbDatabase::continuousLinetype() const {
    return linetypeTable().getAt(kContinuousName);
}

GcDbObjectId GcDbDatabase::modelSpaceId() const {
    return blockTable().getAt(kModelSpaceName);
}

GcDbObjectId GcDbDatabase::paperSpaceId() const {
    return blockTable().getAt(kPaperSpaceName);
}

GcDbObjectId GcDbDatabase::currentSpaceId() const {
    // A TILEMODE other than 0 means model space, 0 paper space.
    return variable(L"TILEMODE").asInt() != 0 ? modelSpaceId() : paperSpaceId();
}

void GcDbDatabase::addToCurrentSpace(std::unique_ptr<GcDbObject> entity) {
    // Serves a bare database. The id is asked for again below, since the space may have been made
    // just now.
    if (!currentSpaceId()) addMissingDefaults();
    Open<GcDbBlockTableRecord>(currentSpaceId(), kForWrite)->add(std::move(entity));
}

GcDbObjectId GcDbDatabase::lastEntity() const {
    const auto* space = Peek<GcDbBlockTableRecord>(currentSpaceId());
    return space ? space->lastEntityId() : GcDbObjectId();
}

// The reference points into the vector of variables, or to a shared empty value for an unknown
// name. A later setVariable can move or remove the element, so copy the value to keep it longer.
const TypedValue& GcDbDatabase::variable(std::wstring_view name) const {
    static const TypedValue kMissing;
    const auto found = state_->variableIndex.find(name);
    return found != state_->variableIndex.end() ? state_->variables[found->second].value : kMissing;
}

bool GcDbDatabase::hasVariable(std::wstring_view name) const {
    return state_->variableIndex.contains(name);
}

void GcDbDatabase::setVariable(std::wstring_view name, TypedValue value) {
    // Setting the present value changes nothing: no undo record, no new revision, no notice. This
    // also covers an empty value for a variable that does not exist, so the removal below always
    // has an entry to remove.
    if (variable(name) == value) return;
    const std::wstring key = ToUpper(name);
    // Has to come before the change, as it records the old value; for a new variable that is the
    // empty one.
    state_->undoHistory.recordVariable(key, variable(key));

    std::vector<HeaderVariable>& all = state_->variables;
    // all.size() is the place that push_back fills next, so index and vector agree for a new
    // entry. For an existing one try_emplace leaves the stored index alone.
    const auto [entry, isNew] = state_->variableIndex.try_emplace(key, all.size());
    // Copied because the entry is erased in the last branch while the position is still needed.
    const std::size_t position = entry->second;
    if (isNew) {
        all.push_back({key, std::move(value)});
    } else if (value != TypedValue()) {
        all[position].value = std::move(value);
    } else {
        // Undo takes back the first setting of a variable by setting the empty value.
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(position));
        state_->variableIndex.erase(entry);
        // Closes the gap in the indexes. With A, B and C at 0, 1 and 2, removing B takes C from 2
        // to 1 and leaves A at 0.
        for (auto& [otherName, index] : state_->variableIndex) index -= index > position ? 1 : 0;
    }
    ++state_->revision;
    // Comes last, so a reactor that reads the variable sees the new value and the raised revision.
    ObjectAccess::notifyReactors(*this, [&](GcDbDatabaseReactor& reactor) { reactor.headerSysVarChanged(*this, key); });
}

const std::vector<HeaderVariable>& GcDbDatabase::variables() const {
    return state_->variables;
}

GcDbObjectId GcDbDatabase::clayer() const {
    return CurrentRecord(*this, L"CLAYER", TableKind::kLayer, kLayerZeroName);
}

GcDbObjectId GcDbDatabase::celtype() const {
    return CurrentRecord(*this, L"CELTYPE", TableKind::kLinetype, kByLayerName);
}

GcDbObjectId GcDbDatabase::textstyle() const {
    return CurrentRecord(*this, L"TEXTSTYLE", TableKind::kTextStyle, kStandardStyleName);
}

GcDbObjectId GcDbDatabase::dimstyle() const {
    return CurrentRecord(*this, L"DIMSTYLE", TableKind::kDimStyle, kStandardStyleName);
}

GcDbObjectId GcDbDatabase::addUnopened(std::unique_ptr<GcDbObject> object, GcDbObjectId ownerId) {
    GcDbObject& added = ObjectAccess::add(*this, std::move(object), ownerId);
    // The caller attaches the object to its owner after this returns; until then it counts as new.
    added.status_.isNew = true;
    // Held open, so that whatever opens and closes it meanwhile does not announce it before its owner lists it.
    ++added.status_.writers;
    added.onAppended();
    // Lowers the count directly instead of closing the object, so no announcement is made here.
    --added.status_.writers;
    return added.objectId();
}

GcDbObjectId GcDbDatabase::idFromHandle(GcDbHandle handle) const {
    // A handle may have a slot without a valid object; such an id is not given out here, while
    // reserveId does return it.
    const GcDbObjectId id = state_->objects.find(handle);
    return id.isValid() ? id : GcDbObjectId();
}

GcDbHandle GcDbDatabase::handseed() const {
    return state_->objects.seed();
}

GcDbHandle GcDbDatabase::allocateHandle() {
    return state_->objects.allocateHandle();
}

GcDbHandle GcDbDatabase::markerHandle(GcDbObjectId ownerId, Marker marker, std::wstring_view name) const {
    // Makes a null entry on first use, which is then filled below. Later calls with the same
    // owner, marker and name return the same handle, unless an object has taken it in the
    // meantime.
    GcDbHandle& handle = state_->markerHandles[{ownerId, marker, std::wstring(name)}];
    if (!handle.isNull() && !idFromHandle(handle)) return handle;
    // allocateHandle passes over the handles of objects, and the markers' handles all lie below the seed.
    handle = state_->objects.allocateHandle();
    state_->usedMarkerHandles.insert(handle);
    return handle;
}

bool GcDbDatabase::keepMarkerHandle(GcDbObjectId ownerId, Marker marker, GcDbHandle handle) {
    // The insertion stands last in the condition, so a null handle or one that belongs to an
    // object is refused without being noted as used. A handle that another marker uses is refused
    // by the insertion itself.
    if (handle.isNull() || idFromHandle(handle) || !state_->usedMarkerHandles.insert(handle).second) return false;
    state_->markerHandles[{ownerId, marker, std::wstring()}] = handle;
    // Puts the seed past the kept handle: for handle 2F it must be at least 30, in hexadecimal, so
    // that the handle is not given out again.
    raiseHandseed(GcDbHandle(handle.value() + 1));
    return true;
}

GcDbObjectIdArray GcDbDatabase::objectIds() const {
    return state_->objects.objectIds();
}

void GcDbDatabase::addReactor(GcDbDatabaseReactor* reactor) {
    // A null pointer or a reactor already listed is ignored, so one removeReactor undoes any
    // number of additions.
    if (reactor && std::ranges::count(state_->reactors, reactor) == 0) state_->reactors.push_back(reactor);
}

void GcDbDatabase::removeReactor(GcDbDatabaseReactor* reactor) {
    std::erase(state_->reactors, reactor);
}

UndoHistory& GcDbDatabase::undoHistory() const {
    return state_->undoHistory;
}

GcDbObjectIdArray GcDbDatabase::highlightedIds() const {
    return WithoutErased(state_->objects.highlightedIds());
}

GcDbObjectId GcDbDatabase::reserveId(GcDbHandle handle) {
    if (handle.isNull()) return {};
    const GcDbObjectId id = state_->objects.find(handle);
    // Returns the slot that already has this handle, or makes one for an object that is still to
    // come. References can thus be set before their object is adopted.
    return id ? id : state_->objects.addSlot(handle);
}

GcDbObjectId GcDbDatabase::adopt(std::unique_ptr<GcDbObject> object, GcDbObjectId id, GcDbObjectId ownerId) {
    // The given id is used just when it belongs here and is still free. A null id, one of another
    // database or one already taken gets a new slot with no handle.
    if (id.database() != this || id.isValid()) id = state_->objects.addSlot({});
    ObjectAccess::place(std::move(object), id, ownerId);
    return id;
}

bool GcDbDatabase::assignHandle(GcDbObjectId id, GcDbHandle handle) {
    // A handle is given once: an id that already has one keeps it, and a handle in use by an
    // object is refused.
    if (id.database() != this || !id.handle().isNull() || handle.isNull() || idFromHandle(handle)) return false;
    state_->objects.setHandle(id, handle);
    return true;
}

void GcDbDatabase::raiseHandseed(GcDbHandle seed) {
    state_->objects.raiseSeed(seed.value());
}

const std::shared_ptr<const KeptSections>& GcDbDatabase::keptSections() const {
    return state_->keptSections;
}

void GcDbDatabase::setKeptSections(std::shared_ptr<const KeptSections> sections) {
    // Shared and const, so several holders can refer to the same sections without copying them.
    state_->keptSections = std::move(sections);
}
