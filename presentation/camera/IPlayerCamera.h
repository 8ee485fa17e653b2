#pragma once
// What the code below world/ (role presentation, the role states, the main player's camera
// look) asks of the player camera, which lives one layer up: its node, its angles and rotation
// smoothing, whether it draws, and how its focal point follows. The layer that owns the camera
// registers an implementation at start-up; with none registered (or while there is no camera)
// the node is null, the setters do nothing and the callers take their "no camera" path. Main
// thread.
#include <cstdint>
#include <memory>

namespace engine {
class Transform;
}

class IPlayerCamera {
public:
    virtual ~IPlayerCamera() = default;
    // The camera's node, or null when there is no camera.
    virtual engine::Transform* GetTransform() = 0;
    // Whether a player camera exists now.
    virtual bool Exists() { return GetTransform() != nullptr; }
    // The wanted yaw and pitch (degrees), as the active mode takes them.
    virtual void UpdateAngle(float /*yaw*/, float /*pitch*/) {}
    // The rate at which the camera turns towards its wanted angle.
    virtual float rotationSmoothing() { return 0; }
    virtual void SetRotationSmoothing(float /*value*/) {}
    // true: the camera draws its usual layers; false: nothing.
    virtual void SetEnable(bool /*enable*/) {}
    // How the focal point follows the target: 1 smooth, 2 fixed.
    virtual void ChangeFollowType(int32_t /*type*/) {}

    // Replaces the registered camera (null: none).
    static void Register(std::shared_ptr<IPlayerCamera> camera);
    static IPlayerCamera* Instance();
    // The registered camera's node; null without a camera.
    static engine::Transform* CameraTransform();

    // The wanted distance with its upper limit (a jump of the main player changes them).
    // Nothing, and 0, unless the camera offers them.
    virtual float GetDistance() const { return 0; }
    virtual float GetMaxDistance() const { return 0; }
    virtual void SetDistance(float /*distance*/) {}

    // The focal point's default offset for a rider (true: mounted) or a role on foot. Kept
    // by the camera side also while there is no camera.
    virtual void SetDefaultFocalOffset(bool /*on*/) {}
    // The three shakes of the camera's shake component (nothing without one): vertical, in
    // depth, and in any direction for time seconds.
    virtual void ShakeY(float /*amplitude*/) {}
    virtual void ShakeZ(float /*amplitude*/) {}
    virtual void ShaKeAny(float /*time*/, float /*amplitude*/, float /*frequency*/) {}
};
