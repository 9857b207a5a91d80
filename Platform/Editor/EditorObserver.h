// How a user interface follows the editor. An observer is told what changed and reads the new state when it next
// paints; it must not change the drawing or run the input loop from a notification. It watches from its construction
// to its destruction. Documents are followed with a GcApDocManagerReactor, layouts with a GcEditorReactor.
#pragma once

#include <string_view>

#include "Platform/Database/ObjectId.h"

class GcApDocument;

class EditorObserver {
public:
    EditorObserver();
    virtual ~EditorObserver();
    EditorObserver(const EditorObserver&) = delete;
    EditorObserver& operator=(const EditorObserver&) = delete;

    // Text for the command line's history: messages, and each prompt with the answer that it got.
    virtual void OnTextPrinted(std::wstring_view /*text*/) {}

    // An unknown command, an unreadable drawing, an exception. The message has been printed.
    virtual void OnFailure(std::wstring_view /*message*/) {}

    // CurrentPrompt() and CurrentlyExpectedInput(), in UserInput.h.
    virtual void OnPromptChanged() {}

    // CurrentOverlay(), in Overlay.h.
    virtual void OnOverlayChanged() {}

    // gcedSSGetFirst() and its grips, or the database's highlightedIds().
    virtual void OnSelectionChanged() {}

    virtual void OnViewChanged(GcApDocument& /*document*/) {}

    // An entity of a layout was added, changed or erased; for an attribute or a vertex, its owner is named.
    virtual void OnEntityChanged(GcApDocument& /*document*/, GcDbObjectId /*entity*/) {}

    // Anything may look different now: a layer, a style or a block in use has changed, or a regeneration was asked for.
    virtual void OnDrawingChanged(GcApDocument& /*document*/) {}

    // LoadedMenuGroups(), in Environment.h; the panes of gcedGetApplicationStatusBar(), in StatusBar.h.
    virtual void OnMenuGroupsChanged() {}
    virtual void OnStatusBarChanged() {}
};
