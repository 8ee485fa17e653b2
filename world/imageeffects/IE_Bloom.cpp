/*
 * Draws bloom in one chain of blits: a shrunken bright copy, pairs of blur passes that swap two
 * temporary textures, then a pass that lays the result over the source. The stages share one
 * material, so "_Parameter" has to be set before the blit that reads it. CheckResources decides
 * whether the effect can run, and OnDeserialize fills the settings that OnRenderImage reads afresh
 * for each image.
 */
#include "world/imageeffects/IE_Bloom.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/RenderTexture.h"

using engine::RenderTexture;

// The lookup is made only while shader is unset, so a shader found earlier or assigned beforehand
// is kept.
bool IE_Bloom::CheckResources() {
    // Its own shader first: a missing one says so and disables before the device check.
    if (!shader) shader = FindShader(shaderName());
    if (!Usable(shader)) {
        DisableForShader();
        return false;
    }
    return CheckBase();
}

void IE_Bloom::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    engine::Material* m = material();
    // Without a material the image is copied unchanged, so the destination still gets a picture.
    if (!m) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const bool high = resolution == Resolution::High;
    const float f = high ? 1.0f : 0.5f;
    // A 1280 x 720 source gives 320 x 180 at Low (divider 4) and 640 x 360 at High (divider 2).
    const int32_t divider = high ? 2 : 4;
    m->SetVector("_Parameter", {blurSize * f, 0, threshhold, intensity});
    source.SetFilterMode(engine::FilterMode::Bilinear);
    const int32_t w = source.width() / divider, h = source.height() / divider;
    std::shared_ptr<RenderTexture> a = RenderTexture::GetTemporary(w, h, 0, source.format(), engine::FilterMode::Bilinear);
    engine::Graphics::Blit(source, *a, m, 1);
    const bool sgx = blurType == BlurType::Sgx;
    for (int32_t i = 0; i < blurIterations; ++i) {
        // With blurSize 1 at Low, three iterations use 0.5, 1.5 and 2.5. With none, the vector set
        // before the loop stays in force for the final pass.
        m->SetVector("_Parameter", {blurSize * f + static_cast<float>(i), 0, threshhold, intensity});
        std::shared_ptr<RenderTexture> b = RenderTexture::GetTemporary(w, h, 0, source.format(), engine::FilterMode::Bilinear);
        engine::Graphics::Blit(*a, *b, m, sgx ? 4 : 2);
        // The first texture can go back only now that the blit has read it; giving it back before
        // taking the next keeps at most two temporaries out at once.
        RenderTexture::ReleaseTemporary(a);
        a = RenderTexture::GetTemporary(w, h, 0, source.format(), engine::FilterMode::Bilinear);
        engine::Graphics::Blit(*b, *a, m, sgx ? 5 : 3);
        RenderTexture::ReleaseTemporary(b);
    }
    m->SetTexture("_Bloom", a);
    engine::Graphics::Blit(source, destination, m, 0);
    // "_Bloom" refers to this texture, so it is released only after the final blit has sampled it.
    RenderTexture::ReleaseTemporary(a);
}

void IE_Bloom::OnDeserialize(const engine::json::Value& fields) {
    threshhold = engine::json::ReadFloat(fields, "threshhold", threshhold);
    intensity = engine::json::ReadFloat(fields, "intensity", intensity);
    blurSize = engine::json::ReadFloat(fields, "blurSize", blurSize);
    const int64_t r = engine::json::ReadInt(fields, "resolution", static_cast<int64_t>(resolution));
    // Other numbers leave the current setting, so the cast yields only named values.
    if (r == 0 || r == 1) resolution = static_cast<Resolution>(r);
    const int64_t iterations = engine::json::ReadInt(fields, "blurIterations", blurIterations);
    // Out-of-range counts are ignored, not clamped: 65 keeps the old value, while 0 is accepted
    // and leaves the bright copy unblurred.
    if (iterations >= 0 && iterations <= 64) blurIterations = static_cast<int32_t>(iterations);
    const int64_t t = engine::json::ReadInt(fields, "blurType", static_cast<int64_t>(blurType));
    if (t == 0 || t == 1) blurType = static_cast<BlurType>(t);
}
