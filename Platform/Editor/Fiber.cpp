#include "Platform/Editor/Fiber.h"

#include <cxxabi.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <cstring>
#include <exception>
#include <new>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Only the pages that are touched take memory.
constexpr size_t kStackSize = 32 << 20;
constexpr size_t kGuardSize = 64 << 10;

// The C++ runtime's record of the exceptions in flight, as the Itanium ABI lays it out. There is one per thread, so
// each side of a switch must keep its own, or a switch inside a catch block would mix up the two chains.
struct ExceptionsInFlight {
    void* caught = nullptr;
    unsigned uncaught = 0;
};

// A point at which execution has stopped. The address sanitizer has to be told the stack it lies on.
struct Context {
    ucontext_t registers{};
    ExceptionsInFlight exceptions;
    const void* stackBottom = nullptr;
    size_t stackSize = 0;
};

void AnnounceSwitch([[maybe_unused]] void** fakeStack, [[maybe_unused]] const Context& to) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(fakeStack, to.stackBottom, to.stackSize);
#endif
}

void CompleteSwitch([[maybe_unused]] void* fakeStack, [[maybe_unused]] Context& cameFrom) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(fakeStack, &cameFrom.stackBottom, &cameFrom.stackSize);
#endif
}

enum class Return { kLater, kNever };

void Switch(Context& from, Context& to, Return comeBack) {
    void* inFlight = abi::__cxa_get_globals();
    std::memcpy(static_cast<void*>(&from.exceptions), inFlight, sizeof(ExceptionsInFlight));
    std::memcpy(inFlight, &to.exceptions, sizeof(ExceptionsInFlight));

    void* fakeStack = nullptr;
    AnnounceSwitch(comeBack == Return::kLater ? &fakeStack : nullptr, to);
    swapcontext(&from.registers, &to.registers);
    CompleteSwitch(fakeStack, to);
}

// makecontext cannot pass a pointer to the function that it starts.
Fiber* g_startingFiber = nullptr;

}  // namespace

struct Fiber::State {
    std::function<void()> body;
    void* stack = nullptr;
    Context inside;
    Context outside;
    std::exception_ptr escaped;
    bool running = false;
    bool finished = false;
};

Fiber::Fiber(std::function<void()> body) : state_(std::make_unique<State>()) {
    void* stack = mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (stack == MAP_FAILED) throw std::bad_alloc();
    mprotect(stack, kGuardSize, PROT_NONE);
    state_->body = std::move(body);
    state_->stack = stack;

    Context& inside = state_->inside;
    inside.stackBottom = stack;
    inside.stackSize = kStackSize;
    getcontext(&inside.registers);
    inside.registers.uc_stack.ss_sp = stack;
    inside.registers.uc_stack.ss_size = kStackSize;
    makecontext(&inside.registers, &Fiber::Start, 0);
    // The sanitizer would otherwise wipe what it knows of the whole stack at every switch.
    inside.registers.uc_stack = {};
}

Fiber::~Fiber() {
#ifdef __SANITIZE_ADDRESS__
    __asan_unpoison_memory_region(state_->stack, kStackSize);
#endif
    munmap(state_->stack, kStackSize);
}

void Fiber::Resume() {
    if (state_->finished || state_->running) return;
    g_startingFiber = this;
    state_->running = true;
    Switch(state_->outside, state_->inside, Return::kLater);
    state_->running = false;
    if (state_->escaped) std::rethrow_exception(std::exchange(state_->escaped, nullptr));
}

void Fiber::Suspend() {
    Switch(state_->inside, state_->outside, Return::kLater);
}

bool Fiber::IsRunning() const {
    return state_->running;
}

bool Fiber::IsFinished() const {
    return state_->finished;
}

void Fiber::Start() {
    State& state = *g_startingFiber->state_;
    CompleteSwitch(nullptr, state.outside);
    try {
        state.body();
    } catch (...) {
        state.escaped = std::current_exception();
    }
    state.finished = true;
    Switch(state.inside, state.outside, Return::kNever);
}
