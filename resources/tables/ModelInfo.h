#pragma once
// A model row: the model resource of a role or object with its scale, collider, hit point and
// effect sizes, the movement of a magic weapon and colour shifts of its parts. Key: ID as
// decimal text.
#include <cstdint>
#include <string>
#include <vector>

#include "resources/tables/ConfBase.h"

class ModelInfo : public ConfBase {
    NOX_TYPE(ModelInfo)
    int32_t ID = 0;             // model id
    std::string Model;          // name of the model resource
    float Scale = 0;            // model scale
    int32_t weaponType = 0;     // 1 sword, 2 staff, 3 whisk
    float colliderType = 0;     // collider kind of static objects and NPCs (3: box)
    float volume = 0;           // collider radius or width
    float height = 0;           // model and collider height
    float width = 0;            // box collider depth
    float hitHeight = 0;        // height of the hit point above the feet
    float hitOffsize = 0;       // forward offset of the hit point
    float effectScale = 0;      // scale of effects played on the role
    float selectScale = 0;      // scale of the selection marker; 0: effectScale
    std::vector<float> ModelPos;  // bind position of a magic-weapon part
    float moveSpeed = 0;        // magic weapon: speed
    float maxMoveSpeed = 0;     // magic weapon: top speed
    float speedDisRate = 0;     // magic weapon: distance-to-speed rate
    bool onAttackIsFixedWeapon = false;  // the weapon stays fixed during attacks
    bool isIdle2 = false;       // the role uses the second idle stance
    std::vector<float> hue;     // colour shifts of model parts
    std::vector<float> saturation;
    std::vector<float> value;

    std::string UniqueID() const override { return std::to_string(ID); }
};

NOX_DESCRIBE(ModelInfo) {
    t.Base<ConfBase>();
    t.Field("ID", &ModelInfo::ID);
    t.Field("Model", &ModelInfo::Model);
    t.Field("Scale", &ModelInfo::Scale);
    t.Field("weaponType", &ModelInfo::weaponType);
    t.Field("colliderType", &ModelInfo::colliderType);
    t.Field("volume", &ModelInfo::volume);
    t.Field("height", &ModelInfo::height);
    t.Field("width", &ModelInfo::width);
    t.Field("hitHeight", &ModelInfo::hitHeight);
    t.Field("hitOffsize", &ModelInfo::hitOffsize);
    t.Field("effectScale", &ModelInfo::effectScale);
    t.Field("selectScale", &ModelInfo::selectScale);
    t.Field("ModelPos", &ModelInfo::ModelPos);
    t.Field("moveSpeed", &ModelInfo::moveSpeed);
    t.Field("maxMoveSpeed", &ModelInfo::maxMoveSpeed);
    t.Field("speedDisRate", &ModelInfo::speedDisRate);
    t.Field("onAttackIsFixedWeapon", &ModelInfo::onAttackIsFixedWeapon);
    t.Field("isIdle2", &ModelInfo::isIdle2);
    t.Field("hue", &ModelInfo::hue);
    t.Field("saturation", &ModelInfo::saturation);
    t.Field("value", &ModelInfo::value);
}
