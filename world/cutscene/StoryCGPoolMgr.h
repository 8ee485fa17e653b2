#pragma once
// The story cut-scene pool: the two cameras of a cut-scene and the tables of what it loaded.
//  - The main camera is found lazily by the scene object named "MainCamera"
//    (GameTagLayers::MainCamera) and kept while that object lives.
//  - The cut-scene camera is a copy of the built-in template "prefab/StoryCamera" named
//    "__CGCamera"; reading CGCamera() makes it from the main camera's pose and field of view
//    when it is missing and a main camera exists.
//  - CPS maps a camera-path id to its loaded path object; PreObj maps a preloaded url to its
//    object (none for a failed load). Both keep their entries until CleanAll.
// State lives in one instance made on first use and dropped by Release; the operations are
// static, as the story facade calls them. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Camera;
}

class StoryCGPoolMgr {
public:
    static constexpr const char* kCameraTemplate = "prefab/StoryCamera";
    static constexpr const char* kCameraName = "__CGCamera";

    static StoryCGPoolMgr* Instance();
    static void Release();

    // The main camera: while none is kept (or its object was destroyed), finds the object named
    // "MainCamera" and takes its camera component; null when there is no such object or it has
    // no camera.
    engine::Camera* MainCamera();
    // Enables or disables the main camera component, when there is one.
    static void EnableMainCamera(bool enable);

    // The cut-scene camera, made from the main camera (world position, Euler angles in 0..360,
    // field of view) when it is missing; null when it is missing and there is no main camera.
    static engine::Camera* CGCamera();
    // The cut-scene camera if it exists; never makes one.
    static engine::Camera* ExistingCGCamera();
    // Makes the cut-scene camera when there is none, then sets it up: world pose from the
    // position and the Euler angles (degrees), field of view scaled so the given value holds on
    // a 16:9 screen, far plane 1500, its fixed layers and depth -2; the projected shadow goes
    // off. A missing template (or one without a camera on its root) is logged and nothing is
    // made.
    static void CGCameraCreate(float px, float py, float pz, float rx, float ry, float rz, float fov);
    // The cut-scene camera when it exists and is enabled, else the main camera. Makes nothing.
    static engine::Camera* GetCamera();
    // Switches between the cameras; nothing changes when the cut-scene camera is already in
    // that state. Switching to it copies the main camera's world pose onto it.
    static void CGCameraActive(bool active);
    // When the cut-scene camera exists: destroys its object, enables the main camera and
    // switches the projected shadow on.
    static void CGCameraRemove();
    // Ends a cut-scene, in this order: the fade widget goes, the cut-scene camera goes, every
    // camera path is destroyed, the main camera is enabled, the shadow hook runs (skipped when
    // none is set), CPS is cleared, every preloaded object goes back to the pools and PreObj is
    // cleared.
    static void CleanAll();

    // The step of CleanAll that gives the main player his ground shadow back. The Lua entity
    // facade above this folder sets it at start-up; null clears it.
    static void SetShadowHook(std::function<void()> hook);

    std::map<int32_t, engine::Ref<engine::GameObject>> CPS;
    std::map<std::string, engine::Ref<engine::GameObject>> PreObj;

private:
    static std::unique_ptr<StoryCGPoolMgr> instance_;
    static inline std::function<void()> shadowHook_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::Camera> cgCamera_;
};
