/*
 * Holds and advances the effects of one role. AddEffect starts an effect directly or queues it,
 * and Update ends a finished current effect and lets PlayNext take the next from the queue. The
 * queue gives the order and a map gives each waiting type its arguments, so the two must change
 * together. The concurrent slot runs beside this and never touches the queue.
 */
#include "presentation/effects/RoleEffectWidget.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "presentation/effects/RoleEffectFactroy.h"
#include "presentation/parts/ShaderPropertyHelpr.h"

void RoleEffectWidget::Initilize() {
    const int32_t id = ShaderPropertyHelpr::getPropertyId("_HitColor");
    for (engine::Renderer* r : BaseRoleEffect::SelectedRenderers(gameObject()))
        BaseRoleEffect::WriteColor(r, GetPropertyBlock(), id, engine::Color{0, 0, 0, 1});
}

void RoleEffectWidget::AddEffect(RoleEffectType type, std::shared_ptr<RoleEffectArgs> args) {
    if (!CurrentEffect_) {
        PlayEffect(type, std::move(args));
        return;
    }
    if (CurrentEffect_->Rtype() == type) return;
    // Removing the type first keeps it in the queue at most once, to match the single map entry it
    // can have. With Dissolve playing and FadeIn, Hit waiting, adding FadeIn gives Hit, FadeIn.
    _stackEffect.erase(std::remove(_stackEffect.begin(), _stackEffect.end(), type), _stackEffect.end());
    _effectArgsMap.erase(type);
    _stackEffect.push_back(type);
    _effectArgsMap[type] = std::move(args);
}

void RoleEffectWidget::PlayEffect(RoleEffectType type, std::shared_ptr<RoleEffectArgs> args) {
    if (CurrentEffect_) {
        // Out of the slot first: disposing may run callbacks that look at the widget.
        std::unique_ptr<BaseRoleEffect> old = std::move(CurrentEffect_);
        old->Dispose();
    }
    CurrentEffect_ = RoleEffectFactroy::getRoleEffect(this, type, std::move(args));
}

void RoleEffectWidget::PlayEffectImm(RoleEffectType type, std::shared_ptr<RoleEffectArgs> args) {
    if (ConcurrentEffect_) {
        std::unique_ptr<BaseRoleEffect> old = std::move(ConcurrentEffect_);
        old->Dispose();
    }
    ConcurrentEffect_ = RoleEffectFactroy::getRoleEffect(this, type, std::move(args));
}

void RoleEffectWidget::PlayNext() {
    if (_stackEffect.empty()) return;
    const RoleEffectType type = _stackEffect.front();
    _stackEffect.pop_front();
    std::shared_ptr<RoleEffectArgs> args;
    if (auto at = _effectArgsMap.find(type); at != _effectArgsMap.end()) {
        // The arguments leave the map as their type leaves the queue, so a later AddEffect of this
        // type starts with no stale entry.
        args = std::move(at->second);
        _effectArgsMap.erase(at);
    }
    CurrentEffect_ = RoleEffectFactroy::getRoleEffect(this, type, std::move(args));
}

void RoleEffectWidget::Update() {
    const float dt = engine::Time::deltaTime();
    if (CurrentEffect_) {
        if (CurrentEffect_->isFinish()) {
            std::unique_ptr<BaseRoleEffect> done = std::move(CurrentEffect_);
            done->Dispose();
            PlayNext();
        } else {
            CurrentEffect_->Refresh(dt);
        }
    }
    if (ConcurrentEffect_) {
        if (ConcurrentEffect_->isFinish()) {
            std::unique_ptr<BaseRoleEffect> done = std::move(ConcurrentEffect_);
            done->Dispose();
        } else {
            ConcurrentEffect_->Refresh(dt);
        }
    }
}

engine::MaterialPropertyBlock& RoleEffectWidget::GetPropertyBlock() {
    // Made on first use and then shared by whatever asks this widget for a block.
    if (!_materialPropertyBlock) _materialPropertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    return *_materialPropertyBlock;
}

std::shared_ptr<RoleEffectArgs> RoleEffectWidget::queuedArgs(RoleEffectType type) const {
    auto at = _effectArgsMap.find(type);
    return at == _effectArgsMap.end() ? nullptr : at->second;
}

void RoleEffectWidget::Dispose() {
    // Moving out of the slot leaves it null, so a second call, such as the one from OnDestroy,
    // finds nothing to dispose.
    if (auto current = std::move(CurrentEffect_)) current->Dispose();
    if (auto concurrent = std::move(ConcurrentEffect_)) concurrent->Dispose();
    _stackEffect.clear();
    _effectArgsMap.clear();
    _materialPropertyBlock.reset();
}
