/*
 * Keeps the waiting actions in one queue for the whole program, added at the back and run from the
 * front through RunGuarded.
 */
#include "Platform/Qt/ActionQueue.h"

#include <deque>

#include "Platform/Windows/MessageLoop.h"

namespace view {
namespace {

struct QueuedAction {
    Action run;
    bool replaceable = false;
};

std::deque<QueuedAction> queue;

}  // namespace

void QueueAction(Action action) {
    queue.push_back({std::move(action)});
}

void QueueLatestAction(Action action) {
    // Only the last entry is looked at, so a click between two moves keeps both moves and their
    // order.
    if (!queue.empty() && queue.back().replaceable) queue.pop_back();
    queue.push_back({std::move(action), true});
}

bool HasQueuedActions() {
    return !queue.empty();
}

void RunNextAction() {
    if (queue.empty()) return;
    // Taken out before it runs, because the action may itself queue or drop actions.
    const Action action = std::move(queue.front().run);
    queue.pop_front();
    RunGuarded(action);
}

void DropQueuedActions() {
    queue.clear();
}

void RunWithItsActions(const std::function<void()>& cause) {
    std::deque<QueuedAction> others = std::exchange(queue, {});
    cause();
    // The waiting actions return to the queue, and `others` now holds those that `cause` queued.
    // Whatever these queue in turn goes behind the waiting ones.
    std::swap(queue, others);
    for (const QueuedAction& action : others) RunGuarded(action.run);
}

}  // namespace view
