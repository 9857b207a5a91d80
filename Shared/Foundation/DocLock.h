// Locks the current document around changes made outside a command. Only the outermost lock of a module really locks;
// the inner ones report its outcome.
//
//     QnAxDocLock lock;
//     if (!lock) return;
#pragma once

#include <string_view>

#include "Platform/Database/ErrorStatus.h"

class QnAxDocLock {
public:
    // The name of the undo step, when this is outside a command; by default that of the step before.
    explicit QnAxDocLock(std::wstring_view commandName = {});
    ~QnAxDocLock();
    QnAxDocLock(const QnAxDocLock&) = delete;
    QnAxDocLock& operator=(const QnAxDocLock&) = delete;

    explicit operator bool() const;
    // Whether the outermost lock took; eOk while more than one lock lives.
    ErrorStatus GetStatus() const;
};
