#include "core/events/BaseWidget.h"

#include "platform/engine/scene/GameObject.h"

namespace VelaEvent {

void BaseWidget::DestroyWidget() { engine::Object::Destroy(this); }
void BaseWidget::DestroyGameObject() { engine::Object::Destroy(gameObject()); }
void BaseWidget::AddListener(const std::string& name, const TriggerEventHandler& handler) {
    Trigger().AddListener(name, handler);
}
void BaseWidget::RemoveListener(const std::string& name, const TriggerEventHandler& handler) {
    Trigger().RemoveListener(name, handler);
}
void BaseWidget::Remove(const std::string& name) { Trigger().Remove(name); }
void BaseWidget::Dispatch(const std::string& name, std::optional<EventData> args) {
    EventData wrapped;
    wrapped.reserve(2);
    wrapped.emplace_back(WidgetID());
    if (args) wrapped.emplace_back(std::move(*args));
    else wrapped.emplace_back();
    Trigger().Dispatch(name, std::move(wrapped));
}

}  // namespace VelaEvent
