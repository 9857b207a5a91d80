/*
 * Notes what changes while a command runs and acts on it when the command ends. The database
 * reactor queues modified title blocks and hands other changes to the flag tracker. The editor
 * reactor reads both through its reference, so the database reactor must outlive it.
 */
#include "Mopc/Core/Reactors.h"

#include "Mopc/Stamps/StampCommands.h"
#include "Mopc/Stamps/StampReader.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"

namespace mopc {
namespace {

bool IsSaveCommand(std::wstring_view command) {
    // QSAVE matches, SAVEAS does not: its last four letters are VEAS. Such a save gets its rescue
    // copy in saveComplete, the others in commandEnded.
    return EqualsNoCase(Right(command, 4), L"SAVE");
}

}  // namespace

void qnDatabaseReactor::documentToBeDestroyed(GcApDocument* document) {
    document->database()->removeReactor(this);
    // Ids of a closing drawing must not stay queued, or RefreshStamps would use them after their
    // database is gone.
    std::erase_if(stamps_, [document](GcDbObjectId id) { return id.database() == document->database(); });
    flags.ClearData();
}

void qnDatabaseReactor::objectOpenedForModify(GcDbDatabase&, const GcDbObject& object) {
    flags.objectOpenedForModify(object, kTypeLeaderFlag);
}

void qnDatabaseReactor::objectModified(GcDbDatabase&, const GcDbObject& object) {
    if (!CheckStampModified(object)) flags.objectModified(object, kTypeLeaderFlag);
}

bool qnDatabaseReactor::CheckStampModified(const GcDbObject& object) {
    // A change made by undo is not queued, so it does not lead to a new edit of the title block.
    if (object.isUndoing() || !object.as<GcDbBlockReference>() || !IsMyBlockStamp(object.objectId())) return false;
    stamps_.insert(object.objectId());
    return true;
}

void qnDatabaseReactor::RefreshStamps() {
    // The loop runs over a detached set, because a refresh that modifies the title block brings
    // its id back into stamps_ through objectModified. The clear below drops such ids, so they are
    // not refreshed again after the next command.
    for (const GcDbObjectId stamp : std::exchange(stamps_, {})) RefreshFormatAttribute(stamp);
    stamps_.clear();
}

qnEditorReactor::qnEditorReactor(qnDatabaseReactor& changes) : changes_(changes) {
    gcedEditor().addReactor(this);
}

// What other commands have moved is no grip edit.
void qnEditorReactor::commandWillStart(const std::wstring&) {
    changes_.flags.ClearData();
}

void qnEditorReactor::commandEnded(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandEnded", command);
    if (!curDoc()) return;
    if (IsSaveCommand(command)) return rescue_.Copy(curDoc()->fileName(), curDoc()->database());
    // A rebuilt flag ends the work here; queued title blocks then wait for the next command that
    // refreshes them.
    if (CDrawEntity::IsGripEditCommand(command) && changes_.flags.CheckIfMyEntityModified()) return;
    changes_.RefreshStamps();
    RebuildFieldFlags(command);
}

void qnEditorReactor::commandCancelled(const std::wstring& command) {
    LogDebug("qnEditorReactor::commandCancelled", command);
    changes_.RefreshStamps();
}

void qnEditorReactor::saveComplete(GcDbDatabase* database, const std::wstring& fileName) {
    std::wstring command;
    CDrawEntity::GetSysVarString(L"CMDNAMES", command);
    if (!IsSaveCommand(command)) rescue_.Copy(fileName, database);
}

}  // namespace mopc
