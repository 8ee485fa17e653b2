#include "core/events/BaseObject.h"

#include "core/events/EventUtils.h"

namespace VelaEvent {

int32_t BaseObject::UniqueID() {
    if (uniqueId_ == 0) uniqueId_ = EventUtils::UniqueID();
    return uniqueId_;
}
void BaseObject::AddListener(const std::string& name, const TriggerEventHandler& handler) {
    Trigger().AddListener(name, handler);
}
void BaseObject::RemoveListener(const std::string& name, const TriggerEventHandler& handler) {
    Trigger().RemoveListener(name, handler);
}
void BaseObject::Remove(const std::string& name) { Trigger().Remove(name); }
void BaseObject::Dispatch(const std::string& name, std::optional<EventData> args) {
    Trigger().Dispatch(name, std::move(args));
}

}  // namespace VelaEvent
