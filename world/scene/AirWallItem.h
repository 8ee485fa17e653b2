#pragma once
// Scene-authoring marker: one air wall, in the quantities of the air-wall file: its yaw
// (Angle, degrees about the vertical axis), its size as the object's local scale (Length x,
// Hight y, Width z) and its box collider's size (BoxX, BoxY, BoxZ). The box collider is made on
// first use when the object has none: a trigger centred at (0, 0.5, 0). Description field:
// "angle". Main thread.
#include <nlohmann/json.hpp>

#include "platform/engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

class AirWallItem : public engine::Component {
public:
    float angle = 0;

    float Angle() const { return angle; }
    void SetAngle(float value);
    float Length() const;
    void SetLength(float value);
    float Hight() const;
    void SetHight(float value);
    float Width() const;
    void SetWidth(float value);
    float BoxX();
    void SetBoxX(float value);
    float BoxY();
    void SetBoxY(float value);
    float BoxZ();
    void SetBoxZ(float value);

    // The object's box collider, made as above when it has none.
    engine::BoxCollider* box();

protected:
    void OnDeserialize(const engine::json::Value& fields) override {
        angle = engine::json::ReadFloat(fields, "angle", angle);
    }
};
