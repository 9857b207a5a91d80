#include "Options/Levels/DatabaseReactor.h"

#include "Options/Levels/LevelLinks.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/Log.h"

namespace options {

// Marks are recomputed in the working drawing, so this is the last chance for those of the one that is left.
void qnDatabaseReactor::documentToBeDeactivated(GcApDocument* document) {
    if (changedMarks.empty()) return;
    const DocumentLock lock(document);
    ModifyLevelsFromCashe();
}

void qnDatabaseReactor::documentToBeDestroyed(GcApDocument* document) {
    document->database()->removeReactor(this);
    const auto isOfDocument = [document](GcDbObjectId id) { return id.database() == document->database(); };
    std::erase_if(changedMarks, isOfDocument);
    std::erase_if(listed_, isOfDocument);
    std::erase_if(appended_, isOfDocument);
}

void qnDatabaseReactor::objectAppended(GcDbDatabase& database, const GcDbObject& object) {
    if (CheckObjects(object) == object.objectId()) appended_.insert(object.objectId());
    objectModified(database, object);
}

// A new mark shows its level as soon as it is put in its place, while the user goes on copying.
void qnDatabaseReactor::objectModified(GcDbDatabase&, const GcDbObject& object) {
    const GcDbObjectId mark = CheckObjects(object);
    AddChangedMark(mark);
    if (mark != object.objectId() || !appended_.contains(mark)) return;
    LevelTies ties = LevelTies::None();
    IdSet done;
    ChangeLevels(mark, ties, done);
}

GcDbObjectId qnDatabaseReactor::CheckObjects(const GcDbObject& object) {
    if (!enabled || object.isUndoing() || object.isErased()) return {};
    LogDebug("qnDatabaseReactor::CheckObjects");
    if (object.as<GcDbBlockReference>())
        return IsLevelBlockName(BlockUtil::GetBlockName(object)) ? object.objectId() : GcDbObjectId();
    const auto* attribute = object.as<GcDbAttribute>();
    const bool showsLevel = attribute && EqualsNoCase(attribute->tag(), kLevelTag) && IsLevelMark(object.ownerId());
    return showsLevel ? object.ownerId() : GcDbObjectId();
}

void qnDatabaseReactor::AddChangedMark(GcDbObjectId mark) {
    if (!mark.isNull() && listed_.insert(mark).second) changedMarks.push_back(mark);
}

void qnDatabaseReactor::ClearChangedMarks() {
    changedMarks.clear();
    listed_.clear();
    appended_.clear();
}

void qnDatabaseReactor::ModifyLevelsFromCashe() {
    LogDebug("qnDatabaseReactor::ModifyLevelsFromCashe");
    LevelTies ties;
    IdSet done;
    // By index: another module's reactor may change further marks meanwhile.
    for (size_t i = 0; i < changedMarks.size(); ++i) ChangeLevels(changedMarks[i], ties, done);
    ClearChangedMarks();
}

void qnDatabaseReactor::ChangeLevels(GcDbObjectId mark, LevelTies& ties, IdSet& done) {
    if (!done.insert(mark).second) return;  // ties may run in a circle
    LogInfo("qnDatabaseReactor::ChangeLevels");
    const LevelState state = GetLevelVisibility(mark);
    if (state == LevelState::kFree || state == LevelState::kUnlinked) {
        UpdateWorkingLevel(mark);
        return;
    }
    for (const GcDbObjectId dependent : ties.CollectDependentMarks(mark)) ChangeLevels(dependent, ties, done);
    if (const GcDbObjectId base = GetBaseMark(mark); !base.isNull()) UpdateLevelFromBase(base, mark, false);
}

}  // namespace options
