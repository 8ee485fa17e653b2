/*
 * Resets trails and the active flag as effects go out and come back. setContext checks the
 * template for trails once, and that flag decides whether onRecycle bothers with them; the trails
 * found are cached per instance id until the copy is destroyed or the pool disposed.
 */
#include "resources/pools/EffectPool.h"

#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaBundle {

void EffectPool::setContext(const std::shared_ptr<VelaAsset>& asset) {
    BasePool::setContext(asset);
    engine::GameObject* context = context_.get();
    hasTrail_ = context && !context->GetComponentsInChildren<engine::TrailRenderer>(true).empty();
}

void EffectPool::preLoad() {
    // Made up front like the base's copies, but left active only without particle systems.
    preCache([this](engine::GameObject* obj) { obj->SetActive(psNum_ <= 0); });
}

void EffectPool::onSpawn(engine::GameObject* obj) {
    BasePool::onSpawn(obj);
    obj->SetActive(true);
}

void EffectPool::onRecycle(engine::GameObject* obj, bool isPreLoad) {
    BasePool::onRecycle(obj, isPreLoad);
    if (hasTrail_) {
        auto at = trails_.find(obj->GetInstanceID());
        if (at == trails_.end()) {
            std::vector<engine::Ref<engine::TrailRenderer>> found;
            for (engine::TrailRenderer* trail : obj->GetComponentsInChildren<engine::TrailRenderer>(true))
                found.emplace_back(trail);
            at = trails_.emplace(obj->GetInstanceID(), std::move(found)).first;
        }
        // Cleared after the base has moved the copy, so the jump to the far-away pool leaves no
        // streak.
        for (const engine::Ref<engine::TrailRenderer>& trail : at->second)
            if (engine::TrailRenderer* t = trail.get()) t->Clear();
    }
    obj->SetActive(psNum_ <= 0);
}

void EffectPool::gameObjectDestory(engine::GameObject* obj) {
    // Dropped with the copy, so the table keeps no entry for it.
    trails_.erase(obj->GetInstanceID());
    BasePool::gameObjectDestory(obj);
}

void EffectPool::onDispose() { trails_.clear(); }

}  // namespace VelaBundle
