#include "platform/engine/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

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
