/*
 * Finds or adds the hit area and takes it away again: Get flags a component it creates, and
 * Release leaves an unflagged one in place.
 */
#include "ui/CustomRaycast.h"

#include "platform/engine/scene/GameObject.h"

namespace VelaUI {

CustomRaycast* CustomRaycast::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (CustomRaycast* found = obj->GetComponent<CustomRaycast>()) return found;
    CustomRaycast* added = obj->AddComponent<CustomRaycast>();
    added->SetRaycastTarget(true);
    added->isAdd = true;
    return added;
}

void CustomRaycast::Release() {
    if (isAdd) engine::Object::Destroy(this);
}

}  // namespace VelaUI
