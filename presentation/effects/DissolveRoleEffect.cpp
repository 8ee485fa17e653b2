/*
 * Drives the dissolve amount of a role straight from accumulated frame time, using the base's swap
 * and restore.
 */
#include "presentation/effects/DissolveRoleEffect.h"

#include "platform/engine/Resources.h"
#include "presentation/effects/DissolveMaterials.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

DissolveRoleEffect::DissolveRoleEffect(RoleEffectWidget* owner, std::shared_ptr<RoleEffectArgs> args)
    : BaseRoleEffect(owner, RoleEffectType::Dissolve, std::move(args)) {
    _excuTime = _args->GetParam<float>(0);
}

std::shared_ptr<engine::Material> DissolveRoleEffect::getEffectMat() { return DissolveMaterials::NewInstance(1); }

void DissolveRoleEffect::InitEffect() { SetAmount(0); }

void DissolveRoleEffect::Refresh(float dt) {
    // _curTime counts amount, not seconds: a frame of 0.05 s adds 0.04, so an argument of 1.2 is
    // reached after about 1.5 s.
    _curTime += dt * 0.8f;
    SetAmount(_curTime);
}

void DissolveRoleEffect::SetAmount(float amount) {
    for (const auto& m : _matLst) m->SetFloat("_Amount", amount);
}
