// Each started routine is one RoutineEntry holding the coroutine handle and its owner. The
// promise records what the routine waits for; Step() checks every entry that existed when it
// began (routines started during the step ran to their first wait already) and resumes those
// whose wait is over. Entries are never destroyed while they run: stopping marks them, and
// the sweep after the step destroys the coroutine frames of stopped and finished entries.
// A nested routine is its own entry with the same owner; its parent waits for it to finish.
#include "platform/engine/Routine.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

// Rethrowing the active exception lets the typed handlers below tell it apart. Since this returns
// normally, the coroutine goes on to its final suspend, Resume then marks the entry done, and a
// waiting parent continues as if the child had ended by itself.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in routine");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check a self-assignment would destroy the frame and keep a handle to it.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning false makes the parent continue at once, true leaves it suspended. With no current
// engine the nested routine never runs, and its frame stays with this Routine.
bool Routine::await_suspend(Handle parent) {
    Engine* engine = Engine::Current();
    if (!engine) return false;
    RoutineScheduler& scheduler = engine->routines();
    const auto& current = scheduler.current();
    Ref<Component> owner = current ? current->owner : Ref<Component>();
    // Release passes the frame to the entry, so from here Sweep destroys it and this object's
    // destructor finds a null handle.
    auto child = scheduler.Adopt(owner, Release());
    scheduler.Resume(child);
    if (child->done || child->stopped) return false;  // finished at once: the parent goes on
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, 0, {}, child};
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    // Started at frame 10, this waits for frame 11, so a Step later in frame 10 does not resume
    // it.
    h.promise().wait = RoutineWait{RoutineWait::Kind::Frame, Time::frameCount() + 1, 0, {}, nullptr};
}

void WaitForFrames::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Frame, Time::frameCount() + frames, 0, {}, nullptr};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Clock* c = Time::Current();
    // Read from the clock as a double; Time::time() would narrow it to float.
    double now = c ? c->time() : 0;
    h.promise().wait = RoutineWait{RoutineWait::Kind::Seconds, 0, now + seconds, {}, nullptr};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Clock* c = Time::Current();
    double now = c ? c->unscaledTime() : 0;
    h.promise().wait = RoutineWait{RoutineWait::Kind::RealSeconds, 0, now + seconds, {}, nullptr};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    // The condition has already been tested once in await_ready. An empty one also gets here, and
    // Ready lets it pass at the next check.
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, 0, condition, nullptr};
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

std::shared_ptr<RoutineEntry> RoutineScheduler::Adopt(const Ref<Component>& owner, Routine::Handle handle) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = handle;
    // A null handle makes an entry that is born done, which the next sweep drops.
    entry->done = !handle;
    entries_.push_back(entry);
    return entry;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // On this early return the by-value routine is destroyed together with its unstarted frame.
    if (!owner || owner->IsDestroyed()) return {};
    auto entry = Adopt(Ref<Component>(owner), routine.Release());
    Resume(entry);
    return RoutineHandle{entry->id};
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& entry) {
    if (entry->done || entry->stopped || !entry->handle) return;
    // depth_ counts the resumes already on the call stack. The refused entry is marked stopped, so
    // a parent awaiting it goes on instead of waiting forever.
    if (depth_ > 64) {
        Debug::LogError("routines nested deeper than 64 levels; stopping the innermost");
        entry->stopped = true;
        return;
    }
    auto previous = current_;
    current_ = entry;
    entry->running = true;
    // Must come before resume(): the awaiter reached during the run writes the next wait here, and
    // clearing it afterwards would lose it.
    entry->handle.promise().wait = RoutineWait{};
    ++depth_;
    entry->handle.resume();
    --depth_;
    entry->running = false;
    current_ = previous;
    if (entry->handle.done()) entry->done = true;
}

bool RoutineScheduler::Ready(RoutineEntry& entry) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    Clock* clock = Time::Current();
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Frame: return Time::frameCount() >= wait.frame;
        // The tolerance absorbs rounding in the summed time: ten steps of 0.1 add up to
        // 0.9999999999999999, which must still end a wait until 1.0.
        case RoutineWait::Kind::Seconds: return clock && clock->time() + 1e-9 >= wait.until;
        case RoutineWait::Kind::RealSeconds: return clock && clock->unscaledTime() + 1e-9 >= wait.until;
        case RoutineWait::Kind::Until: {
            try {
                return !wait.condition || wait.condition();
            } catch (const std::exception& e) {
                Debug::LogException(e);
                // A condition that throws counts as met, so the routine goes on rather than
                // logging the same error each frame.
                return true;
            }
        }
        // A child's entry always lies after its parent's, so when a child finishes during a step
        // the parent has already been passed and resumes in the next one.
        case RoutineWait::Kind::Child: return !wait.child || wait.child->done || wait.child->stopped;
    }
    return true;
}

// Stopping goes down the chain of awaited children, not up: a parent whose child is stopped sees
// its wait as over and continues.
void RoutineScheduler::StopEntry(RoutineEntry& entry) {
    if (entry.stopped || entry.done) return;
    entry.stopped = true;
    if (entry.handle && !entry.running) {
        auto& wait = entry.handle.promise().wait;
        if (wait.kind == RoutineWait::Kind::Child && wait.child) StopEntry(*wait.child);
    }
}

void RoutineScheduler::Step() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        // A copy of the shared pointer, because a routine started during Resume can reallocate
        // entries_.
        auto entry = entries_[i];
        if (entry->done || entry->stopped || entry->running) continue;
        Component* owner = entry->owner.get();
        // An inactive object ends its routines for good; activating it again does not bring them
        // back.
        if (!owner || owner->IsDestroyed() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            StopEntry(*entry);
            continue;
        }
        if (Ready(*entry)) Resume(entry);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Inside a resume, frames on the call stack are still in use, so the cleanup is left to a
    // later sweep at depth 0.
    if (depth_ > 0) return;
    // The stable order keeps the remaining routines in the order they were started.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !(e->done || e->stopped) || e->running; });
    for (auto it = dead; it != entries_.end(); ++it) {
        if ((*it)->handle) {
            (*it)->handle.destroy();
            (*it)->handle = nullptr;
        }
    }
    entries_.erase(dead, entries_.end());
}

bool RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_)
        if (entry->id == handle.id && !entry->done && !entry->stopped) {
            StopEntry(*entry);
            return true;
        }
    return false;
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Entries whose owner is already gone are stopped too, whichever owner was asked for.
    for (auto& entry : entries_)
        if (entry->owner.get() == owner || !entry->owner) StopEntry(*entry);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // An id that has been swept is no longer found and so counts as not running.
    for (const auto& entry : entries_)
        if (entry->id == handle.id) return !entry->done && !entry->stopped;
    return false;
}

void RoutineScheduler::Clear() {
    // Called from inside a routine, this only marks the entries; the sweep that follows the
    // running step removes them.
    for (auto& entry : entries_) entry->stopped = true;
    Sweep();
    if (depth_ == 0) entries_.clear();
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (const auto& entry : entries_)
        if (!entry->done && !entry->stopped) ++n;
    return n;
}

}  // namespace engine
