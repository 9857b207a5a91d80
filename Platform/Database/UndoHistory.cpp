#include "Platform/Database/UndoHistory.h"

#include <algorithm>

#include "Platform/Database/ObjectAccess.h"

// The other side of one change. Applying it exchanges it with the present, so the same record then serves for redo.
struct UndoHistory::Change {
    GcDbObjectId id{};
    bool erased = false;
    std::unique_ptr<GcDbObject> state{};         // null when the object was added, and only its flag changes
    std::unique_ptr<HeaderVariable> variable{};  // in place of all the above
};

UndoHistory::UndoHistory(GcDbDatabase& database) : database_(database) {}
UndoHistory::~UndoHistory() = default;

void UndoHistory::setRecording(bool on) {
    recording_ = on;
    if (on) return;
    done_.clear();
    dropUndone();
    current_.changes.clear();
    forgetRecorded();
    std::ranges::fill(groupStarts_, 0);
    joinLastStep_ = false;
    releaseDropped();
}

void UndoHistory::beginGroup(std::wstring_view name) {
    if (groupStarts_.empty()) {
        finishStep();
        joinLastStep_ = false;
        if (!name.empty()) lastName_ = name;
        current_.name = lastName_;
    }
    groupStarts_.push_back(current_.changes.size());
    forgetRecorded();
}

void UndoHistory::endGroup() {
    if (groupStarts_.empty()) return;
    groupStarts_.pop_back();
    if (!groupStarts_.empty()) return;
    joinLastStep_ = finishStep();
    releaseDropped();
}

void UndoHistory::rollBackGroup() {
    if (groupStarts_.empty() || undoing_) return;
    const auto first = current_.changes.begin() + static_cast<std::ptrdiff_t>(groupStarts_.back());
    std::vector<Change> changes(std::make_move_iterator(first), std::make_move_iterator(current_.changes.end()));
    current_.changes.erase(first, current_.changes.end());
    forgetRecorded();
    exchange(changes);
    dropAdditions(changes);
}

std::optional<std::wstring> UndoHistory::undo() {
    return replay(done_, undone_);
}

std::optional<std::wstring> UndoHistory::redo() {
    return replay(undone_, done_);
}

std::optional<std::wstring> UndoHistory::nextUndo() const {
    if (!current_.changes.empty()) return current_.name;
    return done_.empty() ? std::nullopt : std::optional(done_.back().name);
}

std::optional<std::wstring> UndoHistory::nextRedo() const {
    return undone_.empty() ? std::nullopt : std::optional(undone_.back().name);
}

void UndoHistory::recordAddition(GcDbObjectId id) {
    if (!recording_ || undoing_) return;
    recorded_.insert(id);
    record({.id = id, .erased = true});
}

void UndoHistory::recordState(const GcDbObject& object) {
    if (!recording_ || undoing_ || !recorded_.insert(object.objectId())) return;
    dropUndone();  // first, so that an object brought back by this very change stays
    if (!dropped_.empty()) revived_.insert(object.objectId());
    record({.id = object.objectId(), .erased = object.isErased(), .state = object.copyState()});
}

void UndoHistory::recordVariable(std::wstring_view name, const TypedValue& oldValue) {
    if (!recording_ || undoing_) return;
    record({.variable = std::make_unique<HeaderVariable>(std::wstring(name), oldValue)});
}

void UndoHistory::record(Change change) {
    dropUndone();
    const bool joins = groupStarts_.empty() && joinLastStep_ && !done_.empty();
    (joins ? done_.back() : current_).changes.push_back(std::move(change));
}

void UndoHistory::dropAdditions(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (!change.state && !change.variable) dropped_.push_back(change.id);
    }
}

void UndoHistory::dropUndone() {
    for (const Step& step : undone_) dropAdditions(step.changes);
    undone_.clear();
}

// Nothing reaches the objects any more but ids that were kept, which then find nothing.
void UndoHistory::releaseDropped() {
    std::vector<GcDbObjectId> dropped = std::exchange(dropped_, {});
    std::erase_if(dropped, [&](GcDbObjectId id) { return revived_.contains(id); });
    revived_.clear();
    if (!dropped.empty()) ObjectAccess::release(database_, dropped);
}

// The table of a large step goes, rather than be wiped again at every later one.
void UndoHistory::forgetRecorded() {
    recorded_.clear();
}

bool UndoHistory::finishStep() {
    const bool kept = !current_.changes.empty();
    if (kept) done_.push_back({current_.name, std::exchange(current_.changes, {})});
    forgetRecorded();
    std::ranges::fill(groupStarts_, 0);
    return kept;
}

std::optional<std::wstring> UndoHistory::replay(std::vector<Step>& from, std::vector<Step>& to) {
    if (undoing_) return std::nullopt;
    finishStep();
    joinLastStep_ = false;
    if (groupStarts_.empty()) {  // what comes next is no part of the command before
        lastName_.clear();
        current_.name.clear();
    }
    if (from.empty()) return std::nullopt;
    Step step = std::move(from.back());
    from.pop_back();
    exchange(step.changes);
    to.push_back(std::move(step));
    return to.back().name;
}

void UndoHistory::exchange(std::vector<Change>& changes) {
    undoing_ = true;
    std::ranges::reverse(changes);
    // Everything stays open until all is restored, so that no reactor sees half a step.
    std::vector<Opened<GcDbObject>> opened;
    for (Change& change : changes) {
        if (change.variable) {
            TypedValue present = database_.variable(change.variable->name);
            database_.setVariable(change.variable->name, std::exchange(change.variable->value, std::move(present)));
        } else {
            opened.push_back(Open(change.id, kForWrite, kEvenIfErasedOrLocked));
            ObjectAccess::exchange(*opened.back(), change.state, change.erased);
        }
    }
    opened.clear();
    undoing_ = false;
}
