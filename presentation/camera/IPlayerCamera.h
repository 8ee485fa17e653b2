#pragma once
// What role presentation and the main player ask of the player camera, which lives one layer
// up (world/): its node, and turning it (the main player's look-at on arrival and its turns
// along a path). The layer that owns the camera registers an implementation at start-up; with none
// registered (or while there is no camera) the node is null and the callers take their "no
// camera" path. Main thread.
#include <memory>

namespace engine {
class Transform;
}

class IPlayerCamera {
public:
    virtual ~IPlayerCamera() = default;
    // The camera's node, or null when there is no camera.
    virtual engine::Transform* GetTransform() = 0;
    // How smoothly the camera follows the next UpdateAngle (1: the camera's own pace). Nothing
    // unless the camera offers it.
    virtual void SetRotationSmoothing(float /*smoothing*/) {}
    // Turns the camera to the yaw and pitch (degrees) about its target. Nothing unless the
    // camera offers it.
    virtual void UpdateAngle(float /*yaw*/, float /*pitch*/) {}

    // Replaces the registered camera (null: none).
    static void Register(std::shared_ptr<IPlayerCamera> camera);
    static IPlayerCamera* Instance();
    // The registered camera's node; null without a camera.
    static engine::Transform* CameraTransform();

    // How the focal point follows its target (FollowType: Smooth 1, Fixed 2), and the wanted
    // distance with its upper limit (a jump of the main player changes them). Nothing, and 0,
    // unless the camera offers them.
    virtual void ChangeFollowType(int /*type*/) {}
    virtual float GetDistance() const { return 0; }
    virtual float GetMaxDistance() const { return 0; }
    virtual void SetDistance(float /*distance*/) {}
};
