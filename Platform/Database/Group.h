// A named, ordered set of entities that can be selected as one. Groups are the entries of the group dictionary.
#pragma once

#include "Platform/Database/Open.h"

struct GroupData {
    std::wstring description;
    bool anonymous = false;
    bool selectable = true;
    GcDbObjectIdArray memberIds;

    void visitIds(const IdVisitor& visit);
};

class GcDbGroup : public GcDbClass<GcDbGroup, GcDbObject, GroupData> {
public:
    std::wstring_view dxfName() const override;

    std::wstring name() const;
    const std::wstring& description() const { return data().description; }
    void setDescription(std::wstring description) { edit().description = std::move(description); }
    bool isSelectable() const { return data().selectable; }
    void setSelectable(bool selectable) { edit().selectable = selectable; }

    // Erased members drop out.
    GcDbObjectIdArray entityIds() const { return WithoutErased(data().memberIds); }
    // The group must be in the entity's database. A member is not added twice.
    ErrorStatus append(GcDbObjectId entityId);
    void clear();
};

// Adds an empty group and returns it open for writing. Refuses a name that is not valid or is taken; "*" makes an
// anonymous group.
Opened<GcDbGroup> CreateGroup(GcDbDatabase& database, std::wstring_view name);

// The groups that the entity is a member of.
GcDbObjectIdArray GroupsOf(GcDbObjectId entityId);
