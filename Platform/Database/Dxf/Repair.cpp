#include "Platform/Database/Dxf/Repair.h"

#include <unordered_map>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Dimensions/DimVars.h"
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace dxf {
namespace {

// The kinds of object that the standard dictionaries hold, by the keys under which the named-object dictionary lists
// them. Other dictionaries may hold anything.
std::wstring_view KindHeldUnder(std::wstring_view key) {
    static constexpr std::pair<std::wstring_view, std::wstring_view> kKinds[] = {
        {L"ACAD_COLOR", L"DBCOLOR"},
        {L"ACAD_GROUP", L"GROUP"},
        {L"ACAD_LAYOUT", L"LAYOUT"},
        {L"ACAD_MATERIAL", L"MATERIAL"},
        {L"ACAD_MLEADERSTYLE", L"MLEADERSTYLE"},
        {L"ACAD_MLINESTYLE", L"MLINESTYLE"},
        {L"ACAD_PLOTSETTINGS", L"PLOTSETTINGS"},
        {L"ACAD_SCALELIST", L"SCALE"},
        {L"ACAD_TABLESTYLE", L"TABLESTYLE"},
        {L"ACAD_VISUALSTYLE", L"VISUALSTYLE"}};
    for (const auto& [dictionary, kind] : kKinds) {
        if (EqualsNoCase(key, dictionary)) return kind;
    }
    return {};
}

// A damaged record may list a key without a handle, or with that of a record that the file lacks or that could not be
// read, or run on into the entries of another dictionary. Such entries are dropped before owners are sought, so that an
// object that one of them names stays with what else owns it, or goes with the objects that nothing owns.
void DropStrayEntries(GcDbDatabase& database, std::vector<LooseObject>& objects, const Warn& warn) {
    std::unordered_map<GcDbObjectId, const GcDbObject*> loose;
    for (const LooseObject& each : objects) loose.emplace(each.id, each.object.get());
    const auto objectAt = [&](GcDbObjectId id) {
        const auto found = loose.find(id);
        return found != loose.end() ? found->second : ObjectAt(id);
    };
    const GcDbObjectId rootId = database.namedObjectsDictionaryId();
    auto& root = *static_cast<GcDbDictionary*>(ObjectAt(rootId));
    std::unordered_map<GcDbObjectId, std::wstring> keys;  // of the dictionaries that the root lists
    for (const DictionaryEntry& entry : root.listedEntries()) keys.emplace(entry.id, entry.key);

    const auto check = [&](GcDbDictionary& dictionary, GcDbObjectId id) {
        const auto key = keys.find(id);
        const std::wstring_view kind = key != keys.end() ? KindHeldUnder(key->second) : std::wstring_view();
        std::vector<std::wstring> bare, missing, foreign, dropped;
        for (const DictionaryEntry& entry : dictionary.listedEntries()) {
            const GcDbObject* object = entry.id ? objectAt(entry.id) : nullptr;
            if (!entry.id) {
                bare.push_back(L"«" + entry.key + L"»");
            } else if (!object) {
                missing.push_back(Format(L"«%s» (метка %s)", entry.key, entry.id.handle().text()));
            } else if (!kind.empty() && object->dxfName() != kind) {
                foreign.push_back(Format(L"«%s» (%s)", entry.key, object->dxfName()));
            } else {
                continue;
            }
            dropped.push_back(entry.key);
        }
        if (dropped.empty()) return;
        for (const std::wstring& each : dropped) dictionary.detach(each);
        const std::wstring name = id == rootId ? std::wstring(L"Словарь именованных объектов")
                                  : key != keys.end() ? L"Словарь " + key->second
                                                      : L"Словарь с меткой " + id.handle().text();
        if (!bare.empty()) warn(Format(L"%s: удалены элементы без ссылки на объект: %s.", name, Join(bare, L", ")));
        if (!missing.empty()) {
            warn(Format(L"%s: удалены элементы, указывающие на объекты, которых в чертеже нет: %s.", name,
                        Join(missing, L", ")));
        }
        if (!foreign.empty()) {
            warn(Format(L"%s хранит объекты %s; удалены элементы, указывающие на другие: %s.", name, kind,
                        Join(foreign, L", ")));
        }
    };
    check(root, rootId);
    for (LooseObject& each : objects) {
        if (auto* dictionary = each.object->as<GcDbDictionary>()) check(*dictionary, each.id);
    }
}

// A layout that the layout dictionary owns but does not list, because a damaged record lost its entry, is listed
// again under its name, so that the dictionary still lists the layout of model space and the sheets keep theirs.
void ListOwnedLayouts(const GcDbDatabase& database, const GcDbObjectIdArray& adopted) {
    const GcDbObjectId dictionaryId = database.layoutDictionaryId();
    const auto* layouts = Peek<GcDbDictionary>(dictionaryId);
    for (const GcDbObjectId id : adopted) {
        const auto* layout = Peek<GcDbLayout>(id);
        if (!layouts || !layout || layout->ownerId() != dictionaryId || !layouts->nameAt(id).empty()) continue;
        const std::wstring& name = layout->layoutName();
        if (!name.empty() && !layouts->has(name))
            Open<GcDbDictionary>(dictionaryId, kForWrite, kEvenIfLocked)->attach(name, id);
    }
}

// Old files name no owners and damaged ones the wrong ones, so the object that lists another counts for more.
void FindOwners(const GcDbDatabase& database, std::vector<LooseObject>& objects) {
    std::unordered_map<GcDbObjectId, GcDbObjectId> claimedOwners;
    for (const LooseObject& loose : objects) claimedOwners.emplace(loose.id, loose.ownerId);

    std::unordered_map<GcDbObjectId, GcDbObjectId> listers;
    GcDbObjectId holderId;
    const IdVisitor noteOwned = [&](GcDbObjectId& id, IdRole role) {
        const auto claim = role == IdRole::kOwned && id ? claimedOwners.find(id) : claimedOwners.end();
        if (claim != claimedOwners.end() && (!listers.contains(id) || claim->second == holderId))
            listers[id] = holderId;
    };
    for (const GcDbObjectId id : database.objectIds()) {
        holderId = id;
        ObjectAt(id)->visitIds(noteOwned);
    }
    for (const LooseObject& loose : objects) {
        holderId = loose.id;
        if (!loose.object->isKindOf<GcDbXrecord>()) loose.object->visitIds(noteOwned);
    }
    for (LooseObject& loose : objects) {
        if (const auto lister = listers.find(loose.id); lister != listers.end()) loose.ownerId = lister->second;
    }
}

// Whoever walks down from an object, to clone or to evaluate it, must come to an end. The values of xrecords and
// foreign objects are not ours to judge.
void ForgetWhatIsNotOwned(const GcDbDatabase& database) {
    GcDbObjectId holderId;
    const IdVisitor forget = [&](GcDbObjectId& id, IdRole role) {
        const GcDbObject* owned = role == IdRole::kOwned ? ObjectAt(id) : nullptr;
        if (owned && owned->ownerId() != holderId) id = {};
    };
    for (const GcDbObjectId id : database.objectIds()) {
        GcDbObject& object = *ObjectAt(id);
        const GcDbObjectId dictionaryId = object.extensionDictionary();
        if (dictionaryId && !Peek<GcDbDictionary>(dictionaryId)) object.setExtensionDictionary({});
        holderId = id;
        if (!object.isKindOf<GcDbXrecord>() && !object.isKindOf<GcDbForeignObject>()) object.visitIds(forget);
    }
}

GcDbObjectId ShownBlock(const GcDbObject& entity) {
    if (const auto* reference = entity.as<GcDbBlockReference>()) return reference->blockTableRecord();
    if (const auto* dimension = entity.as<GcDbDimension>()) return dimension->dimBlockId();
    const auto* foreign = entity.as<GcDbForeignEntity>();
    const TypedValue* block = foreign ? FindValue(foreign->data().values, kDxfName) : nullptr;
    return block ? block->asId() : GcDbObjectId();
}

// Walks the blocks depth first, with a stack of its own, since a file may nest them to any depth.
class BlockRepair {
public:
    BlockRepair(const std::unordered_set<GcDbObjectId>& definedBlocks, const Warn& warn)
        : definedBlocks_(definedBlocks), warn_(warn) {}

    void walkFrom(GcDbObjectId blockId) {
        enter(blockId);
        while (!path_.empty()) {
            Step& step = path_.back();
            if (step.next < step.entityIds.size()) {
                check(step.entityIds[step.next++]);
            } else {
                isOnPath_[step.blockId] = false;
                path_.pop_back();
            }
        }
    }

    // Dimensions that name one missing block get one each: sharing it, all would show the last one's picture.
    void makeDimensionBlocks() const {
        std::unordered_set<GcDbObjectId> given;
        for (const GcDbObjectId id : bareDimensions_) {
            auto dimension = Open<GcDbDimension>(id, kForWrite, kEvenIfLocked);
            if (!given.insert(dimension->dimBlockId()).second) dimension->edit().blockId = {};
            dimension->recomputeDimBlock();
        }
    }

private:
    struct Step {
        GcDbObjectId blockId;
        GcDbObjectIdArray entityIds;
        size_t next = 0;
    };

    void enter(GcDbObjectId blockId) {
        if (!isOnPath_.emplace(blockId, true).second) return;
        path_.push_back({blockId, Peek<GcDbBlockTableRecord>(blockId)->entityIds()});
    }

    void check(GcDbObjectId entityId) {
        const GcDbObject& entity = *ObjectAt(entityId);
        const GcDbObjectId blockId = ShownBlock(entity);
        const auto* block = Peek<GcDbBlockTableRecord>(blockId);
        const auto visited = isOnPath_.find(blockId);
        if (block && (block->isLayout() || (visited != isOnPath_.end() && visited->second))) {
            warn_(Format(L"Блок \"%s\" содержит сам себя; это вхождение удалено.", block->name()));
            Open(entityId, kForWrite, kEvenIfLocked)->erase();
        } else if (entity.isKindOf<GcDbDimension>() && !definedBlocks_.contains(blockId)) {
            bareDimensions_.push_back(entityId);
        } else if (block) {
            if (!definedBlocks_.contains(blockId) && reported_.insert(blockId).second) {
                warn_(Format(L"Блок \"%s\" не определен; он оставлен пустым.", block->name()));
            }
            enter(blockId);
        }
    }

    const std::unordered_set<GcDbObjectId>& definedBlocks_;
    const Warn& warn_;
    std::vector<Step> path_;
    std::unordered_map<GcDbObjectId, bool> isOnPath_;  // has every block that has been entered
    std::unordered_set<GcDbObjectId> reported_;
    GcDbObjectIdArray bareDimensions_;
};

}  // namespace

void AdoptObjects(GcDbDatabase& database, std::vector<LooseObject> objects, const Warn& warn) {
    DropStrayEntries(database, objects, warn);
    FindOwners(database, objects);
    std::unordered_map<GcDbObjectId, std::vector<LooseObject*>> waitingFor;
    std::vector<LooseObject*> ready;
    for (LooseObject& loose : objects) (loose.ownerId.isValid() ? ready : waitingFor[loose.ownerId]).push_back(&loose);

    GcDbObjectIdArray adopted;
    adopted.reserve(ready.size());
    for (size_t i = 0; i < ready.size(); ++i) {
        LooseObject& loose = *ready[i];
        const GcDbObjectId id = database.adopt(std::move(loose.object), loose.id, loose.ownerId);
        adopted.push_back(id);
        if (const auto waiting = waitingFor.find(id); waiting != waitingFor.end()) {
            ready.insert(ready.end(), waiting->second.begin(), waiting->second.end());
        }
    }
    if (ready.size() < objects.size())
        warn(Format(L"Пропущено объектов без владельца: %d.", objects.size() - ready.size()));
    ForgetWhatIsNotOwned(database);
    ListOwnedLayouts(database, adopted);
}

void RelinkLayouts(GcDbDatabase& database) {
    for (const GcDbObjectId blockId : database.blockTable().ids()) {
        auto layout = Open<GcDbLayout>(Peek<GcDbBlockTableRecord>(blockId)->layoutId(), kForWrite);
        if (layout && !Peek<GcDbBlockTableRecord>(layout->blockTableRecordId())) layout->edit().blockId = blockId;
    }
}

void RepairBlocks(GcDbDatabase& database, const std::unordered_set<GcDbObjectId>& definedBlocks, const Warn& warn) {
    BlockRepair repair(definedBlocks, warn);
    for (const GcDbObjectId id : database.blockTable().ids()) repair.walkFrom(id);
    repair.makeDimensionBlocks();
}

void ResolveOldArrowNames(GcDbDatabase& database) {
    constexpr std::pair<int, int> kNameAndBlockCodes[] = {{5, kDimblk.code}, {6, kDimblk1.code}, {7, kDimblk2.code}};
    for (const GcDbObjectId styleId : database.dimStyleTable().ids()) {
        auto style = Open<GcDbDimStyleTableRecord>(styleId, kForWrite);
        for (const auto& codes : kNameAndBlockCodes) {
            const TypedValue* variable = style->findVariable(codes.first);
            if (!variable) continue;
            const std::wstring name = variable->asText();
            std::erase_if(style->edit().variables, [&](const TypedValue& value) { return value.code == codes.first; });
            // The blocks of the standard arrows have a "_" before their names.
            const GcDbObjectId blockId =
                database.blockTable().getAt(database.blockTable().has(name) ? name : L"_" + name);
            if (blockId && !name.empty()) style->setVariable({codes.second, blockId});
        }
    }
}

void FindLeaderTextSides(GcDbDatabase& database) {
    for (const GcDbObjectId id : database.objectIds()) {
        if (!Peek<GcDbLeader>(id)) continue;
        if (auto leader = Open<GcDbLeader>(id, kForWrite, kEvenIfLocked)) leader->findTextSide();
    }
}

}  // namespace dxf
