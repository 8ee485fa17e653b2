// Layout: producers on any thread append to two process-wide lists, each under its own
// mutex (actions, and delayed items with their due time); only the live component drains
// them. The drain swaps the whole action list with the component's own emptied list, so the
// lock is held for a pointer swap and both vectors keep their capacity: in steady state a
// frame allocates nothing. Due delayed items are moved out in list order and the rest
// compacted in place, also under the lock. Actions run outside the locks, so an action may
// queue more (they wait for the next frame) or call Release.
//
// The lists outlive every component (made once, never destroyed) and carry an open flag set
// by the live component, so a producer on another thread never touches a component that is
// going away: after Release the lists are closed and emptied, and calls fail until a new
// component opens them. The flag changes only while both locks are held, so each producer
// reads it under the one lock it takes.
//
// Other threads cannot read the frame clock, so each frame publishes its engine time; their
// delays count from it.
#include "launcher/version/NoxLoom.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ThreadPool.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaLauncher::Version {

// Each part on its own cache line: the drain's per-frame writes to one part (or to the
// published time) do not disturb producers working on the other.
struct NoxLoom::Queues {
    alignas(64) std::mutex actionsLock;
    std::vector<Action> actions;  // guarded by actionsLock
    bool actionsOpen = false;     // guarded by actionsLock (written under both locks)
    alignas(64) std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;  // guarded by delayedLock
    bool delayedOpen = false;               // guarded by delayedLock (written under both locks)
    // Items in delayed; written under delayedLock, read without it by the drain, which skips
    // the lock while there are none.
    std::atomic<size_t> delayedCount{0};
    alignas(64) std::atomic<double> frameTime{0};  // engine time of the latest frame, for other threads
};

namespace {
bool OnMainThread() {
    engine::Engine* e = engine::Engine::Current();
    return e && e->IsMainThread();
}

double MainThreadTime() {
    engine::Clock* clock = engine::Time::Current();
    return clock ? clock->time() : 0.0;
}
}  // namespace

NoxLoom::Queues& NoxLoom::queues() {
    static Queues* q = new Queues();  // never destroyed: producers may outlive main's statics
    return *q;
}

void NoxLoom::setOpen(bool open) {
    Queues& q = queues();
    std::vector<Action> droppedActions;
    std::vector<DelayedQueueItem> droppedDelayed;
    {
        std::scoped_lock lock(q.actionsLock, q.delayedLock);
        q.actionsOpen = q.delayedOpen = open;
        if (!open) {
            droppedActions.swap(q.actions);
            droppedDelayed.swap(q.delayed);
            q.delayedCount.store(0, std::memory_order_relaxed);
        }
    }
    // Dropped here, outside the locks: a capture's destructor may queue again.
}

NoxLoom* NoxLoom::Current() {
    Initialize();
    return current_;
}

void NoxLoom::Initialize() {
    if (initialized || !OnMainThread() || !engine::Application::isPlaying()) return;
    initialized = true;
    engine::GameObject::Create("_NoxLoom")->AddComponent<NoxLoom>();
}

bool NoxLoom::QueueOnMainThread(Action action) { return QueueOnMainThread(std::move(action), 0.0f); }

// The common case, an open queue, takes one lock and nothing else; only a call that finds the
// queue closed asks whether it runs on the main thread, where it may make the component.
bool NoxLoom::QueueOnMainThread(Action action, float time) {
    if (!action) {
        engine::Debug::LogError("NoxLoom: no action to queue");
        return false;
    }
    Queues& q = queues();
    const bool delayed = time != 0.0f;
    auto push = [&](bool main) {
        if (delayed) {
            const double now = main ? MainThreadTime() : q.frameTime.load(std::memory_order_relaxed);
            std::lock_guard lock(q.delayedLock);
            if (!q.delayedOpen) return false;
            q.delayed.push_back({now + static_cast<double>(time), std::move(action)});
            q.delayedCount.store(q.delayed.size(), std::memory_order_relaxed);
            return true;
        }
        std::lock_guard lock(q.actionsLock);
        if (!q.actionsOpen) return false;
        q.actions.push_back(std::move(action));
        return true;
    };
    // A delay counts from the main thread's own clock there (push moves the action only when
    // it takes it).
    const bool main = delayed && OnMainThread();
    if (push(main)) return true;
    if (main || (!delayed && OnMainThread())) {
        Initialize();
        if (push(true)) return true;
    }
    engine::Debug::LogError("NoxLoom: no queue is live (none made on the main thread yet, or released); "
                            "the action is dropped");
    return false;
}

bool NoxLoom::RunAsync(Action action) {
    if (!action) {
        engine::Debug::LogError("NoxLoom: no action to run");
        return false;
    }
    Initialize();
    int32_t running = numThreads.load();
    for (;;) {
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            running = numThreads.load();
        } else if (numThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
    auto job = [action = std::move(action)]() mutable {
        // The slot is given back however the action ends.
        struct Slot {
            ~Slot() { numThreads.fetch_sub(1); }
        } slot;
        try {
            action();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("NoxLoom: a pool job failed: ") + e.what());
        } catch (...) {
            engine::Debug::LogError("NoxLoom: a pool job failed with an unknown error");
        }
        action = nullptr;
    };
    if (!engine::ThreadPool::QueueUserWorkItem(std::move(job))) {
        numThreads.fetch_sub(1);
        engine::Debug::LogError("NoxLoom: the worker pool took no job; the action is dropped");
        return false;
    }
    return true;
}

void NoxLoom::Release() {
    NoxLoom* live = live_;
    if (!live) return;
    // At once, not at the end of the frame: a call later in this frame makes a fresh queue.
    live_ = current_ = nullptr;
    initialized = false;
    setOpen(false);
    if (engine::GameObject* object = live->gameObject()) engine::Object::Destroy(object);
}

void NoxLoom::Awake() {
    if (live_ && live_ != this) {
        engine::Debug::LogError("NoxLoom: a queue is live already; this second component is removed");
        engine::Object::Destroy(this);
        return;
    }
    live_ = current_ = this;
    initialized = true;
    queues().frameTime.store(MainThreadTime(), std::memory_order_relaxed);
    setOpen(true);
}

void NoxLoom::OnEnable() {
    if (live_ == this) current_ = this;
}

void NoxLoom::OnDisable() {
    if (current_ == this) current_ = nullptr;
}

void NoxLoom::OnDestroy() {
    // Destroyed without Release (scene change, engine quit): the next call starts afresh.
    if (live_ != this) return;
    live_ = current_ = nullptr;
    initialized = false;
    setOpen(false);
}

void NoxLoom::runAction(Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("NoxLoom: an action failed: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("NoxLoom: an action failed with an unknown error");
    }
}

void NoxLoom::Update() {
    if (live_ != this) return;  // released earlier this frame
    Queues& q = queues();
    const double now = MainThreadTime();
    if (q.frameTime.load(std::memory_order_relaxed) != now) q.frameTime.store(now, std::memory_order_relaxed);

    currentActions_.clear();
    {
        std::lock_guard lock(q.actionsLock);
        currentActions_.swap(q.actions);
    }
    for (Action& action : currentActions_) runAction(action);
    currentActions_.clear();
    if (live_ != this) return;  // an action released the queue; a new one may own the lists

    currentDelayed_.clear();
    if (q.delayedCount.load(std::memory_order_relaxed) == 0) return;
    {
        std::lock_guard lock(q.delayedLock);
        size_t kept = 0;
        for (size_t i = 0; i < q.delayed.size(); ++i) {
            if (q.delayed[i].time <= now) currentDelayed_.push_back(std::move(q.delayed[i]));
            else if (kept++ != i) q.delayed[kept - 1] = std::move(q.delayed[i]);
        }
        q.delayed.erase(q.delayed.begin() + static_cast<std::ptrdiff_t>(kept), q.delayed.end());
        q.delayedCount.store(kept, std::memory_order_relaxed);
    }
    for (DelayedQueueItem& item : currentDelayed_) runAction(item.action);
    currentDelayed_.clear();
}

}  // namespace VelaLauncher::Version
