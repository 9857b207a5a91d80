// The open drawings. The current document's database is the working database.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Editor/Document.h"

class GcApDocManagerReactor;

class GcApDocManager {
public:
    GcApDocument* curDocument() const { return current_; }  // null when no drawing is open
    std::vector<GcApDocument*> documents() const;           // in the order of opening
    int documentCount() const { return static_cast<int>(documents_.size()); }
    GcApDocument* document(const GcDbDatabase* database) const;  // null for a side database
    GcApDocument* findDocument(std::wstring_view path) const;
    bool isOpen(const GcApDocument* document) const;

    // Both activate the document. A drawing that is open already is only activated; one that cannot be read is
    // reported on the command line and gives null.
    GcApDocument* newDocument();
    GcApDocument* openDocument(std::wstring_view path);

    // While a prompt waits, it is cancelled first and the switch follows when its command has ended.
    void activateDocument(GcApDocument* document);

    // Closes when no command is active any more, cancelling a waiting prompt; asks about unsaved changes first.
    enum class Unsaved { kAsk, kDiscard };
    void closeDocument(GcApDocument* document, Unsaved unsaved = Unsaved::kAsk);

    // Offers to save a modified drawing; false when the user cancels or the saving fails.
    bool confirmClose(GcApDocument& document);

    // Queues text for the command line. It runs, with that document activated, once the caller has returned and no
    // command or modal dialog is active. A blank or line end is Enter; what follows a command's name answers its
    // prompts; LISP is allowed. Characters with code 3 at the start are Esc, and reach a prompt that is waiting.
    // A null document stands for whichever is current by then.
    void sendStringToExecute(GcApDocument* document, std::wstring_view text, bool echo = false);

    // Code that changes a drawing outside a command locks it; the changes under the outermost lock are one undo step.
    // Locks nest. Refused for a document that is not open. Prefer DocumentLock.
    // Outside a command, what is done under the lock is one undo step of that command's name (by default the name
    // of the step before: a command's window works for it after it has ended).
    bool lockDocument(GcApDocument* document, std::wstring_view commandName = {});
    void unlockDocument(GcApDocument* document);

    // Writes a ".sv$" copy of every modified drawing to SAVEFILEPATH, as the host does every SAVETIME minutes.
    void autoSave();

    // Adding a reactor twice adds it once.
    void addReactor(GcApDocManagerReactor* reactor);

    void discardAllDocuments();  // at once; for the host's shutdown

private:
    GcApDocument* adopt(std::unique_ptr<GcApDocument> document);
    void makeCurrent(GcApDocument* document);
    void destroy(GcApDocument* document);

    std::vector<std::unique_ptr<GcApDocument>> documents_;
    GcApDocument* current_ = nullptr;
    int unnamedCount_ = 0;
};

GcApDocManager& gcDocManager();

inline GcApDocument* curDoc() {
    return gcDocManager().curDocument();
}

//     DocumentLock lock;
//     if (!lock) return;
class DocumentLock {
public:
    explicit DocumentLock(GcApDocument* document = curDoc(), std::wstring_view commandName = {})
        : document_(document), locked_(gcDocManager().lockDocument(document, commandName)) {}
    ~DocumentLock() {
        if (locked_) gcDocManager().unlockDocument(document_);
    }
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    explicit operator bool() const { return locked_; }

private:
    GcApDocument* document_;
    bool locked_;
};
