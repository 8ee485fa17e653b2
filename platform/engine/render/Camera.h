#pragma once
// A camera: the view values the client sets (field of view, orthographic size, clip planes).
// Nothing is drawn. Lookups: the main camera (the first enabled camera on an active object
// tagged "MainCamera"), every enabled camera, and the camera on an object or its children.
// Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace engine {

class GameObject;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Every enabled camera on an active object of the current engine, in creation order.
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }
    // The camera on the object or on one of its active descendants (depth first); null when
    // the object is null or there is none.
    static Camera* FindOn(const GameObject* object);
};

}  // namespace engine
