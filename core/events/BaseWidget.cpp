/*
 * Adds the sender's widget id to what listeners receive and offers destruction of the component
 * alone or its whole object.
 */
#include "core/events/BaseWidget.h"

#include "platform/engine/scene/GameObject.h"

namespace VelaEvent {

void BaseWidget::DestroyWidget() { engine::Object::Destroy(this); }
void BaseWidget::DestroyGameObject() { engine::Object::Destroy(gameObject()); }

std::optional<EventData> BaseWidget::DispatchArguments(std::optional<EventData> args) {
    EventData wrapped;
    wrapped.reserve(2);
    wrapped.emplace_back(WidgetID());
    // For id 42, arguments {7, 8} become {42, {7, 8}}; with none, the nil element keeps the length
    // at 2.
    if (args) wrapped.emplace_back(std::move(*args));
    else wrapped.emplace_back();
    return wrapped;
}

}  // namespace VelaEvent
