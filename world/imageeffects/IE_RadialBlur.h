#pragma once
// Camera image effect: a radial blur about a centre of the screen (0..1 across and up), through
// the "Hidden/ImageEffects/RadialBlur" material. The settings go to "_CenterX", "_CenterY" and
// "_Strength" when it starts and with every image; one copy. Main thread.
//
// Description fields: "centerX", "centerY", "strength".
#include "world/imageeffects/PostProcessBase.h"

class IE_RadialBlur : public PostProcessBase {
public:
    static constexpr const char* kShader = "Hidden/ImageEffects/RadialBlur";
    IE_RadialBlur() : PostProcessBase(kShader) {}

    float centerX = 0.5f;
    float centerY = 0.5f;
    float strength = 1.0f;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void Start() override { SetProperties(); }
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void SetProperties();
};
