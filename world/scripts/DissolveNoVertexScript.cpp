/*
 * Makes a tint opaque on enable and fades it out after a delay. OnEnable stores the renderer and
 * tint that the Fade routine reads once its wait is over; from then on a tween carries its own
 * copies and no longer needs the component.
 */
#include "world/scripts/DissolveNoVertexScript.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void DissolveNoVertexScript::OnEnable() {
    engine::Renderer* renderer = gameObject()->GetComponentInChildren<engine::Renderer>();
    _render = renderer;
    if (!renderer) return;
    if (auto material = renderer->material()) {
        _tintColor = material->GetColor("_TintColor");
        // Starting from 1 undoes an earlier fade that left the alpha at 0.
        _tintColor.a = 1;
        material->SetColor("_TintColor", _tintColor);
    }
    StartRoutine(Fade(this));
}

engine::Routine DissolveNoVertexScript::Fade(DissolveNoVertexScript* self) {
    co_await engine::WaitForSeconds{self->WaitSec};
    // The tween outlives the routine: it writes through the renderer's handle, which reads null
    // once the renderer is gone.
    engine::Ref<engine::Renderer> renderer = self->_render;
    engine::Color tint = self->_tintColor;
    tween::Tweens::Value(tint.a, 0, self->fadeSec, [renderer, tint](float a) mutable {
        engine::Renderer* r = renderer.get();
        if (!r) return;
        tint.a = a;
        if (auto material = r->material()) material->SetColor("_TintColor", tint);
    });
}

void DissolveNoVertexScript::OnDisable() { StopAllRoutines(); }

void DissolveNoVertexScript::OnDestroy() {
    // Fade holds a bare pointer to this component, so a pending wait must not outlive it.
    StopAllRoutines();
    _render = nullptr;
}

void DissolveNoVertexScript::OnDeserialize(const engine::json::Value& fields) {
    WaitSec = engine::json::ReadFloat(fields, "WaitSec", WaitSec);
    fadeSec = engine::json::ReadFloat(fields, "fadeSec", fadeSec);
}
