/*
 * Adds a glow by tinting and shrinking the image, blurring the small copy and drawing it over an
 * untouched copy of the source. Start switches the component off if the device or a shader can't
 * support this. Otherwise OnRenderImage asks Made for the three materials, which are built on
 * demand from their shaders. OnDisable destroys them, and the empty slots make Made build new ones
 * at the next image.
 */
#include "world/imageeffects/IE_Glow.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/RenderTexture.h"
#include "world/scripts/ScriptFields.h"

using engine::Mathf;
using engine::RenderTexture;

// Shared by the three material accessors: slot is the member to fill, passed by reference so that
// the new material stays there. A slot whose material was destroyed elsewhere is treated as empty,
// and without a shader it stays empty and null is returned.
engine::Material* IE_Glow::Made(std::shared_ptr<engine::Material>& slot, const std::shared_ptr<engine::Shader>& shader) {
    if (!slot || slot->IsDestroyed()) {
        slot.reset();
        if (!shader) return nullptr;
        slot = std::make_shared<engine::Material>(shader->name());
        slot->SetName(shader->name());
        slot->hideFlags = engine::HideFlags::HideAndDontSave;
    }
    return slot.get();
}

void IE_Glow::Start() {
    if (!engine::SystemInfo::supportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    // Tested ahead of the general check because only this case writes a message; a missing blur or
    // composite shader disables the component silently.
    if (!downsampleShader) {
        engine::Debug::Log(kNoDownsampleShader);
        SetEnabled(false);
        return;
    }
    const auto unsupported = [](const std::shared_ptr<engine::Shader>& s) { return !s || !s->isSupported(); };
    if (unsupported(compositeShader) || unsupported(blurShader) || unsupported(downsampleShader)) SetEnabled(false);
}

void IE_Glow::OnDisable() {
    for (auto* slot : {&compositeMaterial_, &blurMaterial_, &downsampleMaterial_}) {
        // The engine object is destroyed explicitly, since other holders of the shared pointer
        // could keep it alive after the reset.
        if (*slot) engine::Object::DestroyImmediate(slot->get());
        slot->reset();
    }
}

void IE_Glow::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    engine::Material* down = downsampleMaterial();
    engine::Material* blur = blurMaterial();
    engine::Material* composite = compositeMaterial();
    if (!down || !blur || !composite) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // The clamped values are written back to the fields, so an out-of-range setting is corrected
    // by the first image drawn with all materials present.
    glowIntensity = Mathf::Clamp(glowIntensity, 0.0f, 10.0f);
    blurIterations = Mathf::Clamp(blurIterations, 0, 30);
    blurSpread = Mathf::Clamp(blurSpread, 0.5f, 1.0f);

    std::shared_ptr<RenderTexture> current = RenderTexture::GetTemporary(source.width() / 4, source.height() / 4, 0);
    // Only alpha is scaled: a tint alpha of 0.8 is passed as 0.2.
    down->SetColor("_Color", {glowTint.r, glowTint.g, glowTint.b, glowTint.a * 0.25f});
    engine::Graphics::Blit(source, *current, down);

    // Intensity 1.5 gives alpha 0.375. Up to 1 it stays at 0.25, and from 5 upwards it stays at
    // 1.25.
    blur->SetColor("_Color", {1, 1, 1, Mathf::Clamp01((glowIntensity - 1.0f) * 0.25f) + 0.25f});
    for (int32_t i = 0; i < blurIterations; ++i) {
        // With blurSpread 0.7 the first three passes use offsets 0.5, 1.2 and 1.9.
        const float o = static_cast<float>(i) * blurSpread + 0.5f;
        std::shared_ptr<RenderTexture> next = RenderTexture::GetTemporary(current->width(), current->height(), 0);
        engine::Graphics::BlitMultiTap(*current, *next, blur,
                                       {engine::Vector2(o, o), engine::Vector2(-o, o), engine::Vector2(o, -o),
                                        engine::Vector2(-o, -o)});
        RenderTexture::ReleaseTemporary(current);
        current = std::move(next);
    }

    // The plain copy has to come first, as the glow is then drawn over it; in the other order it
    // would overwrite the glow.
    engine::Graphics::Blit(source, destination);
    // This alpha is full from intensity 1, so higher settings act only through the blur colour
    // above.
    composite->SetColor("_Color", {1, 1, 1, Mathf::Clamp01(glowIntensity)});
    engine::Graphics::Blit(*current, destination, composite);
    RenderTexture::ReleaseTemporary(current);
}

void IE_Glow::OnDeserialize(const engine::json::Value& fields) {
    glowIntensity = engine::json::ReadFloat(fields, "glowIntensity", glowIntensity);
    const int64_t n = engine::json::ReadInt(fields, "blurIterations", blurIterations);
    // The wide range only keeps the cast within 32 bits; the working limit is applied when
    // drawing. So 200 is stored and later becomes 30, while 5000 is ignored.
    if (n >= -1000 && n <= 1000) blurIterations = static_cast<int32_t>(n);
    blurSpread = engine::json::ReadFloat(fields, "blurSpread", blurSpread);
    glowTint = SceneScriptFields::ReadColor(fields, "glowTint", glowTint);
    compositeShader = SceneScriptFields::ReadShader(fields, "compositeShader", compositeShader);
    blurShader = SceneScriptFields::ReadShader(fields, "blurShader", blurShader);
    downsampleShader = SceneScriptFields::ReadShader(fields, "downsampleShader", downsampleShader);
}
