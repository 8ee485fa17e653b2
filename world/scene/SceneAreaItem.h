#pragma once
// Scene-authoring marker: one trigger area, in the quantities of the trigger-area file: its tag,
// its yaw (Angle, degrees about the vertical axis) and its box collider's size (Length x,
// Hight y, Width z). The box collider is made on first use when the object has none, as a
// trigger. Description fields: "areaTag", "angle". Main thread.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

class SceneAreaItem : public engine::Component {
public:
    int32_t areaTag = 0;
    float angle = 0;

    float Angle() const { return angle; }
    void SetAngle(float value);
    float Length();
    void SetLength(float value);
    float Hight();
    void SetHight(float value);
    float Width();
    void SetWidth(float value);

    // The object's box collider, made as a trigger when it has none.
    engine::BoxCollider* box();

protected:
    void OnDeserialize(const engine::json::Value& fields) override {
        areaTag = static_cast<int32_t>(engine::json::ReadInt(fields, "areaTag", areaTag));
        angle = engine::json::ReadFloat(fields, "angle", angle);
    }
};
