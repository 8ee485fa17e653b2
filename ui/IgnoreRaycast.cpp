/*
 * Finds or adds the filter and undoes that on request: Release destroys the component only when
 * isAdd is set, which Get does for one it creates.
 */
#include "ui/IgnoreRaycast.h"

#include "platform/engine/scene/GameObject.h"

namespace VelaUI {

IgnoreRaycast* IgnoreRaycast::Get(engine::GameObject* obj) {
    if (!obj) return nullptr;
    if (IgnoreRaycast* found = obj->GetComponent<IgnoreRaycast>()) return found;
    IgnoreRaycast* added = obj->AddComponent<IgnoreRaycast>();
    added->isAdd = true;
    return added;
}

void IgnoreRaycast::Release() {
    if (isAdd) engine::Object::Destroy(this);
}

}  // namespace VelaUI
