/*
 * Copies objects into an owner in the same or another database and makes their references point at
 * the copies. A Cloner collects the copies in copies_ and the pairs of original and clone in ids_;
 * finish then works through copies_ until it stops growing, translates the ids and completes the
 * clones. An original enters ids_ as soon as its copy exists, which stops a second copy when
 * references form a loop. DeepClone runs this for a list of ids, and InsertDrawingAsBlock uses it
 * to fill a block with another drawing's model space.
 */
#include "Platform/Database/Cloning.h"

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/DynamicBlocks/Representation.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/ObjectAccess.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

// Looks up with find, so that asking about an unknown original adds no entry to the map.
GcDbObjectId IdMap::operator[](GcDbObjectId originalId) const {
    const auto found = clones_.find(originalId);
    return found != clones_.end() ? found->second : GcDbObjectId();
}

// A map that was made from a failed status has no clones and a null target_, so the id of an
// object in a database becomes null.
GcDbObjectId IdMap::translate(GcDbObjectId originalId) const {
    if (const GcDbObjectId cloneId = (*this)[originalId]) return cloneId;
    return originalId.database() == target_ ? originalId : GcDbObjectId();
}

// Works in rounds: copies are made, still holding the ids of the source, until nothing more is owned or needed; then
// all their ids are translated; then the reactors are told. Nothing recurses along references, so neither deep
// nesting nor a block that contains itself can do harm.
class Cloner {
public:
    Cloner(GcDbDatabase& target, DuplicateRecords duplicates) : target_(target), duplicates_(duplicates) {
        ids_.target_ = &target;
    }

    // Room for the clones of that many originals, before what they own.
    void reserve(std::size_t originals) {
        // Just a first estimate: owned objects, needed records and block contents can push both
        // containers past it, so references into copies_ must not be kept while copies are being
        // made.
        ids_.clones_.reserve(originals);
        copies_.reserve(originals);
    }

    // An id that is already in the map is passed over without an error, which covers ids listed
    // twice. When Peek finds no object, Open is called for the status that tells why. Just the
    // first failure is kept, and later ids are still tried.
    void cloneInto(GcDbObjectId id, GcDbObject& owner) {
        const GcDbObject* original = Peek(id);
        if (ids_[id]) return;
        const ErrorStatus status = original ? cloneInto(*original, owner) : Open(id).status();
        if (ids_.status_ == eOk) ids_.status_ = status;
    }

    IdMap finish() {
        // Goes by index and reads size() anew on each turn, because cloneDependents appends to
        // copies_. The copies it adds are visited in their turn, so nested ownership is followed
        // without recursion.
        for (std::size_t i = 0; i < copies_.size(); ++i) cloneDependents(copies_[i]);
        // Must wait until the loop above has ended: a reference to an object not yet copied would
        // otherwise turn to null, or stay with the original.
        for (const Copy& copy : copies_) translateIds(copy);
        for (const Copy& copy : copies_) complete(copy);
        // Lets go of the replaced records, which were held open for write, before any clone is
        // announced.
        replaced_.clear();
        for (const Copy& copy : copies_) {
            // Replaced records are passed over, since they were in the target before.
            if (copy.isNew) ObjectAccess::announceClone(*copy.clone);
        }
        // ids_ is a member, so it would be copied without the move. It leaves the Cloner without
        // its map, so finish is for one call.
        return std::move(ids_);
    }

private:
    // Owns neither object. isNew is false for a record of the target that took over the original's
    // state.
    struct Copy {
        const GcDbObject* original;
        GcDbObject* clone;
        bool isNew;
    };

    // The owner's class decides what may go in. A layer record offered to the linetype table, for
    // example, gives eNotThatKindOfClass, and an owner that is no table, block or dictionary gives
    // eInvalidInput.
    ErrorStatus cloneInto(const GcDbObject& original, GcDbObject& owner) {
        if (const auto* table = owner.as<GcDbSymbolTable>()) {
            const auto* record = original.as<GcDbSymbolTableRecord>();
            if (!record || record->tableKind() != table->kind()) return eNotThatKindOfClass;
            cloneRecord(*record);
            return eOk;
        }
        if (auto* block = owner.as<GcDbBlockTableRecord>()) return cloneEntity(original, *block);
        if (auto* dictionary = owner.as<GcDbDictionary>()) return cloneEntry(original, *dictionary, duplicates_);
        return eInvalidInput;
    }

    // Each newly made object passes through here, so it is both in the map and in the list that
    // finish works through.
    GcDbObject& addCopy(const GcDbObject& original, std::unique_ptr<GcDbObject> state, GcDbObjectId ownerId) {
        GcDbObject& clone = ObjectAccess::add(target_, std::move(state), ownerId);
        ids_.clones_[original.objectId()] = clone.objectId();
        copies_.push_back({&original, &clone, true});
        return clone;
    }

    ErrorStatus cloneEntity(const GcDbObject& original, GcDbBlockTableRecord& block) {
        // The original must stand directly in a block record. An entity owned by another entity is
        // refused here and travels with its owner through cloneDependents.
        if (!original.isKindOf<GcDbEntity>() || !Peek<GcDbBlockTableRecord>(original.ownerId())) {
            return eNotThatKindOfClass;
        }
        if (const auto* reference = original.as<GcDbBlockReference>(); reference && !block.isLayout()) {
            const auto* shown = Peek<GcDbBlockTableRecord>(reference->blockTableRecord());
            // If block A is shown inside B, a reference to B cannot be put into A, or A would
            // contain itself.
            if (shown && shown->containsBlock(block.objectId())) return eSelfReference;
        }
        block.attach(addCopy(original, original.copyState(), block.objectId()).objectId());
        return eOk;
    }

    ErrorStatus cloneEntry(const GcDbObject& original, GcDbDictionary& dictionary, DuplicateRecords duplicates) {
        const auto* source = Peek<GcDbDictionary>(original.ownerId());
        // The key comes from the dictionary that owns the original. It stays empty when the owner
        // is no dictionary or does not list the original.
        const std::wstring key = source ? source->nameAt(original.objectId()) : std::wstring();
        if (key.empty()) return eKeyNotFound;
        const GcDbObjectId existingId = dictionary.getAt(key);
        // Cloning an entry into its own dictionary maps it to itself, even under kReplace;
        // otherwise the original would be erased while it is being copied.
        if (existingId && (duplicates == DuplicateRecords::kKeep || existingId == original.objectId())) {
            ids_.clones_[original.objectId()] = existingId;
        } else {
            dictionary.eraseAt(key);
            dictionary.attach(key, addCopy(original, original.copyState(), dictionary.objectId()).objectId());
        }
        return eOk;
    }

    void cloneRecord(const GcDbSymbolTableRecord& original) {
        GcDbSymbolTable& table = target_.table(original.tableKind());
        const auto* block = original.as<GcDbBlockTableRecord>();
        const bool isAnonymous = block && block->isAnonymous();
        // Anonymous blocks are not matched by name: two drawings can use one such name for
        // different contents.
        const GcDbObjectId existingId = isAnonymous ? GcDbObjectId() : table.getAt(original.name());
        if (existingId) {
            // Set before any replacement, so references to the original lead to the record that
            // the target already has.
            ids_.clones_[original.objectId()] = existingId;
            // Every drawing has layer "0" and the standard styles, so the source does not mean to bring its own.
            if (duplicates_ == DuplicateRecords::kReplace && !original.isStandard() &&
                existingId != original.objectId()) {
                replaceRecord(original, existingId);
            }
        } else if (!block || !block->isLayout()) {
            // A layout's block without a namesake in the target is not copied, and references to
            // it from another database become null.
            std::unique_ptr<GcDbObject> state = original.copyState();
            if (isAnonymous) {
                // Keeps the leading part of the name and has the table find a free one. It is set
                // before attach, so the record is listed under its final name.
                const std::wstring name = table.unusedName(Left(original.name(), Length(kAnonymousBlockName)));
                state->as<GcDbSymbolTableRecord>()->setSymbol({name, original.symbol().flags});
            }
            table.attach(addCopy(original, std::move(state), table.objectId()).objectId());
        }
    }

    // The record keeps its id and takes the original's contents, so references to it within the
    // target hold. Its old dictionary and entities go first, and cloneDependents then attaches
    // copies of the original's entities.
    void replaceRecord(const GcDbSymbolTableRecord& original, GcDbObjectId existingId) {
        GcDbObject& existing = *replaced_.emplace_back(Open(existingId, kForWrite));
        existing.assertWriteEnabled();
        if (auto dictionary = Open(existing.extensionDictionary(), kForWrite)) dictionary->erase();
        if (auto* block = existing.as<GcDbBlockTableRecord>()) block->eraseEntities();
        existing.assignState(original);
        copies_.push_back({&original, &existing, false});
    }

    // Besides table records, styles that live in a dictionary of the named-object dictionary can be needed.
    void cloneNeeded(const GcDbObject& original) {
        if (const auto* record = original.as<GcDbSymbolTableRecord>()) return cloneRecord(*record);
        const auto* sourceRoot = Peek<GcDbDictionary>(original.database()->namedObjectsDictionaryId());
        // Finds the name under which the root lists the original's owner. Objects that are not in
        // a dictionary directly below the root give an empty key and are left out.
        const std::wstring key = sourceRoot->nameAt(original.ownerId());
        if (key.empty() || EqualsNoCase(key, kLayoutDictionaryKey)) return;
        auto root = Open<GcDbDictionary>(target_.namedObjectsDictionaryId(), kForWrite);
        if (auto styles = root->openOrCreate<GcDbDictionary>(key)) {
            // Keeps a style of the same name even when DeepClone was told to replace records.
            cloneEntry(original, *styles, DuplicateRecords::kKeep);
        }
    }

    // By value: the list of copies grows meanwhile.
    void cloneDependents(Copy copy) {
        // The clone still holds ids of the source at this point, so each can be looked up as an
        // original.
        copy.clone->visitIds([&](GcDbObjectId& id, IdRole role) {
            const GcDbObject* original = Peek(id);
            if (!original || ids_[id]) return;
            if (role == IdRole::kOwned) {
                addCopy(*original, original->copyState(), copy.clone->objectId());
            } else if (role == IdRole::kNeeded && id.database() != &target_) {
                // Within one database the clone can go on using the same layer or style.
                cloneNeeded(*original);
            }
        });
        if (const auto* block = copy.original->as<GcDbBlockTableRecord>()) {
            auto& clone = static_cast<GcDbBlockTableRecord&>(*copy.clone);
            for (const GcDbObjectId id : block->entityIds()) {
                const GcDbObject& entity = *Peek(id);
                clone.attach(addCopy(entity, entity.copyState(), clone.objectId()).objectId());
            }
            // The copy of a dynamic block names its definition by a handle, which no visitor is shown.
            const GcDbObjectId definitionId = dynamic_block::RepresentedDefinition(*block);
            if (definitionId && !ids_[definitionId] && definitionId.database() != &target_) {
                cloneNeeded(*Peek(definitionId));
            }
        }
    }

    void translateIds(const Copy& copy) {
        copy.clone->visitIds([&](GcDbObjectId& id, IdRole role) {
            // Owned objects and partners must be the clone's own, so one that was not copied
            // becomes null. With translate, a copy within one database would share them with its
            // original.
            id = role == IdRole::kOwned || role == IdRole::kPartner ? ids_[id] : ids_.translate(id);
        });
        if (!copy.clone->xData().empty()) copy.clone->setXData(translatedXData(copy));
    }

    // XData names objects by their handles. Setting it anew also registers its applications in the target.
    ValueList translatedXData(const Copy& copy) const {
        ValueList xData = copy.clone->xData();
        for (TypedValue& item : xData) {
            if (item.code != kDxfXdHandle || !item.isText()) continue;
            // A handle has meaning just within its own drawing, hence the lookup in the original's
            // database.
            const GcDbObjectId id = copy.original->database()->idFromHandle(GcDbHandle::fromText(item.asText()));
            item.value = ids_.translate(id).handle().text();
        }
        return xData;
    }

    void complete(const Copy& copy) {
        if (const auto* block = copy.original->as<GcDbBlockTableRecord>()) {
            // Needs the finished map to turn the order of the original entities into that of their
            // clones.
            CopyDrawOrder(*block, static_cast<GcDbBlockTableRecord&>(*copy.clone), ids_);
        }
        ObjectAccess::finishClone(*copy.clone, ids_);
    }

    GcDbDatabase& target_;
    DuplicateRecords duplicates_;
    IdMap ids_;
    std::vector<Copy> copies_;
    // Holds the records open for write until finish has filled and completed them.
    std::vector<Opened<GcDbObject>> replaced_;
};

IdMap DeepClone(const GcDbObjectIdArray& ids, GcDbObjectId newOwnerId, DuplicateRecords duplicates) {
    auto owner = Open(newOwnerId, kForWrite);
    if (!owner) return IdMap(owner.status());
    Cloner cloner(*owner->database(), duplicates);
    cloner.reserve(ids.size());
    // A failure for one id does not stop the rest; the map's status reports the first.
    for (const GcDbObjectId id : ids) cloner.cloneInto(id, *owner);
    return cloner.finish();
}

GcDbObjectId InsertDrawingAsBlock(GcDbDatabase& target, std::wstring_view blockName, const GcDbDatabase& source) {
    const auto* space = Peek<GcDbBlockTableRecord>(source.modelSpaceId());
    // A drawing cannot be inserted into itself, nor one whose model space shows a block of the
    // given name.
    if (!space || &source == &target || space->containsBlock(source.blockTable().getAt(blockName))) return {};
    auto block = target.blockTable().open(blockName, kForWrite);
    if (!block) block = target.blockTable().add(blockName);
    if (!block || block->isLayout()) return {};

    // Empties the record but keeps its id, so existing references show the new contents.
    block->eraseEntities();
    block->setOrigin(source.variable(L"INSBASE").asPoint());
    // Runs with kKeep, so layers and styles of the target win over those of the same name in the
    // source.
    CopyDrawOrder(*space, *block, DeepClone(space->entityIds(), block.id()));
    dynamic_block::WriteParameters(*block, dynamic_block::ReadParameters(*space));
    return block.id();
}
