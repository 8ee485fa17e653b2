#pragma once
// The app-wide table of named events. Listeners on the main thread; Dispatch from any thread.
//
// A single instance: created by Initilize, released by Release (both on the main thread). It
// is held shared because a worker thread's Dispatch keeps it for the length of its call, so a
// Release meanwhile cannot free the table under it; Instance gives the raw pointer, Shared the
// shared one. Without an instance the static operations do nothing (a lost AddListener or
// Dispatch is logged once).
#include <memory>

#include "core/events/TriggerEvent.h"

namespace VelaEvent {

class VelaEventListener {
public:
    // Creates the table; later calls do nothing.
    static void Initilize();
    // The table, or null before Initilize and after Release. Main thread.
    static VelaEventListener* Instance();
    // The table, shared, or null. Any thread.
    static std::shared_ptr<VelaEventListener> Shared();
    // Drops the table and its listeners. A second call does nothing.
    static void Release();

    static void AddListener(const std::string& name, const TriggerEventHandler& handler);
    static void RemoveListener(const std::string& name, const TriggerEventHandler& handler);
    static void Dispatch(const std::string& name, std::optional<EventData> args = std::nullopt);
    static void Remove(const std::string& name);

    TriggerEvent& event() { return event_; }

private:
    TriggerEvent event_;

    static std::shared_ptr<VelaEventListener> instance_;  // guarded by instanceMutex_
    static std::mutex instanceMutex_;
};

}  // namespace VelaEvent
