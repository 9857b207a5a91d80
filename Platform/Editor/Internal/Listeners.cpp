/*
 * Keeps the process-wide listener lists and the guard that turns an exception into a reported
 * failure. Observers join in their constructor and leave in their destructor. Reactors also leave
 * in their destructor, but they join through a separate call such as addReactor.
 */
#include "Platform/Editor/Internal/Listeners.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Os/Format.h"

namespace editor {

bool TryRun(std::wstring_view where, const std::function<void()>& code) {
    // Stays as it is when the thrown object does not derive from std::exception.
    std::string reason = "неизвестное исключение";
    try {
        code();
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    gcedReportFailure(Format(L"Внутренняя ошибка в %s: %s", where, reason));
    return false;
}

ListenerList<EditorObserver>& Observers() {
    // Never deleted, so that a listener with static storage can still remove itself while the
    // program exits.
    static auto& list = *new ListenerList<EditorObserver>;
    return list;
}

ListenerList<GcEditorReactor>& EditorReactors() {
    static auto& list = *new ListenerList<GcEditorReactor>;
    return list;
}

ListenerList<GcApDocManagerReactor>& DocumentReactors() {
    static auto& list = *new ListenerList<GcApDocManagerReactor>;
    return list;
}

}  // namespace editor

using namespace editor;

EditorObserver::EditorObserver() {
    Observers().Add(this);
}

EditorObserver::~EditorObserver() {
    Observers().Remove(this);
}

GcEditorReactor::~GcEditorReactor() {
    EditorReactors().Remove(this);
}

GcApDocManagerReactor::~GcApDocManagerReactor() {
    DocumentReactors().Remove(this);
}

void GcEditor::addReactor(GcEditorReactor* reactor) {
    EditorReactors().Add(reactor);
}

GcEditor& gcedEditor() {
    static GcEditor editor;
    return editor;
}
