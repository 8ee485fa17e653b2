#pragma once
// One table of named events: event name -> the handlers listening for it.
//
// Listeners are added and removed on the main thread; Dispatch may be called from any thread.
// The table is guarded by its own lock so that a dispatch on a worker thread never reads a
// list that the main thread is changing. Delivery is always later, on the main thread,
// through the event queue (VelaEvent::VelaEventTrigger).
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/base/Delegate.h"
#include "core/events/TriggerEventArgs.h"

// A handler of named events.
using TriggerEventHandler = Delegate<void(const VelaEvent::TriggerEventArgs&)>;
using TriggerEventHandlerList = DelegateList<void(const VelaEvent::TriggerEventArgs&)>;

class TriggerEvent {
public:
    // Appends the handler to the name's list unless an equal handler (same owner and method)
    // is already there. An empty handler is ignored.
    void AddListener(const std::string& name, const TriggerEventHandler& handler);
    // Removes the most recent registration of the handler; the name's entry stays.
    void RemoveListener(const std::string& name, const TriggerEventHandler& handler);
    // Deletes the name's entry with all its handlers.
    void Remove(const std::string& name);
    // Queues (the name's handlers as they are now, the arguments) for the main thread when the
    // name has at least one handler. Any thread.
    void Dispatch(const std::string& name, std::optional<VelaEvent::EventData> args = std::nullopt);

    // Number of handlers listening for the name (0 without an entry).
    size_t ListenerCount(const std::string& name) const;
    bool HasEntry(const std::string& name) const;
    void Clear();

private:
    mutable std::mutex mutex_;  // guards entries_
    std::unordered_map<std::string, TriggerEventHandlerList> entries_;
};
