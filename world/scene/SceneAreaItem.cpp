/*
 * Edits one area on its live object: the yaw is kept in a field and copied to the transform, while
 * the sizes live only in the box collider.
 */
#include "world/scene/SceneAreaItem.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Vector3;

// Replaces the whole local rotation, so any tilt about x or z is lost.
void SceneAreaItem::SetAngle(float value) {
    angle = value;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, value, 0));
}

// An existing collider is returned unchanged, trigger flag included. Even reading a size can add
// one.
engine::BoxCollider* SceneAreaItem::box() {
    if (auto* existing = GetComponent<engine::BoxCollider>()) return existing;
    auto* made = gameObject()->AddComponent<engine::BoxCollider>();
    made->SetIsTrigger(true);
    return made;
}

float SceneAreaItem::Length() { return box()->size().x; }
float SceneAreaItem::Hight() { return box()->size().y; }
float SceneAreaItem::Width() { return box()->size().z; }

void SceneAreaItem::SetLength(float value) {
    Vector3 s = box()->size();
    s.x = value;
    box()->SetSize(s);
}
void SceneAreaItem::SetHight(float value) {
    Vector3 s = box()->size();
    s.y = value;
    box()->SetSize(s);
}
void SceneAreaItem::SetWidth(float value) {
    Vector3 s = box()->size();
    s.z = value;
    box()->SetSize(s);
}
