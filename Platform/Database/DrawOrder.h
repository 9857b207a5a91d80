// The order in which the entities of a block are drawn. It is that of their handles, unless a table in the block's
// extension dictionary gives some of them another handle to be sorted by.
#pragma once

#include "Platform/Database/Object.h"

class GcDbBlockTableRecord;

struct SortentsData {
    struct Entry {
        GcDbObjectId entityId;
        GcDbHandle sortHandle;
    };

    GcDbObjectId blockId;
    std::vector<Entry> entries;

    void visitIds(const IdVisitor& visit);
};

class GcDbSortentsTable : public GcDbClass<GcDbSortentsTable, GcDbObject, SortentsData> {
public:
    std::wstring_view dxfName() const override;
};

// The entities that are not erased, from the bottom one to the top one.
GcDbObjectIdArray DrawOrder(const GcDbBlockTableRecord& block);

// The entities must lie in one block; they keep their order among themselves.
ErrorStatus MoveToTop(const GcDbObjectIdArray& entityIds);
ErrorStatus MoveToBottom(const GcDbObjectIdArray& entityIds);

// Gives the cloned entities of a block, whose handles are new, the order of their originals.
void CopyDrawOrder(const GcDbBlockTableRecord& original, GcDbBlockTableRecord& clone, const IdMap& ids);
