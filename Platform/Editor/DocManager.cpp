/*
 * Owns the open drawings and decides which one is current. New and opened drawings both enter
 * through adopt, which stores, announces and then activates them. A switch ends in makeCurrent and
 * a close in destroy, and either may be put off through the dispatcher until the running command
 * has ended. Put-off work holds a plain pointer, so it checks isOpen again before using it.
 * Reactors hear of each step in a fixed order, and locks tie a document's changes to its undo
 * groups.
 */
#include "Platform/Editor/DocManager.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/UndoHistory.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/Internal/Asking.h"
#include "Platform/Editor/Internal/Dispatcher.h"
#include "Platform/Editor/Internal/DocumentState.h"
#include "Platform/Editor/Internal/Listeners.h"
#include "Platform/Editor/Internal/LoadedModules.h"
#include "Platform/Editor/Internal/Output.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"

using namespace editor;

namespace {

// For events that carry a document; documentDestroyed carries a file name instead, as the document
// is gone by then.
void Announce(void (GcApDocManagerReactor::*event)(GcApDocument*), GcApDocument* document) {
    NotifyReactors(DocumentReactors(), event, document);
}

template <class Condition>
GcApDocument* FindIn(const std::vector<std::unique_ptr<GcApDocument>>& documents, const Condition& condition) {
    const auto found = std::ranges::find_if(documents, [&](const auto& document) { return condition(*document); });
    return found == documents.end() ? nullptr : found->get();
}

}  // namespace

std::vector<GcApDocument*> GcApDocManager::documents() const {
    std::vector<GcApDocument*> all;
    for (const auto& document : documents_) all.push_back(document.get());
    return all;
}

GcApDocument* GcApDocManager::document(const GcDbDatabase* database) const {
    return FindIn(documents_, [&](const GcApDocument& open) { return open.database() == database; });
}

GcApDocument* GcApDocManager::findDocument(std::wstring_view path) const {
    return FindIn(documents_,
                  [&](const GcApDocument& open) { return open.isNamed() && os::SamePath(open.fileName(), path); });
}

bool GcApDocManager::isOpen(const GcApDocument* document) const {
    // Only addresses are compared and nothing is read through the pointer, so deferred calls can
    // ask about a document destroyed meanwhile.
    return FindIn(documents_, [&](const GcApDocument& open) { return &open == document; }) != nullptr;
}

GcApDocument* GcApDocManager::newDocument() {
    // Closing a drawing does not give its number back: after Чертеж1 is closed the next is
    // Чертеж2, until discardAllDocuments restarts the count.
    const std::wstring name = Format(L"Чертеж%d.dwg", ++unnamedCount_);
    return adopt(std::make_unique<GcApDocument>(std::make_unique<GcDbDatabase>(), name, false));
}

GcApDocument* GcApDocManager::openDocument(std::wstring_view path) {
    // Completed before the search, so that "plan" finds an open "plan.dwg".
    const std::wstring fullPath = FullDrawingPath(path);
    if (GcApDocument* open = findDocument(fullPath)) {
        activateDocument(open);
        return open;
    }
    // Taken before the reading, so that a write that comes in between is not taken for what was read.
    const std::optional<os::FileStamp> stamp = os::StampOf(fullPath);
    LoadedDrawing drawing = ReadDrawing(fullPath);
    if (!drawing.database) {
        gcedReportFailure(Format(L"Чертеж %s не открыт. %s", os::ShownPath(fullPath), drawing.error));
        return nullptr;
    }
    for (const std::wstring& warning : drawing.warnings) PrintLine(warning);

    auto opened = std::make_unique<GcApDocument>(std::move(drawing.database), fullPath, true);
    // Any warning makes saveAs ask before it replaces this file, and then insist on a backup. The
    // state is filled in before adopt, whose reactors already see the document.
    if (!drawing.warnings.empty()) opened->state().damagedOriginal = fullPath;
    // Chooses the wording of that question: a binary file with exactly one warning is asked about
    // its format, one with two about records skipped or repaired.
    opened->state().originalOnlyBinary = drawing.binary && drawing.warnings.size() == 1;
    opened->state().fileStamp = stamp;
    GcApDocument* document = adopt(std::move(opened));
    NotifyReactors(EditorReactors(), &GcEditorReactor::endDwgOpen, document->database(), fullPath);
    return document;
}

GcApDocument* GcApDocManager::adopt(std::unique_ptr<GcApDocument> document) {
    // The pointer outlives any growth of the vector, which moves the owners and not the documents.
    GcApDocument* added = documents_.emplace_back(std::move(document)).get();
    Announce(&GcApDocManagerReactor::documentCreated, added);
    activateDocument(added);
    return added;
}

void GcApDocManager::activateDocument(GcApDocument* document) {
    if (document == current_ || !isOpen(document)) return;
    if (CancelWaitingPrompt()) {
        // Comes back through the whole function, so a document closed in the meantime is dropped
        // by the check above.
        TheDispatcher().Defer([this, document] { activateDocument(document); });
    } else {
        makeCurrent(document);
    }
}

void GcApDocManager::makeCurrent(GcApDocument* document) {
    // Sent while the old document is still current; the activation events below come after both
    // current_ and the working database have changed.
    if (current_) Announce(&GcApDocManagerReactor::documentToBeDeactivated, current_);
    current_ = document;
    gcdbSetWorkingDatabase(document ? document->database() : nullptr);
    gcedRedraw();
    if (!document) return;

    Announce(&GcApDocManagerReactor::documentToBeActivated, document);
    Announce(&GcApDocManagerReactor::documentBecameCurrent, document);
    AnnounceDrawingToModules();
    Announce(&GcApDocManagerReactor::documentActivated, document);
}

void GcApDocManager::closeDocument(GcApDocument* document, Unsaved unsaved) {
    CancelWaitingPrompt();
    // Deferred even when no prompt waited, so the caller returns before its document goes. isOpen
    // comes first because two closes of one document may be queued.
    TheDispatcher().Defer([this, document, unsaved] {
        if (isOpen(document) && (unsaved == Unsaved::kDiscard || confirmClose(*document))) destroy(document);
    });
}

bool GcApDocManager::confirmClose(GcApDocument& document) {
    if (!document.isModified()) return true;
    const int answer =
        MessageBox(Format(L"Сохранить изменения в %s?", document.shownTitle()), MB_YESNOCANCEL | MB_ICONWARNING);
    // No closes without saving; Cancel keeps the drawing open.
    if (answer != IDYES) return answer == IDNO;
    if (document.isNamed()) return document.saveAs(document.fileName());

    const auto path = AskSaveFileName({L"Сохранение чертежа", L"Чертежи|*.dwg", document.fileName(), L"dwg"});
    return path && document.saveAs(*path);
}

void GcApDocManager::destroy(GcApDocument* document) {
    Announce(&GcApDocManagerReactor::documentToBeDestroyed, document);
    const auto place = std::ranges::find(documents_, document, &std::unique_ptr<GcApDocument>::get);
    // Out of the list but still alive, so it cannot be chosen as the next current drawing while
    // its pointer is still compared below.
    std::unique_ptr<GcApDocument> closed = std::move(*place);
    documents_.erase(place);
    TheDispatcher().ForgetDocument(document);

    // Reactors have heard the last of it, so it is not announced as deactivated.
    if (current_ == document) {
        current_ = nullptr;
        // The latest opened of the rest: with A, B and C open, closing a current B activates C.
        makeCurrent(documents_.empty() ? nullptr : documents_.back().get());
    }
    const std::wstring fileName = closed->fileName();
    closed.reset();
    NotifyReactors(DocumentReactors(), &GcApDocManagerReactor::documentDestroyed, fileName);
}

void GcApDocManager::discardAllDocuments() {
    // Walks a copy, since destroy erases from documents_. The current drawing goes last, so that
    // no other is activated on the way.
    for (GcApDocument* document : documents())
        if (document != current_) destroy(document);
    if (current_) destroy(current_);
    unnamedCount_ = 0;
}

void GcApDocManager::sendStringToExecute(GcApDocument* document, std::wstring_view text, bool echo) {
    if (document && !isOpen(document)) return;
    // A program that ends a prompt without echo, as a modeless editor does when it closes, cancels nothing that the
    // user did: the command line does not say so.
    if (text.starts_with(kCancelInput)) CancelWaitingPrompt(echo);
    std::wstring typed = TrimLeft(text, kCancelInput);
    if (!typed.empty()) TheDispatcher().QueueText(document, std::move(typed), echo);
}

bool GcApDocManager::lockDocument(GcApDocument* document, std::wstring_view commandName) {
    if (!isOpen(document)) return false;
    // Only the outermost lock opens the undo group, and the name of a nested one is not used. Two
    // nested locks count 1, 2, 1, 0, and the group ends at 0.
    if (document->state().locks++ == 0) document->database()->undoHistory().beginGroup(commandName);
    return true;
}

void GcApDocManager::unlockDocument(GcApDocument* document) {
    if (!isOpen(document) || document->state().locks == 0) return;
    if (--document->state().locks == 0) document->database()->undoHistory().endGroup();
}

void GcApDocManager::autoSave() {
    int number = 0;
    for (GcApDocument* document : documents()) {
        // The number keeps apart drawings of one name from different folders.
        const std::wstring name = Format(L"%s_%d.sv$", os::FileStem(document->fileName()), ++number);
        const std::wstring path = os::JoinPath(gcedGetVarString(L"SAVEFILEPATH"), name);
        // A copy leaves the drawing modified, so the next autosave writes it again.
        if (document->isModified() && document->saveCopy(path))
            PrintLine(L"Автоматическое сохранение в " + os::ShownPath(path));
    }
}

void GcApDocManager::addReactor(GcApDocManagerReactor* reactor) {
    DocumentReactors().Add(reactor);
}

GcApDocManager& gcDocManager() {
    static GcApDocManager manager;
    return manager;
}
