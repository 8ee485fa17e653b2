/*
 * Fades a tint in, holds it and fades it out as a chain in which each stage starts the next. Start
 * waits or calls FadeIn directly, the end of that tween leads to the hold, and WaitThen or the
 * callback calls FadeOut. All stages write through SetAlpha, which keeps the current colour in
 * color_. With Delay 1, Duration 2 and both fades 0.5, the fades run from 1 to 1.5 s and from 3.5
 * to 4 s.
 */
#include "world/scripts/UVAlphaFadeScript.h"

#include <nlohmann/json.hpp>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void UVAlphaFadeScript::Start() {
    engine::Renderer* renderer = gameObject()->GetComponentInChildren<engine::Renderer>();
    material_ = renderer ? renderer->material() : nullptr;
    // Read once so that the fades change only the alpha and keep the material's red, green and
    // blue.
    if (material_) color_ = material_->GetColor("_TintColor");
    // During the delay the material keeps its original alpha; it drops to 0 only when FadeIn
    // begins.
    if (Delay > 0) StartRoutine(WaitThen(this, Delay, true));
    else FadeIn();
}

engine::Routine UVAlphaFadeScript::WaitThen(UVAlphaFadeScript* self, float seconds, bool fadeIn) {
    co_await engine::WaitForSeconds{seconds};
    if (fadeIn) self->FadeIn();
    else self->FadeOut();
}

void UVAlphaFadeScript::SetAlpha(float alpha) {
    color_.a = alpha;
    if (material_) material_->SetColor("_TintColor", color_);
}

void UVAlphaFadeScript::FadeIn() {
    phase_ = 1;
    SetAlpha(0);
    // The callbacks hold a Ref and look it up on each call, so a tween that outlives the component
    // finds null and does nothing.
    engine::Ref<UVAlphaFadeScript> self(this);
    tween_ = tween::Tweens::Value(0, 1, FadeInDuration, [self](float a) {
        if (UVAlphaFadeScript* s = self.get()) s->SetAlpha(a);
    });
    tween_->OnComplete([self] {
        UVAlphaFadeScript* s = self.get();
        if (!s || s->IsDestroyed()) return;
        s->phase_ = 2;
        if (s->Duration > 0) s->StartRoutine(WaitThen(s, s->Duration, false));
        else s->FadeOut();
    });
}

void UVAlphaFadeScript::FadeOut() {
    phase_ = 3;
    engine::Ref<UVAlphaFadeScript> self(this);
    // Starts from the alpha last written, so there is no jump between the two fades.
    tween_ = tween::Tweens::Value(color_.a, 0, FodeOutDuration, [self](float a) {
        if (UVAlphaFadeScript* s = self.get()) s->SetAlpha(a);
    });
}

void UVAlphaFadeScript::OnDestroy() {
    if (tween_) tween_->Kill(false);
    tween_.reset();
    engine::Object::Destroy(material_.get());
    material_.reset();
}

void UVAlphaFadeScript::OnDeserialize(const engine::json::Value& fields) {
    Delay = engine::json::ReadFloat(fields, "Delay", Delay);
    Duration = engine::json::ReadFloat(fields, "Duration", Duration);
    FadeInDuration = engine::json::ReadFloat(fields, "FadeInDuration", FadeInDuration);
    FodeOutDuration = engine::json::ReadFloat(fields, "FodeOutDuration", FodeOutDuration);
    UVAnimation = engine::json::ReadBool(fields, "UVAnimation", UVAnimation);
    OffsetX = engine::json::ReadFloat(fields, "OffsetX", OffsetX);
    OffsetY = engine::json::ReadFloat(fields, "OffsetY", OffsetY);
}
