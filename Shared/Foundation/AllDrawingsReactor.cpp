/*
 * Adds one reactor to the database of each open drawing, and through the document manager's
 * creation notice to those of drawings created while it lives; the destructor takes it off the
 * databases of drawings still open.
 */
#include "Shared/Foundation/AllDrawingsReactor.h"

#include "Platform/Database/Database.h"
#include "Platform/Editor/DocManager.h"

AllDrawingsReactor::AllDrawingsReactor() : AllDrawingsReactor(kLater) {
    WatchOpenDrawings();
}

AllDrawingsReactor::AllDrawingsReactor(OpenDrawings) {
    gcDocManager().addReactor(this);
}

AllDrawingsReactor::~AllDrawingsReactor() {
    for (GcApDocument* document : gcDocManager().documents()) document->database()->removeReactor(this);
}

void AllDrawingsReactor::documentCreated(GcApDocument* document) {
    document->database()->addReactor(this);
}

void AllDrawingsReactor::WatchOpenDrawings() {
    for (GcApDocument* document : gcDocManager().documents()) document->database()->addReactor(this);
}
