/*
 * Hands the ring's settings and its present distance to the material before each copy. The
 * distance is worked out afresh from the game time, so nothing is carried over from one image to
 * the next.
 */
#include "world/imageeffects/IE_Waves2.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/render/Graphics.h"

IE_Waves2::IE_Waves2() : PostProcessBase(kShader), waveStartTime(engine::Time::time()) {}

void IE_Waves2::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (engine::Material* m = material()) {
        m->SetFloat("_distanceFactor", distanceFactor);
        m->SetFloat("_timeFactor", timeFactor);
        m->SetFloat("_totalFactor", kPassedTotalFactor);
        m->SetFloat("_waveWidth", waveWidth);
        // With waveSpeed 2 and 1.5 seconds since creation this gives 3. It has no upper limit and
        // keeps growing.
        m->SetFloat("_curWaveDis", (engine::Time::time() - waveStartTime) * waveSpeed);
        m->SetVector("_startPos", startPos);
    }
    engine::Graphics::Blit(source, destination, material());
}

void IE_Waves2::OnDeserialize(const engine::json::Value& fields) {
    distanceFactor = engine::json::ReadFloat(fields, "distanceFactor", distanceFactor);
    timeFactor = engine::json::ReadFloat(fields, "timeFactor", timeFactor);
    totalFactor = engine::json::ReadFloat(fields, "totalFactor", totalFactor);
    waveWidth = engine::json::ReadFloat(fields, "waveWidth", waveWidth);
    waveSpeed = engine::json::ReadFloat(fields, "waveSpeed", waveSpeed);
    const engine::json::Value& p = engine::json::Member(fields, "startPos");
    // The point is replaced only as a whole: an array of three numbers, or one holding a
    // non-number, leaves startPos as it was.
    if (p.is_array() && p.size() == 4 && p[0].is_number() && p[1].is_number() && p[2].is_number() && p[3].is_number())
        startPos = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
}
