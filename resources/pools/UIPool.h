#pragma once
// The pool of UI pieces. The template is the bundle's main object itself (a prefab's template
// tree, which belongs to the bundle and is never destroyed here); each copy records its rect
// layout (or its position when it has no rect), active flag and scale when it is made, and
// gets them back each time it goes out. Idle copies are deactivated under the pool's object,
// whose scale is zero. With a positive particle count a warm copy of the template is kept
// under the pool's object (canvases disabled past 998). Copies the pool destroys go after
// 0.3 s. Main thread.
#include <memory>

#include "resources/pools/BasePool.h"

namespace VelaBundle {

class UIPool : public BasePool {
public:
    static constexpr float kDestroyDelay = 0.3f;  // s

    // 10000 ms on iPhone, else minutes x 60000.
    void setLiveTime(int32_t minutes) override;
    void initialize(const std::shared_ptr<VelaAsset>& asset) override;
    void setContext(const std::shared_ptr<VelaAsset>& asset) override;
    void signAsset(engine::GameObject* obj) override;
    void onSpawn(engine::GameObject* obj) override;
    void onRecycle(engine::GameObject* obj, bool isPreLoad) override;
    void gameObjectDestory(engine::GameObject* obj) override;
    // The warm copy destroyed; the template is the bundle's.
    void onDispose() override;
    // The warm copy: activated, canvases disabled when the particle count is above 998, every
    // inactive rect under it activated, under the pool's object.
    virtual void createTemplateUI();

    engine::GameObject* WarmCopy() const { return template_.get(); }

private:
    std::shared_ptr<engine::Object> mainObject_;  // keeps the template tree alive
    engine::Ref<engine::GameObject> template_;
};

}  // namespace VelaBundle
