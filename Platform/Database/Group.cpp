/*
 * Keeps group membership on two sides: the group lists its members, and each member names the
 * group among its persistent reactors. append() and clear() change both together, which lets
 * GroupsOf() answer from the entity alone, without a search through the groups. Names live only in
 * the dictionary that owns the groups.
 */
#include "Platform/Database/Group.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entity.h"

namespace {

// Takes the lowest free number: with *A1 and *A3 present, the result is *A2.
std::wstring UnusedAnonymousName(const GcDbDictionary& groups) {
    for (int number = 1;; ++number) {
        std::wstring name = L"*A" + std::to_wstring(number);
        if (!groups.has(name)) return name;
    }
}

}  // namespace

void GroupData::visitIds(const IdVisitor& visit) {
    for (GcDbObjectId& id : memberIds) visit(id, IdRole::kPartner);
}

std::wstring_view GcDbGroup::dxfName() const {
    return L"GROUP";
}

std::wstring GcDbGroup::name() const {
    const auto* groups = Peek<GcDbDictionary>(ownerId());
    return groups ? groups->nameAt(objectId()) : std::wstring();
}

// A member names its groups as persistent reactors, as the file format wants it. That is bookkeeping and no change
// of the member that reactors should hear of, so it is not opened.
ErrorStatus GcDbGroup::append(GcDbObjectId entityId) {
    if (!Peek<GcDbEntity>(entityId)) return eInvalidInput;
    if (entityId.database() != database()) return eWrongDatabase;
    GcDbObject& member = *ObjectAt(entityId);
    // The member's reactors are looked at first, so the group's own list is searched only if the
    // entity already names this group.
    const bool mayBeListed = std::ranges::count(member.persistentReactors(), objectId()) > 0;
    if (mayBeListed && std::ranges::count(data().memberIds, entityId) > 0) return eOk;
    edit().memberIds.push_back(entityId);
    member.addPersistentReactor(objectId());
    return eOk;
}

void GcDbGroup::clear() {
    // The list is emptied before the members are touched; ids that no longer lead to an object are
    // passed over.
    for (const GcDbObjectId id : std::exchange(edit().memberIds, {})) {
        if (GcDbObject* member = ObjectAt(id)) member->removePersistentReactor(objectId());
    }
}

Opened<GcDbGroup> CreateGroup(GcDbDatabase& database, std::wstring_view name) {
    // A lone asterisk asks for a generated name and so skips the name check.
    const bool anonymous = name == L"*";
    if (!anonymous && !IsValidSymbolName(name)) return eInvalidSymbolTableName;
    auto groups = Open<GcDbDictionary>(database.groupDictionaryId(), kForWrite);
    if (!groups) return groups.status();
    if (groups->has(name)) return eDuplicateRecordName;
    auto group = groups->setAt(anonymous ? UnusedAnonymousName(*groups) : name, std::make_unique<GcDbGroup>());
    group->edit().anonymous = anonymous;
    return group;
}

GcDbObjectIdArray GroupsOf(GcDbObjectId entityId) {
    GcDbObjectIdArray groupIds;
    if (const GcDbObject* entity = Peek(entityId)) {
        // Peek serves as the filter: it gives null for a reactor that is not a group, which drops
        // that id.
        std::ranges::copy_if(entity->persistentReactors(), std::back_inserter(groupIds), Peek<GcDbGroup>);
    }
    return groupIds;
}
