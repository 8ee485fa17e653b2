#pragma once
// The pool of effects. Idle effects with particle systems (a positive particle count in the
// model configuration) are deactivated, the others stay active far away; trail renderers are
// cleared on the way back, found once per copy and kept here. Main thread.
#include <unordered_map>
#include <vector>

#include "resources/pools/BasePool.h"

namespace engine {
class TrailRenderer;
}

namespace VelaBundle {

class EffectPool : public BasePool {
public:
    // The base template; notes whether it has trail renderers (inactive ones included).
    void setContext(const std::shared_ptr<VelaAsset>& asset) override;
    // The base's copies, each active only when the pool has no particle systems.
    void preLoad() override;
    void onSpawn(engine::GameObject* obj) override;
    void onRecycle(engine::GameObject* obj, bool isPreLoad) override;
    void gameObjectDestory(engine::GameObject* obj) override;
    // The trail table emptied; the template goes with the pool's object.
    void onDispose() override;

    bool HasTrail() const { return hasTrail_; }

private:
    bool hasTrail_ = false;
    std::unordered_map<int32_t, std::vector<engine::Ref<engine::TrailRenderer>>> trails_;  // by instance id
};

}  // namespace VelaBundle
