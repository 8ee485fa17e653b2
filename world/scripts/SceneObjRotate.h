#pragma once
// Turns an object steadily about its vertical axis: at start its local Euler angles become the
// base; each frame while mExcute the heading y grows (left) or falls by speed degrees per
// second, and the object's angles are set to (base x, y, base z). Main thread.
//
// Description fields: "mExcute", "speed", "left", "y".
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

class SceneObjRotate : public engine::Component {
public:
    bool mExcute = false;
    float speed = 0;
    bool left = false;
    engine::Vector3 baseDir;
    float y = 0;

    // The object's local Euler angles to (baseDir.x, y, baseDir.z).
    void SetRotate();

protected:
    void Start() override;
    void Update() override;
    void OnDeserialize(const engine::json::Value& fields) override;
};
