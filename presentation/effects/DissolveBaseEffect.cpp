/*
 * Execute swaps dissolve materials in, and the subclass's doit then starts a tween that feeds
 * SetAmount. _materials keeps each renderer's first materials across repeated runs, while _matLst
 * holds just those of the current run. Materials leave either through RestoreMaterials or through
 * OnDestroy, which is more careful about what it puts back.
 */
#include "presentation/effects/DissolveBaseEffect.h"

#include <algorithm>

#include "platform/engine/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "presentation/effects/BaseRoleEffect.h"
#include "presentation/effects/DissolveMaterials.h"

void DissolveBaseEffect::Execute(float seconds, int32_t kind, engine::Color tint) {
    _timer = seconds;
    // A repeated run destroys the dissolve materials of the one before before making new ones.
    DestroyMade();
    for (engine::Renderer* r : BaseRoleEffect::SelectedRenderers(gameObject())) {
        std::vector<std::shared_ptr<engine::Material>> before = r->materials();
        std::vector<std::shared_ptr<engine::Material>> swapped = before;
        for (auto& slot : swapped) {
            std::shared_ptr<engine::Material> made = DissolveMaterials::NewInstance(kind);
            if (!made) continue;
            if (kind == 2) made->SetColor("_TintColor", tint);
            if (slot) made->SetMainTexture(slot->mainTexture());
            _matLst.push_back(made);
            slot = std::move(made);
        }
        r->SetMaterials(std::move(swapped));
        bool known = false;
        for (const auto& [ref, mats] : _materials) known = known || ref.get() == r;
        // On a second run before holds the first run's dissolve materials. Recording it again
        // would lose the originals, so a renderer already listed keeps its first entry.
        if (!known) _materials.emplace_back(engine::Ref<engine::Renderer>(r), std::move(before));
    }
    doit();
}

void DissolveBaseEffect::SetAmount(float amount) {
    _amount = amount;
    for (const auto& m : _matLst) m->SetFloat("_Amount", amount);
}

void DissolveBaseEffect::RunAmount(float from, float to, std::function<void()> ended) {
    // A tween still running from an earlier call would go on writing the amount alongside the new
    // one.
    if (tween_) tween_->Kill(false);
    // The tween can outlive the component, so its callbacks hold a reference that reads as null
    // after destruction instead of a bare this.
    engine::Ref<engine::Component> self(this);
    auto t = tween::Tweens::Value(from, to, _timer, [self](float v) {
        if (auto* me = static_cast<DissolveBaseEffect*>(self.get())) me->SetAmount(v);
    });
    t->SetEase(tween::Ease::Linear);
    t->OnComplete([self, ended = std::move(ended)] {
        if (auto* me = static_cast<DissolveBaseEffect*>(self.get())) {
            // Set before the callback, because ended may destroy the component, as Appear's does.
            me->_endDestory = true;
            if (ended) ended();
        }
    });
    tween_ = t;
}

void DissolveBaseEffect::DestroyMade() {
    for (const auto& m : _matLst)
        if (m) engine::Object::Destroy(m.get());
    _matLst.clear();
}

void DissolveBaseEffect::RestoreMaterials() {
    for (auto& [ref, mats] : _materials)
        if (engine::Renderer* r = ref.get()) r->SetMaterials(mats);
    // Emptying the list means a later OnDestroy has nothing to put back.
    _materials.clear();
    DestroyMade();
}

void DissolveBaseEffect::OnDestroy() {
    if (tween_) {
        tween_->Kill(false);
        tween_.reset();
    }
    // The renderers that still draw with this component's materials get theirs back.
    for (auto& [ref, mats] : _materials) {
        engine::Renderer* r = ref.get();
        if (!r) continue;
        // Ours stays true only if every slot holds a material from _matLst. If one of two slots
        // was changed by other code since, the renderer is left as it is, so that change is not
        // overwritten; an empty slot list counts as not ours.
        bool ours = !r->sharedMaterials().empty();
        for (const auto& m : r->sharedMaterials())
            ours = ours && std::find(_matLst.begin(), _matLst.end(), m) != _matLst.end();
        if (ours) r->SetMaterials(mats);
    }
    _materials.clear();
    DestroyMade();
}
