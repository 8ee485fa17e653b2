/*
 * Lets a bare scene node act as an effect's caster or target; every read goes through a live
 * check, so a destroyed node yields null or a default direction.
 */
#include "presentation/effects/EffectTransform.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

EffectTransform::EffectTransform(engine::Transform* transform) : _transform(transform) {}

engine::Vector3 EffectTransform::Forward() const {
    engine::Transform* t = Transform();
    return t ? t->forward() : engine::Vector3(0, 0, 1);
}

engine::Transform* EffectTransform::Transform() const { return _transform.IsLive() ? _transform.get() : nullptr; }

engine::GameObject* EffectTransform::Prefab() const {
    engine::Transform* t = Transform();
    return t ? t->gameObject() : nullptr;
}
