#pragma once
// The player camera as the layers below world/ see it (IPlayerCamera): every call goes to
// PlayerCameraWidget::Instance at the time of the call and does nothing while there is none.
// Install registers it (start-up), Uninstall removes it (quit). Main thread.
#include "presentation/camera/IPlayerCamera.h"

class PlayerCameraBridge : public IPlayerCamera {
public:
    engine::Transform* GetTransform() override;
    bool Exists() override;
    void UpdateAngle(float yaw, float pitch) override;
    float rotationSmoothing() override;
    void SetRotationSmoothing(float value) override;
    void SetEnable(bool enable) override;
    void ChangeFollowType(int32_t type) override;
    float GetDistance() const override;
    float GetMaxDistance() const override;
    void SetDistance(float distance) override;
    // Stored by the camera also while there is none. The shakes wait for a shake component:
    // until the camera has one they do nothing.
    void SetDefaultFocalOffset(bool on) override;

    static void Install();
    static void Uninstall();
};
