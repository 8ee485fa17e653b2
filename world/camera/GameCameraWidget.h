#pragma once
// A simple follow camera for scenes: trails a target node at an offset with a critically
// damped spring, can look at a point, shake, and animate its offset for a while
// (PlayChangeOffset: the offset grows by `change` over `changeTime` seconds, holds, and snaps
// back once `keepTime` seconds have passed since the start). One at a time: Instance is the
// last one made. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "world/camera/CameraShake.h"

namespace engine {
class Transform;
}

class GameCameraWidget : public engine::Component {
public:
    enum class LookAtType : int32_t { None = 0, Point = 1 };

    static constexpr engine::Vector3 DefaultTargetOffset{5.27f, 6.8f, 4.13f};
    static constexpr engine::Vector3 DefaultRotaion{45.648f, 231.63f, 0};  // not read
    static constexpr float DefaultCameraDamping = 0.3f;

    GameCameraWidget();
    ~GameCameraWidget() override;
    static GameCameraWidget* Instance() { return instance_; }

    // Follows node; the new offset is where the camera settles (the offset in use keeps its
    // value until an offset animation ends). With immediately the camera jumps there at once,
    // turned to the Euler angles.
    void SetTargetObj(engine::Transform* node, engine::Vector3 rotation, engine::Vector3 offset, bool immediately);
    void SetLookAt(engine::Vector3 targetPosition, engine::Vector3 rotation, engine::Vector3 offset);
    // Looks at the point while following.
    void FaceTo(engine::Vector3 lookAtPoint, engine::Vector3 offset, engine::Vector3 rotation);
    void PlayChangeOffset(engine::Vector3 change, float changeTime, float keepTime);
    void PlayChangeOffsetImm(engine::Vector3 change) { m_changeOffset = change; }
    void ShakeY();
    void ShaleAny(float time);
    void PlayCameraShake(ShakeDir direction, float amplitude, float frequency, float time);
    void Hide();
    void Show();

    engine::Vector3 curTargetOffset() const { return m_curTargetOffset; }
    engine::Vector3 targetOffset() const { return m_targetOffset; }
    engine::Vector3 lookAtTarget() const { return m_lookAtTarget; }
    LookAtType lookAtType() const { return m_lookAtType; }
    float keepTime() const { return m_KeepTime; }
    const CameraShake& shake() const { return shake_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline GameCameraWidget* instance_ = nullptr;

    engine::Vector3 m_cameraVelocity;
    engine::Ref<engine::Transform> m_cameraObj;
    float m_cameraDamping = DefaultCameraDamping;
    engine::Vector3 m_targetOffset = DefaultTargetOffset;
    engine::Vector3 m_changeOffset;
    float m_changedTime = 0;
    float m_changeTimeStep = 0;
    engine::Vector3 m_curTargetOffset = DefaultTargetOffset;
    CameraShake shake_;
    engine::Vector3 _shakePreCachePoint;
    bool m_moving = false;  // not read
    engine::Vector3 m_lookAtTarget;
    engine::Vector3 m_lookAtPosition;
    float m_KeepTime = 0;
    float m_changeOffsetTime = 0;  // not used
    engine::Ref<engine::Transform> m_targetObj;
    LookAtType m_lookAtType = LookAtType::None;
};
