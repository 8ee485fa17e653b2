/*
 * Blurs the camera image by repeated four-tap copies at quarter size and writes it out through a
 * second material. The base material does the blurring, while the final one, built lazily by
 * finalMaterial, combines the result with the mask. CheckResources obtains the final shader
 * through the FindShader override, and finalMaterial returns null until that shader is set. Each
 * pass hands its texture to the next, so one temporary is carried through the loop and released at
 * the end.
 */
#include "world/imageeffects/IE_Blur.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/RenderTexture.h"
#include "resources/bundles/AssetMgr.h"

using engine::RenderTexture;

std::shared_ptr<engine::Shader> IE_Blur::FindShader(const std::string& name) const {
    return VelaBundle::AssetMgr::GetShader(name);
}

bool IE_Blur::CheckResources() {
    // Looked up only while unset, so repeated checks reuse the shader already held.
    if (!finalShader) finalShader = FindShader(kFinalShader);
    if (!Usable(finalShader)) {
        DisableForShader();
        return false;
    }
    return CheckBase();
}

engine::Material* IE_Blur::finalMaterial() {
    // The shared pointer can outlive the engine object it holds, so a destroyed material is
    // dropped and rebuilt rather than handed out.
    if (!finalMaterial_ || finalMaterial_->IsDestroyed()) {
        finalMaterial_.reset();
        if (!finalShader) return nullptr;
        finalMaterial_ = std::make_shared<engine::Material>(finalShader->name());
        finalMaterial_->SetName(finalShader->name());
        finalMaterial_->hideFlags = engine::HideFlags::HideAndDontSave;
        // The mask is bound only here, so it has to be set before the first call; a later change
        // reaches the shader only when the material is made again.
        finalMaterial_->SetTexture("_MaskTex", mask);
    }
    return finalMaterial_.get();
}

void IE_Blur::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    engine::Material* base = material();
    engine::Material* final = finalMaterial();
    // Both materials are needed; if either is missing, the image passes through unblurred.
    if (!base || !final) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const int32_t w = source.width() / 4, h = source.height() / 4;
    std::shared_ptr<RenderTexture> current = RenderTexture::GetTemporary(w, h, 0);
    engine::Graphics::BlitMultiTap(source, *current, base,
                                   {engine::Vector2(-1, -1), engine::Vector2(-1, 1), engine::Vector2(1, 1),
                                    engine::Vector2(1, -1)});
    for (int32_t i = 0; i < iterations; ++i) {
        // The taps move outwards with each pass: with blurSpread 0.6 the offsets are 0.5, 1.1 and
        // 1.7. The added 0.5 keeps the first pass from sampling one point four times.
        const float o = static_cast<float>(i) * blurSpread + 0.5f;
        std::shared_ptr<RenderTexture> next = RenderTexture::GetTemporary(w, h, 0);
        engine::Graphics::BlitMultiTap(*current, *next, base,
                                       {engine::Vector2(-o, -o), engine::Vector2(-o, o), engine::Vector2(o, o),
                                        engine::Vector2(o, -o)});
        // Released after the copy that reads it; the new texture then becomes the input of the
        // next pass.
        RenderTexture::ReleaseTemporary(current);
        current = std::move(next);
    }
    final->SetTexture("_SrcTex", current);
    engine::Graphics::Blit(source, destination, final);
    RenderTexture::ReleaseTemporary(current);
}

void IE_Blur::OnDeserialize(const engine::json::Value& fields) {
    const int64_t n = engine::json::ReadInt(fields, "iterations", iterations);
    // A count outside 0 to 64 keeps the current one; 0 leaves just the first quarter-size copy.
    if (n >= 0 && n <= 64) iterations = static_cast<int32_t>(n);
    blurSpread = engine::json::ReadFloat(fields, "blurSpread", blurSpread);
    const std::string maskName = engine::json::ReadString(fields, "mask", "");
    // An empty or absent name keeps the present mask; any other name replaces it with whatever the
    // lookup returns.
    if (!maskName.empty()) mask = engine::AssetBundle::FindLoadedAsset<engine::Texture2D>(maskName);
}
