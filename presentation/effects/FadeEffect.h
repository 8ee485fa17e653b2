#pragma once
// Base of the fades: no material swap. The selected renderers' own materials are put in the
// transparent queue 3001 for the fade (their queues are remembered and put back), and a tween
// writes "_Alpha" into each renderer's property block; the effect has finished when the tween
// has ended.
#include <map>
#include <memory>

#include "presentation/effects/BaseRoleEffect.h"

namespace tween {
class Tween;
}

class FadeEffect : public BaseRoleEffect {
public:
    static constexpr int32_t kFadeQueue = 3001;

    FadeEffect(RoleEffectWidget* owner, RoleEffectType type, std::shared_ptr<RoleEffectArgs> args);

    void Initilize() override;
    std::shared_ptr<engine::Material> getEffectMat() override { return nullptr; }
    bool isFinish() override { return _isFinish; }
    void Refresh(float) override {}
    void reset() override;
    // Opaque again ("_Alpha" 1) unless keepAlpha says otherwise, the queues back, the tween
    // stopped.
    void Dispose() override;

protected:
    // Queue 3001, the first "_Alpha" written, then the tween from `from` to `to`.
    void StartFade(float from, float to);
    void WriteAlpha(float alpha);
    // Whether Dispose leaves "_Alpha" as it is (a fade-out that ran to its end).
    virtual bool keepAlpha() const { return false; }

    bool _isFinish = false;
    float _excuTime = 0;
    std::map<engine::Material*, int32_t> _renderQueue;
    std::vector<engine::Ref<engine::Renderer>> _rendererLst;
    std::shared_ptr<tween::Tween> fadeTween;
};
