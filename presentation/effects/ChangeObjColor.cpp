/*
 * Fades a mesh's tint through the base's timing. The base's Execute neither sets nor uses
 * _startColor, so reading it afterwards is still in time for the first Update.
 */
#include "presentation/effects/ChangeObjColor.h"

#include "platform/engine/render/MeshRenderer.h"

void ChangeObjColor::Execute(engine::Color color, float seconds, std::function<void()> onComplete) {
    ChangeColor::Execute(color, seconds, std::move(onComplete));
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    _mat = renderer ? renderer->material() : nullptr;
    if (_mat) _startColor = _mat->GetColor("_TintColor");
}

void ChangeObjColor::doChange() {
    if (_mat) _mat->SetColor("_TintColor", _curColor);
}
