// Layout: one process-wide FIFO of (handler snapshot, arguments) guarded by one mutex, and a
// flag saying whether the queue component exists. Dispatchers on any thread only take the
// lock, check the flag and push; they never touch engine objects. The drain runs on the main
// thread in the component's Update:
//   - it swaps out the pairs queued before it began and calls them in order outside the lock;
//     pairs queued by the handlers meanwhile wait for the next drain, so a handler that
//     re-dispatches its own event cannot keep the main thread in one drain forever;
//   - a handler that throws ends the drain: the remaining pairs go back to the front of the
//     queue, in order, and the drain time is not advanced, so the next frame drains at once.
// Handler snapshots are shared copy-on-write lists, so queueing copies no handler.
#include "core/events/VelaEventTrigger.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "core/base/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/UIClock.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaEvent {
namespace {

using Pair = std::pair<TriggerEventHandlerList::Snapshot, TriggerEventArgs>;

struct QueueState {
    std::mutex mutex;          // guards queue and accepting
    std::deque<Pair> queue;
    bool accepting = false;    // the component exists and drains
    std::atomic<bool> warnedDrop{false};
};

QueueState& State() {
    static QueueState state;
    return state;
}

void CallPair(const Pair& pair) {
    if (!pair.first) return;
    for (const TriggerEventHandler& h : *pair.first) h.Invoke(pair.second);
}

}  // namespace

engine::Ref<VelaEventTrigger> VelaEventTrigger::instance_;

VelaEventTrigger* VelaEventTrigger::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

void VelaEventTrigger::Initilize() {
    QueueState& s = State();
    if (instance_.IsLive()) return;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    if (!go) return;  // no engine
    VelaEventTrigger* trigger = go->GetComponent<VelaEventTrigger>();
    if (!trigger) trigger = go->AddComponent<VelaEventTrigger>();
    engine::DontDestroyOnLoad(go);
    trigger->lastMillSecond_ = engine::UIClock::GetNowTime();
    instance_ = engine::Ref<VelaEventTrigger>(trigger);
    s.warnedDrop.store(false);  // warn again the next time the queue is missing
    std::lock_guard lock(s.mutex);
    s.accepting = true;
}

void VelaEventTrigger::TriggerDelegate(TriggerEventHandlerList::Snapshot handlers, TriggerEventArgs args) {
    QueueState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.accepting) {
            s.queue.emplace_back(std::move(handlers), std::move(args));
            return;
        }
    }
    if (!s.warnedDrop.exchange(true))
        engine::Debug::LogWarning("VelaEventTrigger: event '" + args.EventName() +
                                  "' dispatched while the event queue does not exist; dropped");
}

void VelaEventTrigger::Add(TriggerEventHandlerList::Snapshot handlers, TriggerEventArgs args) {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.queue.emplace_back(std::move(handlers), std::move(args));
}

void VelaEventTrigger::Release() {
    QueueState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.accepting = false;
        s.queue.clear();
    }
    if (VelaEventTrigger* trigger = instance_.get()) engine::Object::Destroy(trigger->gameObject());
    instance_.Reset();
}

size_t VelaEventTrigger::QueuedCount() {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void VelaEventTrigger::OnDestroy() {
    QueueState& s = State();
    if (instance_.get() != this) return;
    {
        std::lock_guard lock(s.mutex);
        s.accepting = false;
        s.queue.clear();
    }
    instance_.Reset();
}

void VelaEventTrigger::Update() {
    QueueState& s = State();
    double now = engine::UIClock::GetNowTime();
    nowMillSecond_ = now;
    if (now - lastMillSecond_ < PreInterval) return;

    std::deque<Pair> batch;
    {
        std::lock_guard lock(s.mutex);
        batch.swap(s.queue);
    }
    while (!batch.empty()) {
        {
            // A handler that released the queue also drops what this drain had not run yet.
            std::lock_guard lock(s.mutex);
            if (!s.accepting) return;
        }
        Pair pair = std::move(batch.front());
        batch.pop_front();
        if (!Guard::Run("VelaEventTrigger handler error=", [&] { CallPair(pair); })) {
            // The rest keep their place ahead of anything queued during this drain.
            std::lock_guard lock(s.mutex);
            if (s.accepting) s.queue.insert(s.queue.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
            return;
        }
    }
    lastMillSecond_ = nowMillSecond_;
}

}  // namespace VelaEvent
