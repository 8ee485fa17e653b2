/*
 * Keeps handler lists by event name under one mutex and hands dispatches to the event queue. Each
 * method takes the lock itself, so none may be called with it already held.
 */
#include "core/events/TriggerEvent.h"

#include "core/events/VelaEventTrigger.h"

void TriggerEvent::AddListener(const std::string& name, const TriggerEventHandler& handler) {
    if (!handler) return;
    std::lock_guard lock(mutex_);
    // The first handler for a name also creates its entry here.
    entries_[name].AddUnique(handler);
}

void TriggerEvent::RemoveListener(const std::string& name, const TriggerEventHandler& handler) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(name);
    // Removing the last handler leaves an empty list: HasEntry stays true while ListenerCount
    // gives 0.
    if (it != entries_.end()) it->second.RemoveLast(handler);
}

void TriggerEvent::Remove(const std::string& name) {
    std::lock_guard lock(mutex_);
    entries_.erase(name);
}

void TriggerEvent::Dispatch(const std::string& name, std::optional<VelaEvent::EventData> args) {
    // Declared outside the locked block so that the snapshot outlives the lock; the queue call
    // then runs with the table unlocked.
    TriggerEventHandlerList::Snapshot handlers;
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(name);
        if (it == entries_.end() || it->second.empty()) return;
        handlers = it->second.snapshot();
    }
    VelaEvent::VelaEventTrigger::TriggerDelegate(std::move(handlers), VelaEvent::TriggerEventArgs(name, std::move(args)));
}

size_t TriggerEvent::ListenerCount(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(name);
    return it == entries_.end() ? 0 : it->second.size();
}

bool TriggerEvent::HasEntry(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return entries_.count(name) > 0;
}

void TriggerEvent::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}
