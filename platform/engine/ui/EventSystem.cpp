#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& all = Enabled();
    while (!all.empty() && !all.back().IsLive()) all.pop_back();
    return all.empty() ? nullptr : all.back().get();
}

void EventSystem::OnEnable() { Enabled().emplace_back(this); }

void EventSystem::OnDisable() {
    auto& all = Enabled();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; }),
              all.end());
}

void EventSystem::RegisterRaycastTarget(GameObject* object, Rect rect) {
    if (!object) return;
    for (Target& t : targets_)
        if (t.object.get() == object) {
            t.rect = rect;
            return;
        }
    targets_.push_back({Ref<GameObject>(object), rect});
}

void EventSystem::UnregisterRaycastTarget(GameObject* object) {
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [object](const Target& t) { return !t.object || t.object.get() == object; }),
                   targets_.end());
}

bool EventSystem::Over(Vector2 p) const {
    for (const Target& t : targets_) {
        GameObject* g = t.object.get();
        if (g && !g->IsDestroyed() && g->activeInHierarchy() && t.rect.Contains(p)) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject() const {
    Vector3 m = Input::mousePosition();
    return Over({m.x, m.y});
}

bool EventSystem::IsPointerOverGameObject(int32_t fingerId) const {
    for (int32_t i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == fingerId) return Over(t.position);
    }
    return false;
}

}  // namespace engine
