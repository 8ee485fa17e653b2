#include "platform/engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void Camera::SetRect(Rect r) {
    const float x = Unit(r.x), y = Unit(r.y);
    rect_ = {x, y, std::min(Unit(r.width), 1.0f - x), std::min(Unit(r.height), 1.0f - y)};
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    for (GameObject* g : engine->AllObjects()) {
        if (g->IsDestroyed() || g->isTemplate() || !g->activeInHierarchy()) continue;
        for (Camera* c : g->GetComponents<Camera>())
            if (c->enabled()) out.push_back(c);
    }
    return out;
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::FindOn(const GameObject* object) {
    return object ? object->GetComponentInChildren<Camera>() : nullptr;
}

}  // namespace engine
