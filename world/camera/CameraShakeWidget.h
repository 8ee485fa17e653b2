#pragma once
// Shakes its scene node for a short time (hits, explosions, cut-scene shakes). After all
// updates of each frame a running shake moves the node by the frame's offset. Each offset
// replaces the previous frame's: when nobody has placed the node since the last frame, the last
// offset is taken off first, and when the shake ends the node is put back where it would be
// without it. A camera that something else places each frame (the player camera) is shaken
// round where it was placed; one that nobody places (a cut-scene camera) ends where it began.
// While no shake runs the player camera's shakeLock is cleared. Main thread.
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "world/camera/CameraShake.h"

class CameraShakeWidget : public engine::Component {
public:
    // A short shake up and down: 0.1 s at frequency 0.1.
    void ShakeY(float amplitude);
    // A short shake forward and back: 0.05 s at frequency 0.2.
    void ShakeZ(float amplitude);
    // A shake in random directions for `time` seconds.
    void ShaKeAny(float time, float amplitude, float frequency);
    // Sets the shake without remembering the node's position.
    void PlayCameraShake(ShakeDir direction, float amplitude, float frequency, float time);

    const CameraShake& shake() const { return shake_; }
    bool isShaking() const { return shake_.running(); }
    engine::Vector3 shakePreCachePoint() const { return _shakePreCachePoint; }

protected:
    void LateUpdate() override;

private:
    void Begin(ShakeDir dir, float amplitude, float frequency, float length);
    // The node's position without this widget's last offset.
    engine::Vector3 Base() const;

    CameraShake shake_;
    engine::Vector3 _shakePreCachePoint;
    bool offsetApplied_ = false;
    engine::Vector3 lastOffset_;
    engine::Vector3 placedAt_;  // where the last offset put the node
};
