// Works out from a database's notifications which entities of its layouts look different, and passes that on in
// batches to the pick index and the observers.
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "Platform/Database/ObjectIdSet.h"
#include "Platform/Database/Reactors.h"
#include "Platform/Editor/Internal/EntityIndex.h"

class GcApDocument;

namespace editor {

class ChangeTracker : public GcDbDatabaseReactor {
public:
    ChangeTracker(GcApDocument& document, EntityIndex& index);

    GcDbDatabase& Database() const;

    void NoteEverything() { everything_ = true; }
    void Publish();

private:
    void objectAppended(GcDbDatabase& database, const GcDbObject& object) override;
    void objectModified(GcDbDatabase& database, const GcDbObject& object) override;
    void headerSysVarChanged(GcDbDatabase& database, std::wstring_view name) override;

    void NoteEntity(const GcDbEntity& entity);
    void Note(GcDbObjectId entity);
    void NoteReferencesToChangedBlocks();
    bool ShowsChangedBlock(GcDbObjectId entity, std::unordered_map<GcDbObjectId, bool>& knownBlocks) const;

    GcApDocument& document_;
    EntityIndex& index_;
    bool everything_ = false;
    // In the order they were first noted; a change of the whole drawing costs no allocation per entity.
    std::vector<GcDbObjectId> entities_;
    ObjectIdSet notedEntities_;
    std::set<GcDbObjectId> changedBlocks_;
    std::set<GcDbObjectId> newBlocks_;
};

}  // namespace editor
