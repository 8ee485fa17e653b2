#pragma once
// Ready-made shapes, as the engine's CreatePrimitive makes them: a new active object at the
// root named after the shape ("Capsule"), with a mesh filter, a mesh renderer and the
// matching collider (a capsule of radius 0.5 and height 2 along y). Main thread.
namespace engine {

class GameObject;

enum class PrimitiveType { Capsule };

GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
