/*
 * Assembles a ready-made shape from ordinary components on a new scene object, attaching the
 * collider first and then setting its size through the setters.
 */
#include "platform/engine/scene/Primitive.h"

#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

GameObject* CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Capsule: {
            GameObject* object = GameObject::Create("Capsule");
            object->AddComponent<MeshFilter>();
            object->AddComponent<MeshRenderer>();
            CapsuleCollider* collider = object->AddComponent<CapsuleCollider>();
            collider->SetRadius(0.5f);
            collider->SetHeight(2.0f);
            return object;
        }
    }
    // Reached only by a value without a case above, such as an integer cast to the enum.
    return nullptr;
}

}  // namespace engine
