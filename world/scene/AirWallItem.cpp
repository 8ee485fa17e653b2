/*
 * Turns single numbers into edits of the object's transform and box collider. The size setters
 * read the whole vector, change one axis and write it back, so the other two axes keep their
 * values. Both the collider getters and setters go through box(), so even reading a collider size
 * can add a collider to the object.
 */
#include "world/scene/AirWallItem.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Vector3;

// Replaces the whole local rotation: any turn about x or z becomes 0.
void AirWallItem::SetAngle(float value) {
    angle = value;
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, value, 0));
}

float AirWallItem::Length() const { return transform()->localScale().x; }
float AirWallItem::Hight() const { return transform()->localScale().y; }
float AirWallItem::Width() const { return transform()->localScale().z; }

void AirWallItem::SetLength(float value) {
    Vector3 s = transform()->localScale();
    s.x = value;
    transform()->SetLocalScale(s);
}
void AirWallItem::SetHight(float value) {
    Vector3 s = transform()->localScale();
    s.y = value;
    transform()->SetLocalScale(s);
}
void AirWallItem::SetWidth(float value) {
    Vector3 s = transform()->localScale();
    s.z = value;
    transform()->SetLocalScale(s);
}

// A collider that is already there is returned as it stands; the trigger flag and the centre are
// set only on one made here.
engine::BoxCollider* AirWallItem::box() {
    if (auto* existing = GetComponent<engine::BoxCollider>()) return existing;
    auto* made = gameObject()->AddComponent<engine::BoxCollider>();
    made->SetIsTrigger(true);
    made->SetCenter({0, 0.5f, 0});
    return made;
}

float AirWallItem::BoxX() { return box()->size().x; }
float AirWallItem::BoxY() { return box()->size().y; }
float AirWallItem::BoxZ() { return box()->size().z; }

void AirWallItem::SetBoxX(float value) {
    Vector3 s = box()->size();
    s.x = value;
    box()->SetSize(s);
}
void AirWallItem::SetBoxY(float value) {
    Vector3 s = box()->size();
    s.y = value;
    box()->SetSize(s);
}
void AirWallItem::SetBoxZ(float value) {
    Vector3 s = box()->size();
    s.z = value;
    box()->SetSize(s);
}
