#pragma once
// A player camera for the entity tests: a node turned to a yaw, and the turning calls the
// main player makes, recorded. Registered while the test runs.
#include <memory>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/camera/IPlayerCamera.h"

namespace noxtest {

class PlayerCameraProbe : public IPlayerCamera {
public:
    struct Turn {
        float smoothing;
        float yaw;
        float pitch;
    };
    // A camera node at that yaw (degrees), registered as the player camera.
    static std::shared_ptr<PlayerCameraProbe> Install(float yaw) {
        auto camera = std::make_shared<PlayerCameraProbe>();
        camera->node_ = engine::GameObject::Create("playerCamera");
        camera->node_->transform()->SetRotation(engine::Quaternion::Euler(engine::Vector3{0, yaw, 0}));
        IPlayerCamera::Register(camera);
        return camera;
    }
    engine::Transform* GetTransform() override { return node_ ? node_->transform() : nullptr; }
    void SetRotationSmoothing(float smoothing) override { smoothing_ = smoothing; }
    void UpdateAngle(float yaw, float pitch) override { turns.push_back({smoothing_, yaw, pitch}); }

    std::vector<Turn> turns;

private:
    engine::GameObject* node_ = nullptr;
    float smoothing_ = 0;
};

}  // namespace noxtest
