// Undo and redo of one database. An object is copied before its first change in a step, and undoing puts the copy
// back through the usual notifications. Recording is off until it is switched on, so side databases pay nothing.
// Undoing the adding of an object erases it; once that can no longer be redone, the object is destroyed at the end
// of the command, so that work taken back costs nothing later.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Database/Object.h"
#include "Platform/Database/ObjectIdSet.h"

class UndoHistory {
public:
    explicit UndoHistory(GcDbDatabase& database);
    ~UndoHistory();

    // Switching off forgets all steps.
    void setRecording(bool on);

    // Groups nest, and the outermost one is a step; a step that changed nothing is not kept. An outermost group
    // without a name takes that of the group before it: work that a command's window does later is the command's.
    // Changes made outside any group join the step that has just ended (a window that stores its state as it
    // closes); after a group that changed nothing they gather into a step of that group's name.
    void beginGroup(std::wstring_view name);
    void endGroup();
    // Takes back what was done since the innermost open group began. The group stays open.
    void rollBackGroup();

    // The name of the step that was taken back or repeated; none when there was no step. Inside a group (the undo
    // command is one), what the group has changed so far counts as a step.
    std::optional<std::wstring> undo();
    std::optional<std::wstring> redo();
    // The names of the steps that they would take; none when there is no step.
    std::optional<std::wstring> nextUndo() const;
    std::optional<std::wstring> nextRedo() const;
    bool isUndoing() const { return undoing_; }

private:
    friend class GcDbDatabase;
    friend class ObjectAccess;

    struct Change;
    struct Step {
        std::wstring name;
        std::vector<Change> changes;
    };

    void recordAddition(GcDbObjectId id);
    void recordState(const GcDbObject& object);
    void recordVariable(std::wstring_view name, const TypedValue& oldValue);
    void record(Change change);
    // The objects that the changes added are to go at the end of the command.
    void dropAdditions(const std::vector<Change>& changes);
    void dropUndone();
    void releaseDropped();
    void forgetRecorded();
    bool finishStep();  // whether the step was kept
    std::optional<std::wstring> replay(std::vector<Step>& from, std::vector<Step>& to);
    void exchange(std::vector<Change>& changes);

    GcDbDatabase& database_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
    Step current_;
    std::vector<std::size_t> groupStarts_;
    std::wstring lastName_;      // of the outermost group begun last
    bool joinLastStep_ = false;  // changes outside any group belong to the step that has just ended
    ObjectIdSet recorded_;
    std::vector<GcDbObjectId> dropped_;
    ObjectIdSet revived_;  // of the dropped objects, those that have since been changed, and so stay
    bool recording_ = false;
    bool undoing_ = false;
};
