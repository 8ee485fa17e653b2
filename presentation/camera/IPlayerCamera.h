#pragma once
// What role presentation asks of the player camera, which lives one layer up (world/): its
// node. The layer that owns the camera registers an implementation at start-up; with none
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

    // Replaces the registered camera (null: none).
    static void Register(std::shared_ptr<IPlayerCamera> camera);
    static IPlayerCamera* Instance();
    // The registered camera's node; null without a camera.
    static engine::Transform* CameraTransform();
};
