/*
 * Puts models back into a known state between uses. Signing finds the particle systems and
 * switches them off, onSpawn records scale and active flag before the caller gets the copy, and
 * onRecycle undoes what the caller changed. The record and the found components travel in the
 * copy's PoolObj.
 */
#include "resources/pools/ModelPool.h"

#include <memory>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/pools/PoolObj.h"
#include "resources/pools/Record.h"

namespace VelaBundle {

void ModelPool::setContext(const std::shared_ptr<VelaAsset>& asset) {
    BasePool::setContext(asset);
    engine::GameObject* context = context_.get();
    if (!context) return;
    // The component is there because the base's setContext has already signed the template.
    PoolObj* poolObj = context->GetComponent<PoolObj>();
    if (poolObj && !poolObj->AnimContorl)
        if (engine::Animator* animator = context->GetComponent<engine::Animator>()) recordAnimator(poolObj, animator);
}

void ModelPool::signAsset(engine::GameObject* obj) {
    BasePool::signAsset(obj);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    // Must come before the switch-off, which works on the list filled here.
    setPoolObjParticleSystem(poolObj, obj);
    setParticleSystemActive(poolObj->ParticleSystems, false);
}

void ModelPool::onSpawn(engine::GameObject* obj) {
    BasePool::onSpawn(obj);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    if (!poolObj) return;
    // A fresh record at each spawn, so a give-back restores the values of this use and not of an
    // earlier one.
    auto record = std::make_shared<ModeRecord>();
    record->scale = obj->transform()->localScale();
    record->isActive = obj->activeSelf();
    poolObj->SetRecode(record);
    if (!poolObj->AnimContorl)
        if (engine::Animator* animator = obj->GetComponent<engine::Animator>()) recordAnimator(poolObj, animator);
    if (engine::Animator* animator = poolObj->AnimContorl.get()) animator->SetEnabled(true);
    setPoolObjParticleSystem(poolObj, obj);
    setParticleSystemActive(poolObj->ParticleSystems, true);
}

void ModelPool::onRecycle(engine::GameObject* obj, bool isPreLoad) {
    BasePool::onRecycle(obj, isPreLoad);
    if (!obj->activeSelf()) obj->SetActive(true);
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    if (!poolObj) return;
    // A copy made up front reaches this without having been spawned; with no record it keeps its
    // scale and stays active.
    if (auto record = std::dynamic_pointer_cast<ModeRecord>(poolObj->GetRecode())) {
        obj->transform()->SetLocalScale(record->scale);
        obj->SetActive(record->isActive);
    }
    resetAnimator(poolObj);
    if (!poolObj->renderersFound) {
        poolObj->renderersFound = true;
        for (engine::Renderer* renderer : obj->GetComponentsInChildren<engine::Renderer>(true))
            poolObj->Renderers.emplace_back(renderer);
    }
    // Enables renderers the caller may have switched off, so the next user does not get an
    // invisible model.
    for (const engine::Ref<engine::Renderer>& renderer : poolObj->Renderers)
        if (engine::Renderer* r = renderer.get()) r->SetEnabled(true);
    setParticleSystemActive(poolObj->ParticleSystems, false);
}

}  // namespace VelaBundle
