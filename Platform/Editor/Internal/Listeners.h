// The editor's lists of reactors and observers, and the guard that stops an exception where it came from.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Editor/EditorObserver.h"
#include "Platform/Editor/Reactors.h"

namespace editor {

// Runs the code; an exception is reported as an error in `where` and gives false.
bool TryRun(std::wstring_view where, const std::function<void()>& code);

// Listeners may be added and removed during a notification.
template <class Listener>
class ListenerList {
public:
    bool Has(const Listener* listener) const { return std::ranges::count(listeners_, listener) > 0; }

    void Add(Listener* listener) {
        if (listener && !Has(listener)) listeners_.push_back(listener);
    }

    void Remove(Listener* listener) { std::erase(listeners_, listener); }

    template <class Call>
    void ForEach(const Call& call) const {
        for (Listener* listener : std::vector(listeners_))
            if (Has(listener)) call(*listener);
    }

private:
    std::vector<Listener*> listeners_;
};

// These outlive every listener, the static ones of modules too.
ListenerList<EditorObserver>& Observers();
ListenerList<GcEditorReactor>& EditorReactors();
ListenerList<GcApDocManagerReactor>& DocumentReactors();

template <class Event, class... Arguments>
void NotifyObservers(Event event, Arguments&&... arguments) {
    Observers().ForEach([&](EditorObserver& observer) { (observer.*event)(arguments...); });
}

// False when a reactor threw.
template <class Reactor, class Event, class... Arguments>
bool NotifyReactors(const ListenerList<Reactor>& reactors, Event event, const Arguments&... arguments) {
    bool sound = true;
    reactors.ForEach([&](Reactor& reactor) { sound &= TryRun(L"реакторе", [&] { (reactor.*event)(arguments...); }); });
    return sound;
}

}  // namespace editor
