// The logger's recursive lock.
#pragma once

#include <mutex>

namespace utils {

class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

class Mutex : NonCopyable {
public:
    using ScopedLock = std::lock_guard<Mutex>;

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

private:
    // Being recursive, it lets the thread that holds it lock it again, and each lock() needs its
    // own unlock() before another thread can enter.
    std::recursive_mutex mutex_;
};

}  // namespace utils
