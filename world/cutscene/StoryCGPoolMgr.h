#pragma once
// The story cut-scene pool. So far its main-camera lookup: the main camera is found lazily by
// the scene object named "MainCamera" (GameTagLayers::MainCamera) and kept while that object
// lives; EnableMainCamera switches its camera component. Made on first use by Instance,
// dropped by Release. Main thread.
#include <memory>

#include "platform/engine/scene/Object.h"

namespace engine {
class Camera;
}

class StoryCGPoolMgr {
public:
    static StoryCGPoolMgr* Instance();
    static void Release();

    // The main camera: while none is kept (or its object was destroyed), finds the object named
    // "MainCamera" and takes its camera component; null when there is no such object or it has
    // no camera.
    engine::Camera* MainCamera();
    // Enables or disables the main camera component, when there is one.
    static void EnableMainCamera(bool enable);

private:
    static std::unique_ptr<StoryCGPoolMgr> instance_;
    engine::Ref<engine::Camera> mainCamera_;
};
