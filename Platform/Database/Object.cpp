/*
 * Implements the state that any database object may carry besides its class's own data: XData,
 * extension dictionary, persistent reactors and kept codes. It sits in Extras, which is allocated
 * at the first write, so getters answer with empty values while there is none. Setters reach it
 * through extras(), which calls assertWriteEnabled before handing out the reference, so the old
 * state is recorded before it changes. Erasing follows the same order.
 */
#include "Platform/Database/Object.h"

#include <algorithm>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/ObjectAccess.h"

struct GcDbObject::Extras {
    ValueList xData;
    GcDbObjectId extensionDictionaryId;
    GcDbObjectIdArray persistentReactors;
    std::shared_ptr<const KeptCodes> keptCodes;
};

namespace {

bool IsApplicationName(const TypedValue& item) {
    return item.code == kDxfRegAppName;
}

// The application's name and its items; an empty range at the end of the list when it has none.
template <class List>
auto ChainOf(List& xData, std::wstring_view application) {
    // A chain runs from its name up to the next name. With the items 1001 "A", 1070, 1001 "B",
    // 1000, asking for "b" gives the last two, as case is ignored.
    const auto first = std::ranges::find_if(xData, [&](const TypedValue& item) {
        return IsApplicationName(item) && EqualsNoCase(item.asText(), application);
    });
    // When nothing was found, first is the end of the list and must not be advanced.
    const auto last = first == xData.end() ? first : std::find_if(first + 1, xData.end(), IsApplicationName);
    return std::ranges::subrange(first, last);
}

void RegisterApplications(GcDbDatabase& database, const ValueList& xData) {
    for (const TypedValue& item : xData) {
        if (IsApplicationName(item)) database.registerApplication(item.asText());
    }
}

}  // namespace

GcDbObject::GcDbObject() = default;
GcDbObject::~GcDbObject() = default;

// Id, owner and status are not in the list, so they take their defaults and the copy starts
// outside any database, closed and not erased.
GcDbObject::GcDbObject(const GcDbObject& source)
    : extras_(source.extras_ ? std::make_unique<Extras>(*source.extras_) : nullptr), classKind_(source.classKind_) {}

// Records nothing for undo; ObjectAccess::exchange calls assertWriteEnabled before it gets here
// through assignState.
GcDbObject& GcDbObject::operator=(const GcDbObject& source) {
    extras_ = source.extras_ ? std::make_unique<Extras>(*source.extras_) : nullptr;
    return *this;
}

// Even without a later change this marks an object in a database as changed, so setters test for a
// real difference before they call it.
GcDbObject::Extras& GcDbObject::extras() {
    assertWriteEnabled();
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

GcDbDatabase* GcDbObject::databaseOrWorking() const {
    GcDbDatabase* own = database();
    return own ? own : gcdbWorkingDatabase();
}

ErrorStatus GcDbObject::erase(bool erasing) {
    if (id_.isNull()) return eNoDatabase;
    // Erasing twice is reported as eWasErased, while restoring an object that is not erased counts
    // as success.
    if (erasing == isErased()) return erasing ? eWasErased : eOk;
    if (erasing && !canBeErased()) return eCannotBeErased;
    // Must come before the flag changes: beforeChange notes the old flag, and announceChange
    // compares with it to tell reactors of the erasure.
    assertWriteEnabled();
    status_.erased = erasing;
    onRestored();
    return eOk;
}

bool GcDbObject::isUndoing() const {
    const GcDbDatabase* own = database();
    return own && own->undoHistory().isUndoing();
}

void GcDbObject::assertWriteEnabled() {
    // An object without an id has no undo history or reactors to serve, so its setters work
    // freely.
    if (id_) ObjectAccess::beforeChange(*this);
}

const ValueList& GcDbObject::xData() const {
    static const ValueList kNone;
    return extras_ ? extras_->xData : kNone;
}

ValueList GcDbObject::xData(std::wstring_view application) const {
    const auto chain = ChainOf(xData(), application);
    return {chain.begin(), chain.end()};
}

bool GcDbObject::hasXData(std::wstring_view application) const {
    return !ChainOf(xData(), application).empty();
}

ErrorStatus GcDbObject::setXData(ValueList chains) {
    const auto isNameless = [](const TypedValue& item) { return IsApplicationName(item) && item.asText().empty(); };
    // The whole list is checked before anything is stored, so a refused call leaves the present
    // data as it was.
    if (chains.empty() || !IsApplicationName(chains.front()) || std::ranges::any_of(chains, isNameless)) {
        return eInvalidInput;
    }
    // An object outside a database skips this; onAppended registers its names later.
    if (GcDbDatabase* own = database()) RegisterApplications(*own, chains);

    ValueList& stored = extras().xData;
    for (auto first = chains.begin(); first != chains.end();) {
        const auto last = std::find_if(first + 1, chains.end(), IsApplicationName);
        const auto old = ChainOf(stored, first->asText());
        // The new chain goes where the old one was. For an application without one, the range is
        // empty at the end of the list, so the chain is appended.
        const auto place = stored.erase(old.begin(), old.end());
        // A length of 1 is a name alone: its old chain is gone and nothing replaces it. The name
        // was looked up above, before the items are moved from.
        if (last - first > 1) stored.insert(place, std::make_move_iterator(first), std::make_move_iterator(last));
        first = last;
    }
    return eOk;
}

GcDbObjectId GcDbObject::extensionDictionary() const {
    // An erased dictionary counts as none, though its id stays stored and shows again if the
    // dictionary is restored.
    return extras_ && !extras_->extensionDictionaryId.isErased() ? extras_->extensionDictionaryId : GcDbObjectId();
}

GcDbObjectId GcDbObject::createExtensionDictionary() {
    // With an erased dictionary this makes a new one, whose id replaces the stored one.
    if (id_ && !extensionDictionary().isValid()) {
        auto dictionary = std::make_unique<GcDbDictionary>();
        dictionary->edit().hardOwner = true;
        const auto added = database()->addObject(std::move(dictionary), id_);
        setExtensionDictionary(added.id());
    }
    return extensionDictionary();
}

void GcDbObject::setExtensionDictionary(GcDbObjectId dictionaryId) {
    extras().extensionDictionaryId = dictionaryId;
}

const GcDbObjectIdArray& GcDbObject::persistentReactors() const {
    static const GcDbObjectIdArray kNone;
    return extras_ ? extras_->persistentReactors : kNone;
}

void GcDbObject::addPersistentReactor(GcDbObjectId watcherId) {
    // Null ids and repeats are dropped before extras() is called, so they do not mark the object
    // as changed.
    if (watcherId && std::ranges::count(persistentReactors(), watcherId) == 0) {
        extras().persistentReactors.push_back(watcherId);
    }
}

void GcDbObject::removePersistentReactor(GcDbObjectId watcherId) {
    if (std::ranges::count(persistentReactors(), watcherId) > 0) std::erase(extras().persistentReactors, watcherId);
}

const std::shared_ptr<const KeptCodes>& GcDbObject::keptCodes() const {
    static const std::shared_ptr<const KeptCodes> kNone;
    return extras_ ? extras_->keptCodes : kNone;
}

void GcDbObject::setKeptCodes(std::shared_ptr<const KeptCodes> codes) {
    if (codes != keptCodes()) extras().keptCodes = std::move(codes);
}

// The visitor gets the ids by reference and may rewrite them. Reactors that are null afterwards
// are removed, while a null dictionary id simply means none. This goes past extras(), so nothing
// is recorded for undo here.
void GcDbObject::visitIds(const IdVisitor& visit) {
    if (!extras_) return;
    VisitIds(extras_->xData, visit);
    visit(extras_->extensionDictionaryId, IdRole::kOwned);
    for (GcDbObjectId& id : extras_->persistentReactors) visit(id, IdRole::kPartner);
    std::erase(extras_->persistentReactors, GcDbObjectId());
}

void GcDbObject::onAppended() {
    // XData may have been set while the object had no database in which to register the
    // application names.
    RegisterApplications(*database(), xData());
}

void GcDbObject::onClosing() {}
void GcDbObject::onCloned(const IdMap&) {}
void GcDbObject::onWatchedModified(const GcDbObject&) {}
void GcDbObject::onRestored() {}

bool GcDbObject::canBeErased() const {
    return true;
}
