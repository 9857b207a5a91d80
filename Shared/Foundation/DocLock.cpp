#include "Shared/Foundation/DocLock.h"

#include "Platform/Editor/DocManager.h"

namespace {

int g_docLockDepth = 0;
GcApDocument* lockedDocument = nullptr;

}  // namespace

QnAxDocLock::QnAxDocLock(std::wstring_view commandName) {
    if (g_docLockDepth++ == 0 && gcDocManager().lockDocument(curDoc(), commandName)) lockedDocument = curDoc();
}

QnAxDocLock::~QnAxDocLock() {
    if (--g_docLockDepth == 0 && lockedDocument) gcDocManager().unlockDocument(std::exchange(lockedDocument, nullptr));
}

QnAxDocLock::operator bool() const {
    return lockedDocument != nullptr;
}

ErrorStatus QnAxDocLock::GetStatus() const {
    return g_docLockDepth > 1 || lockedDocument ? eOk : eNoDatabase;
}
