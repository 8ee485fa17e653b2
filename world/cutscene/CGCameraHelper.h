#pragma once
// Placing, binding, fading and shaking the story cut-scene camera, switching between it and
// the main camera, and editing their culling masks. The operations that act on the cut-scene
// camera make it from the main camera when it is missing (StoryCGPoolMgr::CGCamera); the ones
// that only take something away (DestoryCameraFadeWidget, DelShake) make nothing. A missing
// camera, widget, role or object makes an operation do nothing, silently. Static; main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CGCameraHelper {
public:
    enum class Fade : int32_t { FadeIn = 1, FadeOut = 2 };
    using Complete = std::function<void()>;

    // CGCameraCreate with the pose and field of view; then bind role id 0 detaches the camera
    // keeping its world pose, another id puts it under the role model's child "camera" (at its
    // origin) or, without one, under the role's object keeping its world pose; an unknown role
    // leaves the parent as it was. useFade runs a 1 s fade-in on the camera.
    static void SetCamera(float px, float py, float pz, float rx, float ry, float rz, float fov, int64_t bindId,
                          bool useFade);
    // Re-parents the active object named `name` under the object named `bindName` (a root object
    // when that is empty or missing) without keeping its world pose, then sets its local rotation
    // (Euler degrees) and local position.
    static void SetGameObjectBind(const std::string& name, const std::string& bindName, float px, float py, float pz,
                                  float rx, float ry, float rz);
    // The cut-scene camera's fade widget (added when missing): fade 1 its fade-in, any other its
    // fade-out, over time seconds, then complete. Without a cut-scene camera: nothing.
    static void PlayCameraFade(int32_t fade, float time, Complete complete);
    // Fade 1: the player camera's fade-in; any other: its fade-out; then complete.
    static void MainCameraFade(int32_t fade, float time, Complete complete);
    // Destroys the cut-scene camera's fade widget, or when it has none the main camera's.
    static void DestoryCameraFadeWidget();
    // A shake in random directions on the cut-scene camera (its shake widget added when missing).
    static void Shake(float duration, float amplitude, float frequency);
    // Destroys the cut-scene camera's shake widget, if any.
    static void DelShake();
    // Switches to the main camera (toMainCamera) or to the cut-scene camera. With a fade the
    // camera being left fades out over 1 s, the cameras swap, the other fades in over 1 s and
    // complete follows; without one they swap at once (the projected shadow on for the main
    // camera, off for the cut-scene one) and complete follows. With a camera missing, complete
    // at once. A null complete is skipped.
    static void CameraReplace(bool toMainCamera, bool useFade, Complete complete);
    // For each layer number n in order, sets (show) or clears bit n mod 32 of the culling mask
    // of the main camera or of the cut-scene camera. A negative number is refused with a
    // logged error and the others still apply.
    static void CameraCullingMask(bool mainCamera, bool show, const std::vector<int32_t>& layers);
};
