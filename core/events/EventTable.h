#pragma once
// The named-event operations that an object carrying its own table of named events offers:
// add, remove and dispatch over one TriggerEvent. BaseObject (a plain object) and BaseWidget
// (an engine component) both take them from here. Main thread, except Dispatch, which any
// thread may call.
#include <optional>
#include <string>

#include "core/events/TriggerEvent.h"

namespace VelaEvent {

class EventTable {
public:
    virtual ~EventTable() = default;

    // This object's own table.
    virtual TriggerEvent& Trigger() { return event_; }
    virtual void AddListener(const std::string& name, const TriggerEventHandler& handler);
    virtual void RemoveListener(const std::string& name, const TriggerEventHandler& handler);
    virtual void Remove(const std::string& name);
    // Dispatches on this object's table with the list DispatchArguments makes of the caller's
    // arguments. Any thread.
    virtual void Dispatch(const std::string& name, std::optional<EventData> args = std::nullopt);

protected:
    // The argument list the listeners receive; the caller's arguments unchanged here. Must be
    // callable from any thread.
    virtual std::optional<EventData> DispatchArguments(std::optional<EventData> args) { return args; }

private:
    TriggerEvent event_;
};

}  // namespace VelaEvent
