/*
 * Connects animation event names to handlers and lets go of what a pooled object holds. ClearRef
 * runs when an object returns to its pool and again in OnDestroy, so attached objects go in both
 * cases.
 */
#include "resources/pools/PoolObj.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaBundle {

// The lambdas call virtual methods, so a subclass changes a response by overriding, without
// registering again.
PoolObj::PoolObj() {
    RegisterMessage("resetEvent", [this](const engine::Variant&) { resetEvent(); });
    RegisterMessage("enterAttackEvent", [this](const engine::Variant&) { enterAttackEvent(); });
    RegisterMessage("enterAttackBackEvent", [this](const engine::Variant&) { enterAttackBackEvent(); });
}

void PoolObj::AddRef(engine::GameObject* child) {
    if (child) transfromRefList_.emplace_back(child);
}

void PoolObj::ClearRef() {
    // The list is moved out first, so an AddRef made while objects are being destroyed does not
    // alter the vector being walked.
    std::vector<engine::Ref<engine::GameObject>> refs = std::move(transfromRefList_);
    transfromRefList_.clear();
    try {
        for (const engine::Ref<engine::GameObject>& ref : refs)
            if (engine::GameObject* object = ref.get()) engine::Object::Destroy(object);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("PoolObj.ClearRef: ") + e.what());
    }
}

void PoolObj::OnDestroy() {
    ResId.clear();
    userTime = 0;
    AnimContorl.Reset();
    ParticleSystems.clear();
    Renderers.clear();
    renderersFound = false;
    Trans.Reset();
    recode_.reset();
    ClearRef();
}

}  // namespace VelaBundle
