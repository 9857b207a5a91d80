// Locks the current document around changes made outside a command. Only the outermost lock of a module really locks;
// the inner ones report its outcome.
//
//     QnAxDocLock lock;
//     if (!lock) return;
#pragma once

class QnAxDocLock {
public:
    QnAxDocLock();
    ~QnAxDocLock();
    QnAxDocLock(const QnAxDocLock&) = delete;
    QnAxDocLock& operator=(const QnAxDocLock&) = delete;

    explicit operator bool() const;
};
