#include "Platform/Windows/MessageLoop.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

#include "Platform/Os/Text.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowRecord.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr int kShortestTimer = 10;

struct Timer {
    HWND window;
    int id = 0;
    milliseconds interval{};
    Clock::time_point due;
};

struct Loop {
    std::atomic<InputSource*> source = nullptr;
    int depth = 0;
    std::mutex postedMutex;
    std::deque<MSG> posted;
    std::vector<Timer> timers;
    int lastHookId = 0;
    std::map<int, std::function<bool(const MSG&)>> filters;
    std::map<int, std::function<bool()>> idleHandlers;
    std::function<void(const std::string&)> reportException;
};

Loop& TheLoop() {
    // Never destroyed: static hooks of the modules may outlive any other static.
    static Loop& loop = *new Loop;
    return loop;
}

// Calls the hooks in the order they were added until one answers true. A hook may add and remove hooks.
template <class Hooks, class... Arguments>
bool AnyHook(const Hooks& hooks, const Arguments&... arguments) {
    for (auto next = hooks.begin(); next != hooks.end();) {
        const auto [id, hook] = *next;
        bool answer = false;
        RunGuarded([&, &call = hook] { answer = call(arguments...); });
        if (answer) return true;
        next = hooks.upper_bound(id);
    }
    return false;
}

bool IsKeyMessage(UINT message) {
    return message >= WM_KEYDOWN && message <= WM_SYSKEYDOWN;
}

bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) || message == WM_NCLBUTTONDBLCLK;
}

bool PreTranslate(const MSG& message) {
    for (HWND handle = message.hwnd; handle;) {
        if (handle.Get()->PreTranslateMessage(message)) return true;
        const CWnd* parent = handle ? handle.Get()->GetParent() : nullptr;
        handle = parent ? parent->GetSafeHwnd() : HWND();
    }
    return false;
}

bool FilterAndSend(const MSG& message) {
    if (!message.hwnd || AnyHook(TheLoop().filters, message)) return false;
    bool sent = false;
    RunGuarded([&] {
        if (PreTranslate(message)) return;
        sent = true;
        SendTo(message.hwnd, message.message, message.wParam, message.lParam);
    });
    return sent;
}

bool DeliverPosted() {
    Loop& loop = TheLoop();
    std::unique_lock lock(loop.postedMutex);
    if (loop.posted.empty()) return false;
    const MSG message = loop.posted.front();
    loop.posted.pop_front();
    lock.unlock();
    FilterAndSend(message);
    return true;
}

void FireDueTimers() {
    std::vector<Timer>& timers = TheLoop().timers;
    std::erase_if(timers, [](const Timer& timer) { return !timer.window; });
    const Clock::time_point now = Clock::now();
    const auto nextDue = [&] {
        return std::find_if(timers.begin(), timers.end(), [now](const Timer& timer) { return timer.due <= now; });
    };
    for (auto timer = nextDue(); timer != timers.end(); timer = nextDue()) {
        timer->due = now + timer->interval;
        FilterAndSend({timer->window, WM_TIMER, static_cast<WPARAM>(timer->id), 0});
    }
}

std::optional<milliseconds> TimeToNextTimer() {
    const std::vector<Timer>& timers = TheLoop().timers;
    if (timers.empty()) return std::nullopt;
    const Clock::time_point due = std::ranges::min(timers, {}, &Timer::due).due;
    return std::max(milliseconds(0), std::chrono::ceil<milliseconds>(due - Clock::now()));
}

// Works until `done` holds or nothing is left. Timers get one turn only, so that they cannot keep the input waiting.
void DoPendingWork(const std::function<bool()>& done) {
    bool timersHadTurn = false;
    while (!done()) {
        if (DeliverPosted()) continue;
        if (!std::exchange(timersHadTurn, true)) {
            FireDueTimers();
        } else if (!AnyHook(TheLoop().idleHandlers)) {
            return;
        }
    }
}

struct DepthScope {
    DepthScope() { ++TheLoop().depth; }
    ~DepthScope() { --TheLoop().depth; }
};

}  // namespace

UINT RegisterWindowMessage(std::wstring_view name) {
    static std::map<std::wstring, UINT, LessNoCase> numbers;
    return numbers.emplace(name, kFirstRegisteredMessage + static_cast<UINT>(numbers.size())).first->second;
}

InputSource* SetInputSource(InputSource* source) {
    return TheLoop().source.exchange(source);
}

InputSource* GetInputSource() {
    return TheLoop().source;
}

bool RunUntil(const std::function<bool()>& done) {
    const DepthScope depth;
    for (DoPendingWork(done); !done(); DoPendingWork(done)) {
        InputSource* source = GetInputSource();
        if (!source || !source->DeliverNext(TimeToNextTimer())) return done();
    }
    return true;
}

void RunPending() {
    DoPendingWork([] { return false; });
}

void RefreshScreen() {
    constexpr std::chrono::milliseconds kInterval{50};
    static std::chrono::steady_clock::time_point last;
    InputSource* source = GetInputSource();
    if (!source || std::chrono::steady_clock::now() - last < kInterval) return;
    source->Refresh();
    last = std::chrono::steady_clock::now();
}

int GetLoopDepth() {
    return TheLoop().depth;
}

void PostMessage(const MSG& message) {
    {
        const std::lock_guard lock(TheLoop().postedMutex);
        TheLoop().posted.push_back(message);
    }
    if (InputSource* source = GetInputSource()) source->Wake();
}

void StartTimer(HWND window, int id, int interval) {
    StopTimer(window, id);
    const milliseconds period(std::max(interval, kShortestTimer));
    TheLoop().timers.push_back({window, id, period, Clock::now() + period});
}

void StopTimer(HWND window, int id) {
    std::erase_if(TheLoop().timers, [&](const Timer& timer) { return timer.window == window && timer.id == id; });
}

void AdvanceTimers(milliseconds time) {
    for (Timer& timer : TheLoop().timers) timer.due -= time;
}

void ClearMessagesAndTimers() {
    const std::lock_guard lock(TheLoop().postedMutex);
    TheLoop().posted.clear();
    TheLoop().timers.clear();
}

bool DeliverMessage(const MSG& message) {
    const CWnd* window = message.hwnd.Get();
    const bool isInput = IsKeyMessage(message.message) || IsMouseMessage(message.message);
    if (!window || (isInput && !AcceptsInput(*window))) return false;
    return FilterAndSend(message);
}

void DeliverKeyPress(UINT key, wchar_t character) {
    const HWND focus = Desktop().focus;
    const bool sent = DeliverMessage({focus, IsKeyDown(VK_MENU) ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0});
    if (sent && character != 0) DeliverMessage({focus, WM_CHAR, static_cast<WPARAM>(character), 0});
    // A key that closed a dialog must not be released into the window behind it.
    if (Desktop().focus == focus) DeliverMessage({focus, WM_KEYUP, key, 0});
}

namespace {

void RemoveLoopHook(int id) {
    TheLoop().filters.erase(id);
    TheLoop().idleHandlers.erase(id);
}

}  // namespace

LoopHook AddMessageFilter(std::function<bool(const MSG&)> filter) {
    const int id = ++TheLoop().lastHookId;
    TheLoop().filters.emplace(id, std::move(filter));
    return LoopHook(id, RemoveLoopHook);
}

LoopHook AddIdleHandler(std::function<bool()> handler) {
    const int id = ++TheLoop().lastHookId;
    TheLoop().idleHandlers.emplace(id, std::move(handler));
    return LoopHook(id, RemoveLoopHook);
}

void RunGuarded(const std::function<void()>& action) {
    std::string what;
    try {
        return action();
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
        what = "unknown exception";
    }
    if (TheLoop().reportException) {
        TheLoop().reportException(what);
    } else {
        std::fprintf(stderr, "%s\n", what.c_str());
    }
}

void SetExceptionReporter(std::function<void(const std::string& what)> reporter) {
    TheLoop().reportException = std::move(reporter);
}
