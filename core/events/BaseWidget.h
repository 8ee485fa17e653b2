#pragma once
// Base of components that carry their own table of named events. Main thread, except
// Dispatch, which any thread may call.
#include <cstdint>

#include "core/events/TriggerEvent.h"
#include "platform/engine/scene/Component.h"

namespace VelaEvent {

class BaseWidget : public engine::Component {
public:
    // The engine's instance id of this component.
    virtual int32_t WidgetID() const { return GetInstanceID(); }
    virtual void DestroyWidget();
    virtual void DestroyGameObject();
    virtual TriggerEvent& Trigger() { return event_; }
    virtual void AddListener(const std::string& name, const TriggerEventHandler& handler);
    virtual void RemoveListener(const std::string& name, const TriggerEventHandler& handler);
    virtual void Remove(const std::string& name);
    // Dispatches a two-element list: the widget id (int32_t) and the caller's argument array
    // as one element (EventData; a null element when the caller gave none).
    virtual void Dispatch(const std::string& name, std::optional<EventData> args = std::nullopt);

private:
    TriggerEvent event_;
};

}  // namespace VelaEvent
