// The one input loop. A prompt, a drag, a modal dialog, a menu and a message box all wait by calling RunUntil, one
// inside the other as deep as need be. The input comes from an InputSource: the toolkit or a script.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Windows/Messages.h"

struct PopupMenu;
struct Question;

// Stands for the user.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Delivers the next piece of input, waiting for it no longer than `timeout` if there is one. It is called again
    // from within itself when that input opens a dialog or a prompt. False: the input has ended for good.
    virtual bool DeliverNext(std::optional<std::chrono::milliseconds> timeout) = 0;
    // Ends the wait in DeliverNext because a message has been posted. May be called from any thread.
    virtual void Wake() {}
    // Brings the screen, if there is one, up to date without taking input.
    virtual void Refresh() {}

    // A question or a menu has opened. The source answers now or later, with AnswerQuestion or CloseMenu.
    virtual void OnQuestion(const Question&) {}
    virtual void OnPopupMenu(const PopupMenu&) {}
    // A stock control has received the key being delivered. True if the widget that shows the control will act on it;
    // otherwise the control does the basic editing itself.
    virtual bool PassKeyToWidget(CWnd& /*control*/, const MSG&) { return false; }
};

// Returns the previous source. Without one the input counts as ended.
InputSource* SetInputSource(InputSource* source);
InputSource* GetInputSource();

// Until `done` holds: delivers posted messages, then due timers, then idle work, and only when there is none of these
// the next input. Returns false if the input ends first; the caller then cancels what it was waiting for.
bool RunUntil(const std::function<bool()>& done);
// Delivers what is posted or due and does the idle work, but takes no input.
void RunPending();
// Shows the windows as they are now, in the middle of long work. Cheap to call often: it acts a few times a second.
void RefreshScreen();
// How many calls of RunUntil are running.
int GetLoopDepth();

// May be called from any thread.
void PostMessage(const MSG& message);
// Makes the timers due as if that much time had passed.
void AdvanceTimers(std::chrono::milliseconds time);

// Passes a message through the filters and the PreTranslateMessage of its window and that window's parents, then sends
// it. Returns false if it was swallowed on the way. Keys and mouse for a window the user cannot reach are dropped.
bool DeliverMessage(const MSG& message);
// Delivers a key to the focus: down, then `character` unless it is 0 or the key was swallowed, then up.
void DeliverKeyPress(UINT key, wchar_t character = 0);

// Keeps a filter, an idle handler or another thing that was added in place for as long as it lives.
class [[nodiscard]] LoopHook {
public:
    using Remover = void (*)(int id);

    LoopHook() = default;
    LoopHook(int id, Remover remover) : id_(id), remover_(remover) {}
    LoopHook(LoopHook&& other) noexcept : id_(std::exchange(other.id_, 0)), remover_(other.remover_) {}
    LoopHook& operator=(LoopHook other) noexcept {
        std::swap(id_, other.id_);
        std::swap(remover_, other.remover_);
        return *this;
    }
    ~LoopHook() {
        if (id_ && remover_) remover_(id_);
    }

private:
    int id_ = 0;
    Remover remover_ = nullptr;
};

// Sees every input and posted message first; true swallows it.
LoopHook AddMessageFilter(std::function<bool(const MSG&)> filter);
// Runs when nothing is queued; true means it did some work, so the loop looks around again before it takes input.
LoopHook AddIdleHandler(std::function<bool()> handler);

// Runs `action` and reports an exception that escapes from it instead of letting it through. The loop does this for
// all it delivers; an input source does it when it calls a control directly.
void RunGuarded(const std::function<void()>& action);
// Where those reports go; by default to the standard error stream.
void SetExceptionReporter(std::function<void(const std::string& what)> reporter);
