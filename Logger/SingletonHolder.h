// Holds the one object of a class. The members are defined, and instantiated for Logger, inside the library, so that
// every module of the process reaches the same object.
#pragma once

#include <atomic>

#include "Logger/Mutex.h"

template <class T>
struct DefaultCreationPolicy {
    static T* create() { return new T; }
    static void destroy(T* object) { delete object; }
};

template <class T, class CreationPolicy = DefaultCreationPolicy<T>>
class __attribute__((visibility("default"))) SingletonHolder : utils::NonCopyable {
public:
    // Creates the object at the first call; it is destroyed when the library is unloaded.
    static T& instance();
    static bool isInstanceExist();
    static utils::Mutex& getInstanceMutex();
    static void destroy();

protected:
    SingletonHolder() = default;
    ~SingletonHolder() = default;

private:
    // Runs the object's destructor through the creation policy; nothing for null.
    static void destroyInstance(T* object);
    // Puts the function on the run time's exit list.
    static void scheduleForDestruction(void (*function)());

    static std::atomic<T*> theInstance;
    static utils::Mutex theInstanceMutex;
};
