#pragma once
// A timed dissolve in and out of one material's "_Amount": at start the material of the first
// renderer in the object's tree (its own copy) gets "_Amount" = StartValue; each enable
// restarts the timeline. Each frame, after adding the frame time to the time used:
//   waiting   while Delay > 0 and the time is below Delay: nothing;
//   fade in   while Delay < time < Delay + FadeInDuration (FadeInDuration > 0): the value falls
//             by the frame time, not below 0;
//   fade out  while E < time < E + FodeOutDuration, E = Delay + FadeInDuration + Duration
//             (FodeOutDuration > 0): the value rises by the frame time, without bound.
// The value moves one unit per second whatever the durations, which only bound the windows:
// authored effects are timed to that rate. Main thread.
//
// Description fields: "StartValue", "Delay", "Duration", "FadeInDuration", "FodeOutDuration".
#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Component.h"

class DissolveAddScript : public engine::Component {
public:
    float StartValue = 1;
    float Delay = 0;
    float Duration = 0;
    float FadeInDuration = 0;
    float FodeOutDuration = 0;
    float _useTime = 0;
    std::shared_ptr<engine::Material> _mat;
    float _value = 0;
    float _deltaTime = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDeserialize(const engine::json::Value& fields) override;
};
