#pragma once
// What the basic controls share: their static Create (get or add the control, then init on
// every call, so a widget added since is picked up) and the lookups they make.
#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace VelaUI {

// The control T on go, added when missing, initialised. Null (and nothing touched) for a null
// object.
template <class T>
T* CreateControl(engine::GameObject* go) {
    if (!go) return nullptr;
    T* control = go->GetComponent<T>();
    if (!control) control = go->AddComponent<T>();
    control->init();
    return control;
}

// The first T on go or its descendants, among objects active in the hierarchy only.
template <class T>
T* FindInChildren(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<T>(false) : nullptr;
}

// The first direct child of go (in child order, inactive ones included) that carries a T.
template <class T>
T* FindInDirectChildren(engine::GameObject* go) {
    if (!go) return nullptr;
    for (engine::Transform* child : go->transform()->children())
        if (T* found = child->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace VelaUI
