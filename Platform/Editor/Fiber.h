// A function with a stack of its own that can stop half-way and be resumed. It runs on the caller's thread, so it may
// use windows and everything else that its caller may.
#pragma once

#include <functional>
#include <memory>

class Fiber {
public:
    explicit Fiber(std::function<void()> body);

    // A fiber should have finished by now: the locals of a suspended one are never destroyed.
    ~Fiber();

    // Runs the body until it suspends or ends. An exception that leaves the body is thrown on from here.
    void Resume();

    // Returns from Resume. Called by the body, at any depth, also from within another fiber that it has resumed.
    void Suspend();

    bool IsRunning() const;  // between Resume and Suspend
    bool IsFinished() const;

private:
    struct State;

    static void Start();

    std::unique_ptr<State> state_;
};
