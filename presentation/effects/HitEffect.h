#pragma once
// A flash of colour when the role is hit: "_HitColor" of the selected renderers takes the
// colour (argument 1, bytes) for argument 0 seconds and goes back to (0, 0, 0, 1). Argument 2,
// the strength, is kept (1 when missing) but not drawn with.
#include "presentation/effects/BaseRoleEffect.h"

class HitEffect : public BaseRoleEffect {
public:
    HitEffect(RoleEffectWidget* owner, std::shared_ptr<RoleEffectArgs> args);

    void Initilize() override;
    void InitEffect() override;
    std::shared_ptr<engine::Material> getEffectMat() override { return nullptr; }
    bool isFinish() override;
    void Refresh(float dt) override { _curTime += dt; }
    void reset() override;
    int32_t pow() const { return _pow; }

private:
    void WriteHitColor(engine::Color color);

    float _excuTime = 0;
    float _curTime = 0;
    int32_t _pow = 1;
    engine::Color32 _hitColor;
    std::vector<engine::Ref<engine::Renderer>> _rendererLst;
};
