/*
 * Drives one material's "_Amount" along a timeline measured by _useTime. Start fetches the
 * material and writes the first amount, OnEnable rewinds the time, and Update shifts _value inside
 * two fade windows. With Delay 0.5, FadeInDuration 1, Duration 2 and FodeOutDuration 1, the value
 * falls from 0.5 s to 1.5 s and rises from 3.5 s to 4.5 s.
 */
#include "world/scripts/DissolveAddScript.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"

void DissolveAddScript::Start() {
    _useTime = 0;
    engine::Renderer* renderer = gameObject()->GetComponentInChildren<engine::Renderer>();
    _mat = renderer ? renderer->material() : nullptr;
    _value = StartValue;
    if (_mat) _mat->SetFloat("_Amount", _value);
}

// _value is not reset here, so a restarted timeline goes on from the amount last reached.
void DissolveAddScript::OnEnable() { _useTime = 0; }

void DissolveAddScript::Update() {
    const float dt = engine::Time::deltaTime();
    _deltaTime = dt;
    _useTime += dt;
    const float fadeOutStart = Delay + FadeInDuration + Duration;
    if (Delay > 0 && _useTime < Delay) return;
    if (Delay < _useTime && FadeInDuration > 0 && _useTime < Delay + FadeInDuration) {
        _value = std::max(0.0f, _value - dt);
    } else if (FodeOutDuration > 0 && fadeOutStart < _useTime && _useTime < fadeOutStart + FodeOutDuration) {
        _value += dt;
    } else {
        // Outside both windows the material keeps the amount last written.
        return;
    }
    if (_mat) _mat->SetFloat("_Amount", _value);
}

void DissolveAddScript::OnDeserialize(const engine::json::Value& fields) {
    StartValue = engine::json::ReadFloat(fields, "StartValue", StartValue);
    Delay = engine::json::ReadFloat(fields, "Delay", Delay);
    Duration = engine::json::ReadFloat(fields, "Duration", Duration);
    FadeInDuration = engine::json::ReadFloat(fields, "FadeInDuration", FadeInDuration);
    FodeOutDuration = engine::json::ReadFloat(fields, "FodeOutDuration", FodeOutDuration);
}
