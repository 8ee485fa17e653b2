/*
 * Passes three settings to the material and copies the image through it once.
 */
#include "world/imageeffects/IE_RadialBlur.h"

#include "platform/engine/render/Graphics.h"

void IE_RadialBlur::SetProperties() {
    engine::Material* m = material();
    // Without a material there is nothing to set.
    if (!m) return;
    m->SetFloat("_CenterX", centerX);
    m->SetFloat("_CenterY", centerY);
    m->SetFloat("_Strength", strength);
}

void IE_RadialBlur::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Sent again before each copy, so that fields changed since the last image take effect in this
    // one.
    SetProperties();
    engine::Graphics::Blit(source, destination, material());
}

void IE_RadialBlur::OnDeserialize(const engine::json::Value& fields) {
    centerX = engine::json::ReadFloat(fields, "centerX", centerX);
    centerY = engine::json::ReadFloat(fields, "centerY", centerY);
    strength = engine::json::ReadFloat(fields, "strength", strength);
}
