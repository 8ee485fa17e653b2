#pragma once
// A random drift of a UI element about its home (its local position when the component was
// created). When enabled, and whenever more than Refresh seconds of real time have passed since
// the last choice, a whole angle 0..359 from the engine's random source turns the up direction
// about the forward axis, the target becomes home + that direction × Range, and the drift
// direction the unit vector from the element to the target (zero closer than 1e-5). Each frame
// the element moves by direction × Step in local space and, with Rotaion, turns RotaionStep
// degrees about the world forward axis; it is not stopped at the target. Disabling puts it back
// at home. Main thread.
//
// Description fields: "Refresh", "Range", "Step", "Rotaion", "RotaionStep".
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

class UIRandomMove : public engine::Component {
public:
    float Refresh = 2;
    float Range = 10;
    float Step = 0.2f;
    bool Rotaion = false;
    float RotaionStep = 0.2f;

    engine::Vector3 home() const { return home_; }
    engine::Vector3 target() const { return target_; }
    engine::Vector3 direction() const { return direction_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void Choose();

    engine::Vector3 home_;
    engine::Vector3 target_;
    engine::Vector3 direction_;
    float lastChoice_ = 0;
};
