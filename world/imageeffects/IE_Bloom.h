#pragma once
// Camera image effect: a fast bloom through the "Hidden/ImageEffects/FastBloom" material.
//
// Each image (w x h): the bright parts are copied into a texture of a quarter (Low) or half
// (High) size with pass 1, blurred blurIterations times (a vertical then a horizontal pass: 2
// then 3, or 4 then 5 for the Sgx blur), each iteration widening the blur by one texel, and
// laid over the source into the destination with pass 0 ("_Bloom" = the blurred texture).
// "_Parameter" = (blurSize x f + iteration, 0, threshhold, intensity), f = 0.5 at Low and 1 at
// High. Every texture in between is a temporary one given back within the image. Main thread.
//
// Description fields: "threshhold", "intensity", "blurSize", "resolution" (0 Low, 1 High),
// "blurIterations", "blurType" (0 Standard, 1 Sgx).
#include <cstdint>

#include "world/imageeffects/PostProcessBase.h"

class IE_Bloom : public PostProcessBase {
public:
    enum class Resolution : int32_t { Low = 0, High = 1 };
    enum class BlurType : int32_t { Standard = 0, Sgx = 1 };
    static constexpr const char* kShader = "Hidden/ImageEffects/FastBloom";
    IE_Bloom() : PostProcessBase(kShader) {}

    float threshhold = 0.1f;
    float intensity = 0.2f;
    float blurSize = 1.0f;
    Resolution resolution = Resolution::Low;
    int32_t blurIterations = 1;
    BlurType blurType = BlurType::Standard;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    bool CheckResources() override;
    void OnDeserialize(const engine::json::Value& fields) override;
};
