/*
 * Keeps copies quiet while idle: signing records the animator and particle systems and turns both
 * off, onSpawn turns them on and onRecycle resets and stops them. Unlike ModelPool it records no
 * scale or active flag, so changes to those stay on the copy.
 */
#include "resources/pools/NonePool.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/pools/PoolObj.h"

namespace VelaBundle {

void NonePool::signAsset(engine::GameObject* obj) {
    BasePool::signAsset(obj);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    setPoolObjParticleSystem(poolObj, obj);
    setParticleSystemActive(poolObj->ParticleSystems, false);
    // Recorded at signing for the template and every copy, so onSpawn only has to enable it.
    if (engine::Animator* animator = obj->GetComponent<engine::Animator>()) recordAnimator(poolObj, animator);
}

void NonePool::onSpawn(engine::GameObject* obj) {
    BasePool::onSpawn(obj);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    if (!poolObj) return;
    if (engine::Animator* animator = poolObj->AnimContorl.get()) animator->SetEnabled(true);
    setParticleSystemActive(poolObj->ParticleSystems, true);
}

void NonePool::onRecycle(engine::GameObject* obj, bool isPreLoad) {
    BasePool::onRecycle(obj, isPreLoad);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    if (!poolObj) return;
    resetAnimator(poolObj);
    setParticleSystemActive(poolObj->ParticleSystems, false);
}

}  // namespace VelaBundle
