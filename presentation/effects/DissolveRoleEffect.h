#pragma once
// Dissolves the role: every selected slot draws with a new copy of the built-in material
// "mats/Dissolve" (keeping its main texture), whose "_Amount" climbs by 0.8 a second from 0.
// It finishes once the amount reaches the time value (argument 0), so a value v lasts
// v / 0.8 seconds; the role's materials come back when it is disposed.
#include "presentation/effects/BaseRoleEffect.h"

class DissolveRoleEffect : public BaseRoleEffect {
public:
    DissolveRoleEffect(RoleEffectWidget* owner, std::shared_ptr<RoleEffectArgs> args);

    void InitEffect() override;
    std::shared_ptr<engine::Material> getEffectMat() override;
    bool isFinish() override { return _excuTime <= _curTime; }
    void Refresh(float dt) override;
    float curTime() const { return _curTime; }

private:
    void SetAmount(float amount);

    float _excuTime = 0;
    float _curTime = 0;
};
