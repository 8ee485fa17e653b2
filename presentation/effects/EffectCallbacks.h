#pragma once
// The callbacks of an effect. The scripts pass their functions as the first two.
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

// The effect's play time ended, or its template failed to load (the object is then null).
using EffectPlayComplete = std::function<void(int32_t id, engine::GameObject* effectObject)>;
// The effect's object has been loaded and placed.
using OnEffectBegin = std::function<void(int32_t id)>;
// Internal: the effect tells the manager that it has finished.
using OnEffectComplete = std::function<void(int32_t id, engine::GameObject* effectObject)>;
