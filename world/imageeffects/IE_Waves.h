#pragma once
// Camera image effect: screen waves through the "Hidden/ImageEffects/Waves" material. "_Speed"
// and "_Amplitude" are set when it starts and with every image; one copy. Main thread.
//
// Description fields: "speed", "amplitude".
#include "world/imageeffects/PostProcessBase.h"

class IE_Waves : public PostProcessBase {
public:
    static constexpr const char* kShader = "Hidden/ImageEffects/Waves";
    IE_Waves() : PostProcessBase(kShader) {}

    float speed = 10.0f;
    float amplitude = 0.05f;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void Start() override { SetProperties(); }
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void SetProperties();
};
