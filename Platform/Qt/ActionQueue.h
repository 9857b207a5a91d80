// What the user has done in Qt, waiting to be told to the windows. Qt's event handlers only queue an action and the
// input loop runs it afterwards, so no handler of a window ever runs inside Qt: it may open dialogs, wait for a pick
// or destroy the very widget the event came from.
#pragma once

#include <functional>

namespace view {

using Action = std::function<void()>;

void QueueAction(Action action);
// Replaces the last action if that was queued in this way too: of a run of mouse moves only the latest matters.
void QueueLatestAction(Action action);
bool HasQueuedActions();
void RunNextAction();
void DropQueuedActions();

// Runs `cause`, and then at once the actions it has queued, ahead of those that were waiting.
void RunWithItsActions(const std::function<void()>& cause);

}  // namespace view
