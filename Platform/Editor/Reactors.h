// Notifications of the editor and of the document manager. Reactors are called in the order in which they were added,
// may change the drawing, open dialogs and remove themselves, and are removed when they are destroyed. An exception
// that leaves a reactor is reported and goes no further.
#pragma once

#include <string>

class GcApDocument;
class GcDbDatabase;

class GcEditorReactor {
public:
    virtual ~GcEditorReactor();

    // With the upper-case global name, without an underscore; also for nested commands. What a reactor changes here
    // belongs to the command's undo step. A command is cancelled when the last answer it got was Esc, and has failed
    // when it threw.
    virtual void commandWillStart(const std::wstring& /*command*/) {}
    virtual void commandEnded(const std::wstring& /*command*/) {}
    virtual void commandCancelled(const std::wstring& /*command*/) {}
    virtual void commandFailed(const std::wstring& /*command*/) {}

    virtual void beginSave(GcDbDatabase* /*database*/, const std::wstring& /*fileName*/) {}
    virtual void saveComplete(GcDbDatabase* /*database*/, const std::wstring& /*fileName*/) {}
    virtual void endDwgOpen(GcDbDatabase* /*database*/, const std::wstring& /*fileName*/) {}  // it is current by now
    virtual void layoutSwitched(const std::wstring& /*layout*/) {}
};

class GcEditor {
public:
    // Adding a reactor twice adds it once.
    void addReactor(GcEditorReactor* reactor);
};

GcEditor& gcedEditor();

class GcApDocManagerReactor {
public:
    virtual ~GcApDocManagerReactor();

    virtual void documentCreated(GcApDocument* /*document*/) {}

    // A switch sends these four in this order; the new document is current from the second on.
    virtual void documentToBeDeactivated(GcApDocument* /*document*/) {}
    virtual void documentToBeActivated(GcApDocument* /*document*/) {}
    virtual void documentBecameCurrent(GcApDocument* /*document*/) {}  // also after it was saved under a new name
    virtual void documentActivated(GcApDocument* /*document*/) {}

    virtual void documentToBeDestroyed(GcApDocument* /*document*/) {}
    virtual void documentDestroyed(const std::wstring& /*fileName*/) {}  // it is no longer counted
};
