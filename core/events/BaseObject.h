#pragma once
// Base of plain (non-scene) objects that carry their own table of named events.
// Main thread, except Dispatch, which any thread may call.
#include <cstdint>

#include "core/events/TriggerEvent.h"

namespace VelaEvent {

class BaseObject {
public:
    virtual ~BaseObject() = default;

    // Assigned the first time it is read, then fixed; never 0.
    virtual int32_t UniqueID();
    virtual TriggerEvent& Trigger() { return event_; }
    virtual void AddListener(const std::string& name, const TriggerEventHandler& handler);
    virtual void RemoveListener(const std::string& name, const TriggerEventHandler& handler);
    virtual void Remove(const std::string& name);
    // Dispatches on this object's table with the caller's arguments unchanged.
    virtual void Dispatch(const std::string& name, std::optional<EventData> args = std::nullopt);

private:
    int32_t uniqueId_ = 0;
    TriggerEvent event_;
};

}  // namespace VelaEvent
