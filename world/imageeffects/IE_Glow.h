#pragma once
// Camera image effect: glow of the bright parts, with three shaders set in the scene (the
// downsample, blur and composite shaders) and a material made from each on first use, hidden
// and not saved; the three are destroyed when the component is disabled and made again on
// next use.
//
// When it starts it disables itself without image-effect support, without a downsample shader
// (logged as information: "No downsample shader assigned! Disabling glow.") or when any of the
// three shaders is unsupported.
//
// Each image: glowIntensity is clamped to [0, 10], blurIterations to [0, 30] and blurSpread to
// [0.5, 1] (and stored so); the source is downsampled into a quarter-size texture (colour =
// glowTint with a quarter of its alpha), blurred blurIterations times by four-tap copies at
// (o, o), (-o, o), (o, -o), (-o, -o), o = i x blurSpread + 0.5 (colour alpha =
// clamp01((glowIntensity - 1) / 4) + 0.25), the source is copied to the destination, and the
// blurred texture is drawn over it with the composite material (alpha = clamp01(glowIntensity)).
// Main thread.
//
// Description fields: "glowIntensity", "blurIterations", "blurSpread", "glowTint" ([r, g, b, a]),
// "compositeShader", "blurShader", "downsampleShader" (shader names).
#include <cstdint>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/Component.h"

class IE_Glow : public engine::Component, public engine::IImageEffect {
public:
    static constexpr const char* kNoDownsampleShader = "No downsample shader assigned! Disabling glow.";

    float glowIntensity = 1.5f;
    int32_t blurIterations = 3;
    float blurSpread = 0.7f;
    engine::Color glowTint{1, 1, 1, 0};
    std::shared_ptr<engine::Shader> compositeShader;
    std::shared_ptr<engine::Shader> blurShader;
    std::shared_ptr<engine::Shader> downsampleShader;

    // The materials, made on first use; null without their shader.
    engine::Material* compositeMaterial() { return Made(compositeMaterial_, compositeShader); }
    engine::Material* blurMaterial() { return Made(blurMaterial_, blurShader); }
    engine::Material* downsampleMaterial() { return Made(downsampleMaterial_, downsampleShader); }

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    static engine::Material* Made(std::shared_ptr<engine::Material>& slot, const std::shared_ptr<engine::Shader>& shader);
    std::shared_ptr<engine::Material> compositeMaterial_;
    std::shared_ptr<engine::Material> blurMaterial_;
    std::shared_ptr<engine::Material> downsampleMaterial_;
};
