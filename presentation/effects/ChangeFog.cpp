/*
 * Fades the scene fog by feeding the base's colour into the render settings. The start is read at
 * each Execute, so a new run continues from the present fog.
 */
#include "presentation/effects/ChangeFog.h"

#include "platform/engine/render/RenderSettings.h"

void ChangeFog::Execute(engine::Color color, float seconds, std::function<void()> onComplete) {
    _startColor = engine::RenderSettings::fogColor();
    ChangeColor::Execute(color, seconds, std::move(onComplete));
}

void ChangeFog::doChange() { engine::RenderSettings::SetFogColor(_curColor); }
