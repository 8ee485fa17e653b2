#include "core/events/VelaEventListener.h"

namespace VelaEvent {

VelaEventListener& VelaEventListener::Instance() {
    static VelaEventListener instance;
    return instance;
}

void VelaEventListener::AddListener(const std::string& name, const TriggerEventHandler& handler) {
    Instance().mEvent.AddListener(name, handler);
}
void VelaEventListener::RemoveListener(const std::string& name, const TriggerEventHandler& handler) {
    Instance().mEvent.RemoveListener(name, handler);
}
void VelaEventListener::Dispatch(const std::string& name, std::optional<EventData> args) {
    Instance().mEvent.Dispatch(name, std::move(args));
}
void VelaEventListener::Remove(const std::string& name) { Instance().mEvent.Remove(name); }

}  // namespace VelaEvent
