#pragma once
// Camera image effect: one ring wave spreading from a point of the screen, through the
// "Hidden/ImageEffects/Waves2" material; the scene transition adds it to the camera. The wave
// counts from the game time at which the component was created (waveStartTime), so two on one
// camera are two independent waves. With every image: "_distanceFactor", "_timeFactor",
// "_totalFactor" (always 5: the shader's tuned value; the field is kept but not passed),
// "_waveWidth", "_curWaveDis" = (game time - waveStartTime) x waveSpeed, and "_startPos"; one
// copy. Main thread.
//
// Description fields: "distanceFactor", "timeFactor", "totalFactor", "waveWidth", "waveSpeed",
// "startPos" ([x, y, z, w]).
#include "platform/engine/math/Vector.h"
#include "world/imageeffects/PostProcessBase.h"

class IE_Waves2 : public PostProcessBase {
public:
    static constexpr const char* kShader = "Hidden/ImageEffects/Waves2";
    static constexpr float kPassedTotalFactor = 5.0f;
    IE_Waves2();

    float distanceFactor = 60.0f;
    float timeFactor = -20.0f;
    float totalFactor = 20.0f;  // not passed
    float waveWidth = 1.0f;
    float waveSpeed = 1.0f;
    engine::Vector4 startPos{0.5f, 0.5f, 0, 0};
    float waveStartTime = 0;  // game time when created

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void OnDeserialize(const engine::json::Value& fields) override;
};
