/*
 * Copies the present speed and amplitude into the material before each image is drawn, so a value
 * changed while the effect runs shows in the next image; without a material the copy still runs.
 */
#include "world/imageeffects/IE_Waves.h"

#include "platform/engine/render/Graphics.h"

void IE_Waves::SetProperties() {
    engine::Material* m = material();
    if (!m) return;
    m->SetFloat("_Speed", speed);
    m->SetFloat("_Amplitude", amplitude);
}

void IE_Waves::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    SetProperties();
    engine::Graphics::Blit(source, destination, material());
}

void IE_Waves::OnDeserialize(const engine::json::Value& fields) {
    speed = engine::json::ReadFloat(fields, "speed", speed);
    amplitude = engine::json::ReadFloat(fields, "amplitude", amplitude);
}
