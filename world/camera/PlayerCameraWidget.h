#pragma once
// The player camera: the component on the main camera that follows the player. It keeps a
// separate scene object, the focal point, that trails the followed entity; each frame the
// active one of five handlers (FreeHandler, FixedHandler, TurnHandler, FallHandler,
// SkyHandler) turns touch, mouse or scripted angles into an orbit angle and distance, and after
// all updates it places the camera on a sphere round the focal point, in front of walls,
// fading the occlusion boxes in between.
//
// One player camera at a time: Instance is the component of the last initilize and is cleared
// by Release and by the component's destruction. The followed target is held weakly when it is
// an engine object (an entity), so a destroyed entity reads as a disposed target. Main thread.
#include <array>
#include <cstdint>
#include <memory>

#include "entities/IPlayerCameraTarget.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Component.h"
#include "world/camera/CameraHandler.h"
#include "world/camera/CameraTypes.h"

namespace engine {
class Transform;
}

class CameraShakeWidget;
class ScannerEffect;

class PlayerCameraWidget : public engine::Component {
public:
    PlayerCameraWidget();
    ~PlayerCameraWidget() override;

    // ---- settings (start values as the camera is made) ----
    CameraHandlerType HandlerType = CameraHandlerType::Free;
    FollowType followType = FollowType::Smooth;
    int32_t collisionLayers = 0;  // "BlockCameraMask": geometry that pulls the camera in
    int32_t occlusionLayers = 0;  // "OcclusionMask": occlusion boxes that fade
    engine::Vector2 originRotation{0, 4};        // start angle of Free
    engine::Vector2 originLookAtRotation{0, 40};  // start angle of the other handlers
    float originLookAtDistance = 9;
    engine::Vector3 targetOffset{0, 1, 0};
    bool allowRotation = true;
    bool allowZoom = true;
    float touchSensitivity = 0.7f;
    float mobileRotationDelay = 0;  // seconds a touch must last before it turns the camera
    engine::Vector2 rotationSensitivity{5, 5};  // not read
    float minAngle = -15, maxAngle = 85;  // pitch limits, degrees
    engine::Vector2 Angle;  // x yaw, y pitch, degrees
    float zoomSmoothing = 5;
    float mobileZoomSpeed = 0.5f;
    float mobileZoomDeadzone = 7;  // pixels
    float minDistance = 3, distance = 6, maxDistance = 10;
    float minZoomAngle = 0;  // not read
    float rotationSmoothing = 10;
    bool relativeOffset = true;
    bool smoothOffset = true;
    float smoothOffsetSpeed = 5;
    bool shakeLock = false;  // while set the input handlers ignore input

    static PlayerCameraWidget* Instance() { return instance_; }

    // ---- life ----
    // Becomes Instance; scales the distances by SCREEN_RATIO / (screen width / height), always
    // from the distances of the first initilize; takes its node, camera and culling mask;
    // makes the five handlers (once) and starts the active one.
    void initilize();
    // Destroys its scene object and the focal point; idempotent.
    void Dispose();
    // Disposes Instance if there is one and forgets it.
    static void Release();
    // The main camera as the scripts' camera creator makes it: the object "MainCamera" when it
    // exists (its widget, added and initialised when it has none), else a new one with a camera
    // (culling all but "UI" and "NoMainCamera", field of view 60, depth -1, clip planes 0.1 and
    // 1500, HDR, multisampling and occlusion culling off, tag "MainCamera", kept across scene
    // loads), a flare layer and an initialised widget; then, in both cases, collision layers
    // "BlockCameraMask" and "Ground", origin rotation (0, 10) and target offset up.
    static PlayerCameraWidget* CreateMianCamera();

    // ---- target and focal point ----
    IPlayerCameraTarget* target() const { return target_; }
    bool hasTarget() const { return target_ != nullptr; }
    // The target when it is set, not destroyed and not disposed; else null.
    IPlayerCameraTarget* liveTarget() const;
    // The focal point, found or made ("focalPoint", kept across scene loads) when missing.
    engine::Transform* FocalPoint();
    // The focal point as it is (null when there is none yet).
    engine::Transform* focalPointNode() const { return focalPoint_.get(); }
    // Follows t: focal point at once at its position + rotation x targetOffset, then the
    // handler's look-at.
    void LookAtTargetImm(IPlayerCameraTarget* t);
    // With a target: the focal point at once, then the handler's look-at.
    void LookAtTargetImm(bool useLast);
    void UpdateFocalPointImm();
    // The per-frame follow step (smoothing currentOffset, the handler's).
    void UpdateFocalPoint(engine::Vector3& currentOffset);
    void RemoveLookAt();
    void ChangeFollowType(FollowType type) { followType = type; }
    // Lifts the focal point by one unit (a mounted player); applies to the instance at once.
    static void SetDefaultFocalOffset(bool on);
    void UpdateFocalDistance(bool useOffset) { _focalOffsetY = useOffset ? 1.0f : 0.0f; }
    float focalOffsetY() const { return _focalOffsetY; }

    // ---- modes and angles ----
    // The active handler's onExit (when the type changes), then the new one takes the old
    // handler's smoothed rotation and distance and runs Execute (also for the same type). A
    // type outside 1 to 5 is refused (logged) and changes nothing.
    void ChangeMode(CameraHandlerType type);
    void ChangeMode(int32_t type);
    CameraHandlerType GetHandlerType() const { return HandlerType; }
    void UpdateAngle(float x, float y);
    void UpdateAngleY(float y);
    // distance = SCREEN_RATIO x dist / the screen ratio of initilize.
    void setDistance(float dist);
    engine::Vector3 GetOrgPos();
    // Degrees between the camera's forward and the target's (0 without either).
    float getAngleCameraWithTarget() const;
    // The handler of the type (null before initilize or for a type outside 1 to 5).
    CameraHandler* handler(CameraHandlerType type) const;
    CameraHandler* activeHandler() const { return handler(HandlerType); }

    // ---- rendering and access ----
    // Enabled: the camera draws the stored mask; disabled: nothing.
    void SetEnable(bool enable);
    bool isEnabled() const { return _enable; }
    // Clears (isHide) or sets the layer's bit in the stored mask; the camera gets it only while
    // enabled.
    void cullingLayer(int32_t layer, bool isHide);
    int32_t maskLayer() const { return _masklayer; }
    static engine::Transform* GetTransform();
    static engine::Camera* GetCamera();
    engine::Camera* getCamera();
    engine::Transform* getTransform() const { return _t.get(); }
    float curScreenRatio() const { return _curScreenRatio; }
    // The shake component of the camera node, found or added on first use and kept; null when
    // the node is gone.
    CameraShakeWidget* GetShakeWidget();
    // The scan wave from the focal point over the scene (one at a time: ignored while open),
    // with the fog going to fogValue and the picture tinted with color afterwards.
    void OpenScanner(engine::Color color, float fogValue, bool tween);
    // Closes an open scan; when it is over the culling mask is applied again.
    void CloseScanner(bool tween);
    bool isScannerOpen() const { return _isOpenScanner; }
    ScannerEffect* scannerEffect() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline PlayerCameraWidget* instance_ = nullptr;
    static inline bool _defaultFocalOffset = false;

    engine::Ref<engine::Transform> _t;
    engine::Ref<engine::Camera> _camera;
    int32_t _masklayer = -1;
    bool _enable = false;
    float _curScreenRatio = 16.0f / 9.0f;
    std::array<std::unique_ptr<CameraHandler>, 6> _handlers;  // by CameraHandlerType (1 to 5)
    engine::Ref<engine::Transform> focalPoint_;
    float _focalOffsetY = 0;
    bool _isOpenScanner = false;
    engine::Ref<CameraShakeWidget> _shakeWidget;
    engine::Ref<engine::Component> _scannerEffect;
    bool disposed_ = false;

    IPlayerCameraTarget* target_ = nullptr;
    engine::Ref<engine::Object> targetLife_;  // set when the target is an engine object
    bool targetIsObject_ = false;

    // The distances of the first initilize, which every initilize scales.
    bool distancesTaken_ = false;
    float startMinDistance_ = 0, startDistance_ = 0, startMaxDistance_ = 0;
};
