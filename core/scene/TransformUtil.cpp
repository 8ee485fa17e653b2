/*
 * Puts an object back to the neutral placement relative to its parent; a null object is ignored.
 */
#include "core/scene/TransformUtil.h"

#include "platform/engine/scene/GameObject.h"

void TransformUtil::resetForm(engine::GameObject* object) {
    if (!object) return;
    engine::Transform* t = object->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
}
