#pragma once
// The app-wide table of named events. Listeners on the main thread; Dispatch from any thread.
#include "core/events/TriggerEvent.h"

namespace VelaEvent {

class VelaEventListener {
public:
    // Created on first use (thread-safe).
    static VelaEventListener& Instance();

    static void AddListener(const std::string& name, const TriggerEventHandler& handler);
    static void RemoveListener(const std::string& name, const TriggerEventHandler& handler);
    static void Dispatch(const std::string& name, std::optional<EventData> args = std::nullopt);
    static void Remove(const std::string& name);

    TriggerEvent mEvent;
};

}  // namespace VelaEvent
