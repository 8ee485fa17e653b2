/*
 * Forwards each operation to the table that the virtual Trigger() returns, so an override of it
 * redirects them all.
 */
#include "core/events/EventTable.h"

namespace VelaEvent {

void EventTable::AddListener(const std::string& name, const TriggerEventHandler& handler) {
    Trigger().AddListener(name, handler);
}
void EventTable::RemoveListener(const std::string& name, const TriggerEventHandler& handler) {
    Trigger().RemoveListener(name, handler);
}
void EventTable::Remove(const std::string& name) { Trigger().Remove(name); }
void EventTable::Dispatch(const std::string& name, std::optional<EventData> args) {
    // The arguments are rebuilt on the calling thread, before anything is queued.
    Trigger().Dispatch(name, DispatchArguments(std::move(args)));
}

}  // namespace VelaEvent
