/*
 * Saves the object's angles once at start, then each frame sets the saved x and z with a running
 * heading y; while mExcute is false Update leaves the object's angles alone.
 */
#include "world/scripts/SceneObjRotate.h"

#include "platform/engine/Time.h"
#include "platform/engine/scene/Transform.h"

void SceneObjRotate::Start() { baseDir = transform()->localEulerAngles(); }

void SceneObjRotate::Update() {
    if (!mExcute) return;
    const float turn = engine::Time::deltaTime() * speed;
    // At speed 90 and a frame of 0.02 s the step is 1.8 degrees.
    y = left ? y + turn : y - turn;
    SetRotate();
}

void SceneObjRotate::SetRotate() { transform()->SetLocalEulerAngles({baseDir.x, y, baseDir.z}); }

void SceneObjRotate::OnDeserialize(const engine::json::Value& fields) {
    mExcute = engine::json::ReadBool(fields, "mExcute", mExcute);
    speed = engine::json::ReadFloat(fields, "speed", speed);
    left = engine::json::ReadBool(fields, "left", left);
    y = engine::json::ReadFloat(fields, "y", y);
}
