#pragma once
// A change of fog, ambient light, sky and clouds when the player walks into a trigger: on an
// object with a trigger collider, a collider tagged trigger_tag entering it (with timer > 0)
// sets the scene's fog mode and starts the change for timer / (the frame time then) frames,
// clamped to the int range; a frame time of 0 starts nothing. Each of those frames every value
// moves the fraction k = frame time (clamped to 0..1) of the way to its target: the fog colour,
// density, start and end, the ambient light; the main colour, "_cRange" and "_Range" of the
// materials of the objects tagged "sky" and the main colour of those tagged "cloud". The tagged
// collider leaving stops the change where it is; entering again restarts the count. The sky and
// cloud materials are taken at start. Main thread.
//
// Description fields: "trigger_tag", "timer", "fogMode" (1 linear, 2 exponential, 3 squared),
// "fogdensity", "fogstart", "fogend", "fogColor", "skyColor", "SkyCRange", "SkyRange",
// "cloudColor", "ambientColor" (colours [r, g, b, a]).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/scene/Component.h"

class EnvironmectChange : public engine::Component {
public:
    std::string trigger_tag = "MainPlayer";
    float timer = 0;
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogdensity = 0;
    float fogstart = 0;
    float fogend = 0;
    engine::Color fogColor = engine::Color::white();
    engine::Color skyColor = engine::Color::white();
    float SkyCRange = 0;
    float SkyRange = 0;
    engine::Color cloudColor = engine::Color::white();
    engine::Color ambientColor = engine::Color::white();
    std::vector<std::shared_ptr<engine::Material>> skyMats;
    std::vector<std::shared_ptr<engine::Material>> cloudMats;
    bool active = false;
    int32_t updateCount = 0;
    int32_t currCount = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDeserialize(const engine::json::Value& fields) override;
};
