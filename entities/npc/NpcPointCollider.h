#pragma once
// What the air and portal NPCs share (one code, two classes): the model arrival that never
// leaves them without an object, and the collider made from the model row in place of a
// character controller. Main thread.
#include <string>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class Role;

namespace NpcPointCollider {

// Destroys any character controller on the role's object, keeps an existing collider, and
// makes one from the model row when a controller went or none was found: colliderType 3 a box
// of (max(volume, 0.5), height, max(width, 0.5)), else a capsule of radius max(volume, 0.5)
// and height `height`, both centred half way up. Without a model row the error
// "<kind> ::: Data.ID = <id> Data.Skin = <skin> not found" is logged and the existing
// collider (or null) is returned.
engine::Collider* Add(Role& role, const std::string& kind);

// The model that arrived, or an empty object in its place, with the clip-event receiver
// (added when missing).
engine::GameObject* PrepareModel(engine::GameObject* object);

}  // namespace NpcPointCollider
