/*
 * Fades a role by animating one alpha value over its renderers. Initilize collects materials,
 * queues and renderers, then InitEffect starts the tween, whose steps go through WriteAlpha; reset
 * and Dispose undo the changes.
 */
#include "presentation/effects/FadeEffect.h"

#include "platform/engine/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

FadeEffect::FadeEffect(RoleEffectWidget* owner, RoleEffectType type, std::shared_ptr<RoleEffectArgs> args)
    : BaseRoleEffect(owner, type, std::move(args)) {
    _excuTime = _args->GetParam<float>(0);
}

void FadeEffect::Initilize() {
    for (engine::Renderer* r : SelectedRenderers(root())) {
        for (const auto& m : r->materials()) {
            if (!m) continue;
            _matLst.push_back(m);
            // emplace keeps the first entry, so a material shared by several renderers is recorded
            // once.
            _renderQueue.emplace(m.get(), m->renderQueue());
            _rendererLst.emplace_back(r);
        }
    }
    // Must follow the loop: StartFade overwrites the queues recorded there and writes alpha
    // through the renderers collected there.
    InitEffect();
}

void FadeEffect::WriteAlpha(float alpha) {
    const int32_t id = ShaderPropertyHelpr::getPropertyId("_Alpha");
    engine::MaterialPropertyBlock& block = GetPropertyBlock();
    for (const auto& ref : _rendererLst)
        if (engine::Renderer* r = ref.get()) WriteFloat(r, block, id, alpha);
}

void FadeEffect::StartFade(float from, float to) {
    _isFinish = false;
    for (const auto& m : _matLst) m->SetRenderQueue(kFadeQueue);
    WriteAlpha(from);
    // The tween outlives no effect: Dispose kills it, so the raw this it holds stays valid.
    auto t = tween::Tweens::Value(from, to, _excuTime, [this](float v) { WriteAlpha(v); });
    t->SetEase(tween::Ease::Linear);
    t->OnComplete([this] { _isFinish = true; });
    fadeTween = t;
}

void FadeEffect::reset() {
    for (const auto& m : _matLst) {
        // The raw pointer keys stay valid because _matLst holds the materials until it is cleared
        // below.
        auto q = _renderQueue.find(m.get());
        if (q != _renderQueue.end()) m->SetRenderQueue(q->second);
    }
    _matLst.clear();
    _renderQueue.clear();
    _rendererLst.clear();
}

void FadeEffect::Dispose() {
    if (disposed_) return;
    // Needs _rendererLst still filled; once reset has emptied it, WriteAlpha reaches no renderer.
    if (!keepAlpha()) WriteAlpha(1.0f);
    BaseRoleEffect::Dispose();
    if (fadeTween) {
        fadeTween->Kill(false);
        fadeTween.reset();
    }
}
