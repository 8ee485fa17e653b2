#pragma once
// Base of components that carry their own table of named events (EventTable: AddListener,
// RemoveListener, Remove, Dispatch). Main thread, except Dispatch, which any thread may call.
#include <cstdint>

#include "core/events/EventTable.h"
#include "platform/engine/scene/Component.h"

namespace VelaEvent {

class BaseWidget : public engine::Component, public EventTable {
public:
    // The engine's instance id of this component.
    virtual int32_t WidgetID() const { return GetInstanceID(); }
    virtual void DestroyWidget();
    virtual void DestroyGameObject();

protected:
    // Listeners receive a two-element list: the widget id (int32) and the caller's argument
    // array as one array element (a nil element when the caller gave none).
    std::optional<EventData> DispatchArguments(std::optional<EventData> args) override;
};

}  // namespace VelaEvent
