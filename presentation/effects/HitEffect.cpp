/*
 * Tints the selected renderers with one colour write at the start and one at the end; in between
 * only the clock advances. Both writes go through WriteHitColor, which skips renderer references
 * that no longer resolve.
 */
#include "presentation/effects/HitEffect.h"

#include "platform/engine/render/Renderer.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

HitEffect::HitEffect(RoleEffectWidget* owner, std::shared_ptr<RoleEffectArgs> args)
    : BaseRoleEffect(owner, RoleEffectType::Hit, std::move(args)) {
    _excuTime = _args->GetParam<float>(0);
    _hitColor = _args->GetParam<engine::Color32>(1);
    _pow = _args->Length() > 2 ? _args->GetParam<int32_t>(2) : 1;
}

void HitEffect::Initilize() {
    for (engine::Renderer* r : SelectedRenderers(root())) _rendererLst.emplace_back(r);
    InitEffect();
}

void HitEffect::WriteHitColor(engine::Color color) {
    const int32_t id = ShaderPropertyHelpr::getPropertyId("_HitColor");
    engine::MaterialPropertyBlock& block = GetPropertyBlock();
    for (const auto& ref : _rendererLst)
        if (engine::Renderer* r = ref.get()) WriteColor(r, block, id, color);
}

void HitEffect::InitEffect() {
    // Bytes become fractions of 1: 255 gives 1.0 and 51 gives 0.2.
    WriteHitColor({_hitColor.r / 255.0f, _hitColor.g / 255.0f, _hitColor.b / 255.0f, _hitColor.a / 255.0f});
}

bool HitEffect::isFinish() {
    if (_curTime < _excuTime) return false;
    // The query itself restores the colour, before it answers true.
    WriteHitColor({0, 0, 0, 1});
    return true;
}

void HitEffect::reset() {
    // Must come before the clear, since WriteHitColor walks this list.
    WriteHitColor({0, 0, 0, 1});
    _rendererLst.clear();
}
