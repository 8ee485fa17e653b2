/*
 * Spins the node after the simple effect's own frame, in proportion to frame time: with
 * rotationTime 3, a frame of 0.02 seconds adds 2.4 degrees.
 */
#include "presentation/effects/RevolutionEffect.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/Transform.h"

void RevolutionEffect::onRoleSpawned(const std::string& url, bool success, engine::GameObject* o) {
    SimpleEffect::onRoleSpawned(url, success, o);
    isRotation = true;
}

void RevolutionEffect::Update() {
    SimpleEffect::Update();
    // Checked after the base update, which may have ended the effect; the last test also prevents
    // a division by zero.
    if (isDestroy || !_config || !EffectObject() || !(rotationTime > 0)) return;
    if (engine::Transform* own = ownNode())
        own->Rotate(engine::Vector3(0, 360.0f * engine::Time::deltaTime() / rotationTime, 0), false);
}
