#pragma once
// What the pointer listeners share: their static Get and the press animation's target scale.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaUI {

// The object's listener of type T, added when missing; a found listener that was disposed is
// enabled again (only that one: the dispose mark is the component's own). Stores the three
// user values. Null for a null object.
template <class T>
T* GetListener(engine::GameObject* go, int64_t intValue, float floatValue, std::string stringValue) {
    if (!go) return nullptr;
    T* listener = go->GetComponent<T>();
    if (!listener) {
        listener = go->AddComponent<T>();
    } else if (listener->disposed_) {
        listener->SetEnabled(true);
    }
    listener->disposed_ = false;
    listener->intValue = intValue;
    listener->floatValue = floatValue;
    listener->stringValue = std::move(stringValue);
    return listener;
}

// The pressed scale: each axis moved 0.2 toward zero (a positive axis loses 0.2, any other
// gains 0.2).
inline engine::Vector3 PressedScale(engine::Vector3 scale) {
    auto shrink = [](float v) { return v > 0 ? v - 0.2f : v + 0.2f; };
    return {shrink(scale.x), shrink(scale.y), shrink(scale.z)};
}

}  // namespace VelaUI
