// What the editor does when nothing else is going on: finishes business that had to wait, runs what the user typed at
// the command prompt, and then the text that was queued by code.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "Platform/Editor/Internal/Input.h"

class GcApDocument;

namespace editor {

class Dispatcher {
public:
    // No command is active, no prompt waits and no modal window is open.
    static bool IsIdle();

    // Does one piece of work if the editor is idle; false when there was none to do.
    bool Step();

    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    void QueueText(GcApDocument* document, std::wstring text, bool echo);
    void ForgetDocument(const GcApDocument* document);

    // The last one first, each once.
    const std::deque<std::wstring>& RecentCommands() const { return recentCommands_; }

private:
    struct QueuedText {
        GcApDocument* document;
        std::wstring text;
        bool echo;
    };

    void RunDeferred();
    void Execute(const Input& input);
    void ExecuteText(const Input& input);
    void TypeQueuedText();

    std::deque<std::function<void()>> deferred_;
    std::deque<QueuedText> queuedTexts_;
    void RememberCommand(const std::wstring& typed);

    std::deque<std::wstring> recentCommands_;
};

Dispatcher& TheDispatcher();

}  // namespace editor
