#pragma once
// Routines: frame-stepped tasks written as C++20 coroutines, started on a component.
//
//   engine::Routine Blink(MyComponent* self) {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::NextFrame{};
//       engine::WaitUntil ready{[self] { return self->ready; }};
//       co_await ready;            // a named awaiter (see below)
//       co_await OtherRoutine();   // runs the nested routine to its end
//   }
//   component->StartRoutine(Blink(component));
//
// GCC 12 destroys a temporary of a co_await expression twice when its destructor does
// anything (a lambda that captures a shared_ptr or a Ref, say). Capture raw pointers or `this`
// in a temporary WaitUntil, or name the awaiter first:
//       engine::WaitUntil loaded{[request] { return request->isDone(); }};
//       co_await loaded;
//
// A started routine runs at once up to its first wait, then is resumed in the routine phase
// of the frame loop when its wait is over. It stops when its component is destroyed or its
// object deactivated, or by StopRoutine. A routine that throws is logged and ends.
// Main thread only.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace engine {

class Component;
struct RoutineEntry;

struct RoutineHandle {
    int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, RealSeconds, Until, Child };
    Kind kind = Kind::None;
    int64_t frame = 0;
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineEntry> child;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it as a nested routine of the same component.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_ = nullptr;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFrames {
    int32_t frames = 1;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Scaled game time.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame, resumes when true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct RoutineEntry {
    int64_t id = 0;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
    bool done = false;
};

// Holds the running routines of one engine and steps them in the routine phase.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    bool Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait is over, then drops finished ones.
    void Step();
    void Clear();
    size_t count() const;

    // The routine being resumed right now (for nested starts).
    const std::shared_ptr<RoutineEntry>& current() const { return current_; }
    std::shared_ptr<RoutineEntry> Adopt(const Ref<Component>& owner, Routine::Handle handle);
    void Resume(const std::shared_ptr<RoutineEntry>& entry);

private:
    bool Ready(RoutineEntry& entry) const;
    void StopEntry(RoutineEntry& entry);
    void Sweep();

    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    std::shared_ptr<RoutineEntry> current_;
    int64_t nextId_ = 1;
    int32_t depth_ = 0;
};

}  // namespace engine
