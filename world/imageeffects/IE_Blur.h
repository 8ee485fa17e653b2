#pragma once
// Camera image effect: a soft blur of the whole image (the NPC close-up camera uses it), with
// the shaders "Hidden/ImageEffects/Simpleblur" (the base material) and
// "Hidden/ImageEffects/BlurFinal" (the final one) from the shader service.
//
// Each image: a four-tap copy of the source into a quarter-size texture at offsets (-1, -1),
// (-1, 1), (1, 1), (1, -1); then iterations four-tap copies into new quarter-size textures at
// (-o, -o), (-o, o), (o, o), (o, -o), o = i x blurSpread + 0.5 for copy i; the final material's
// "_SrcTex" = the result ("_MaskTex" = mask, set when the material is made), and the source is
// copied to the destination through it. The final shader is checked before the base checks.
// Main thread.
//
// Description fields: "iterations", "blurSpread", "mask" (the name of a texture in a loaded
// bundle).
#include <cstdint>
#include <memory>
#include <string>

#include "world/imageeffects/PostProcessBase.h"

class IE_Blur : public PostProcessBase {
public:
    static constexpr const char* kShader = "Hidden/ImageEffects/Simpleblur";
    static constexpr const char* kFinalShader = "Hidden/ImageEffects/BlurFinal";
    IE_Blur() : PostProcessBase(kShader) {}

    int32_t iterations = 3;
    float blurSpread = 0.6f;
    std::shared_ptr<engine::Object> mask;
    std::shared_ptr<engine::Shader> finalShader;

    // The final material, made once from finalShader with "_MaskTex" = mask; null without it.
    engine::Material* finalMaterial();
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    std::shared_ptr<engine::Shader> FindShader(const std::string& name) const override;
    bool CheckResources() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    std::shared_ptr<engine::Material> finalMaterial_;
};
