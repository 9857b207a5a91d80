// Outputs managed specifications into the drawing and rebuilds them in place. For each definition the source objects
// are gathered and filtered by its area, layers and constructions and handed to the row editor, which draws the
// table. An updatable definition keeps its table as one entity group: a rebuild erases the group's old entities only
// once the new table has really been drawn, puts the new ones into the same group, and tells the user's LISP routine
// "SPECGROUPUPDATED_QN++", when there is one, which group changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Database/Open.h"
#include "Shared/Foundation/DrawEntity.h"

class GcDbBlockTableRecord;
#include "Tabulon/ManagedSpecs/SpecDefinition.h"

namespace tabulon {

class CSpecUpdater {
public:
    enum Outcome { kFailed = 0, kDone = 1, kStopRun = -1 };

    virtual ~CSpecUpdater() = default;

    // Preview and regenerate count only when one key is given. A summary of the definitions that failed follows.
    void UpdateSpecs(const std::vector<std::wstring>& ids, bool preview, bool regenerate);
    Outcome UpdateOne(std::wstring_view id, bool preview, bool regenerate, std::wstring& name);
};

// While it lives, the entities that the drawing functions add are listed.
class NewEntityCollector {
public:
    NewEntityCollector() : previous_(g_idCollector) { g_idCollector = &ids_; }
    ~NewEntityCollector() { g_idCollector = previous_; }
    NewEntityCollector(const NewEntityCollector&) = delete;
    NewEntityCollector& operator=(const NewEntityCollector&) = delete;

    const GcDbObjectIdArray& ids() const { return ids_; }

private:
    GcDbObjectIdArray ids_;
    GcDbObjectIdArray* previous_;
};

// Sends the user's LISP routine the handle of the group that changed; nothing without a handle.
void SendGroupHook(std::wstring_view handle);

// Selects the entities of a definition's drawn table.
void SelectSpecGroup(std::wstring_view id);

// ---- The steps, for the updater and its tests.

// The objects that a definition draws from: the rows of the tables of the listed definitions, else the positions of
// the drawing (for the take-off kinds asking for rows, the drawing's specification rows).
GcDbObjectIdArray GatherSpecSources(SpecDefinition& spec);
// Keeps the ids that lie in the definition's area, on its layers and in its constructions; the order stays.
void FilterSpecSources(const SpecDefinition& spec, GcDbObjectIdArray& ids);
// The key of the group of a definition's table: its name with "*", ",", ";" and ":" made "_".
std::wstring SpecGroupKey(std::wstring_view name);
// Makes the group of a table; its handle, or empty when it could not be made.
std::wstring CreateSpecGroup(const SpecDefinition& spec, const GcDbObjectIdArray& ids);
// Puts the new entities into the group in place of the old ones. False when the group cannot be opened.
bool ReplaceGroupEntities(GcDbObjectId groupId, const GcDbObjectIdArray& ids);
// The LISP text that tells the user's routine of the group; it prints nothing when the routine is not defined.
std::wstring SpecGroupHookText(std::wstring_view handle);
// The owner of the group's first entity, open for writing; none when the group is empty or cannot be read.
Opened<GcDbBlockTableRecord> OpenGroupOwnerForWrite(GcDbObjectId groupId);

// "MS_QN": the manager, and then what it asked for.
void ms_qn();

}  // namespace tabulon
