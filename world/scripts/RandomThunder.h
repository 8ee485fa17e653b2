#pragma once
// Lightning over a scene: a sky mesh, a lightning mesh and the fog flash at random intervals.
// Each frame the timer grows by the frame time; once it passes the current interval the
// lightning mesh ("_TintColor") and the sky mesh ("_Color", the change colour times
// SkyBoxValue + 1) jump to their change colours through their property blocks, the timer
// restarts and the next interval is drawn; otherwise each returns to its normal colour within
// 1 / speed seconds. The fog follows the same timer without restarting it. An interval is
// uniform in [MinTime, MaxTime]; with Continuous per cent chance it is followed by a quick
// second flash 0.1 s later. Random choices come from the engine's random source. Either mesh
// may be absent. Main thread.
//
// Description fields: "SkyBoxValue", "SkyBoxSpped", "LightningBoxSpped", "FogSpped", "MinTime",
// "MaxTime", "Continuous", and the colours "NormalSkyBoxColor", "ChangeSkyBoxColor",
// "NormalLightningColor", "ChangeLightningColor", "NormalFogColor", "ChangeFogColor";
// "SkyBox" and "LightningBox" are paths below the object to the objects whose mesh renderers
// are used (found at start).
#include <cstdint>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Component.h"

class RandomThunder : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> SkyBox;
    engine::Ref<engine::MeshRenderer> LightningBox;
    float SkyBoxValue = 0.5f;
    float SkyBoxSpped = 7;
    float LightningBoxSpped = 7;
    float FogSpped = 7;
    float MinTime = 1;
    float MaxTime = 4;
    int32_t Continuous = 20;
    engine::Color NormalSkyBoxColor = engine::Color::white();
    engine::Color ChangeSkyBoxColor = engine::Color::white();
    engine::Color NormalLightningColor = engine::Color::white();
    engine::Color ChangeLightningColor = engine::Color::white();
    engine::Color NormalFogColor = engine::Color::white();
    engine::Color ChangeFogColor = engine::Color::white();
    float timer = 0;
    float randomTime = 0;
    bool isNext = false;

    // The next interval (step of the random choice): 0.1 s after a flash marked for a second one.
    float GetRandomTime();
    // How many flashes have happened (the timer restarted).
    int32_t flashCount() const { return flashCount_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void Flash(engine::MeshRenderer& renderer, const std::string& property, engine::Color normal, engine::Color change,
               float speed);

    engine::MaterialPropertyBlock _materialPropertyBlock;
    std::string skyBoxPath_;
    std::string lightningBoxPath_;
    int32_t flashCount_ = 0;
};
