#pragma once
// The pool of models. A copy's animator, particle systems (at its first spawn) and renderers
// (at its first give-back) are found once and kept in its PoolObj. On the way out its scale
// and active flag are recorded; on the way back they are restored, its animator goes back to
// its first state, every renderer under it is enabled again and its particles are switched
// off. Idle models stay active (they sit far away) unless their record says otherwise.
// Main thread.
#include "resources/pools/BasePool.h"

namespace VelaBundle {

class ModelPool : public BasePool {
public:
    // The base template; its PoolObj records the template's animator when none is recorded.
    void setContext(const std::shared_ptr<VelaAsset>& asset) override;
    void signAsset(engine::GameObject* obj) override;
    void onSpawn(engine::GameObject* obj) override;
    void onRecycle(engine::GameObject* obj, bool isPreLoad) override;
    // The template goes with the pool's object.
    void onDispose() override {}
};

}  // namespace VelaBundle
