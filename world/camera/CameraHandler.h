#pragma once
// Base of the player camera's five handlers: the per-frame input step (touch filter, the
// handler's input maths, the focal point's follow step) and the camera placement after all
// updates (the orbit rotation and distance eased towards the wanted ones, pulled in front of
// walls, fading the occlusion box the ray to the focal point meets). A handler belongs to one
// PlayerCameraWidget, which outlives it. The per-frame steps allocate nothing: the ray-hit
// buffer of one entry and the filter are made by the constructor. Main thread.
#include <array>
#include <memory>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/physics/RaycastHit.h"
#include "world/camera/CameraFilterHelper.h"
#include "world/camera/CameraTypes.h"
#include "world/camera/ICameraHandler.h"

namespace engine {
class Transform;
}

class Entity;
class PlayerCameraWidget;

class CameraHandler : public ICameraHandler {
public:
    // Degrees per unit of clamped input.
    static constexpr float InputRotationSensitivity = 5.0f;

    explicit CameraHandler(PlayerCameraWidget* camera);
    ~CameraHandler() override = default;

    // Every handler gives its own start angle and look-at; the base ones throw
    // std::logic_error (not implemented).
    void Start() override;
    void LookAtTargetImm(bool useOld) override;
    virtual void UpdateAngleY(float /*pitch*/) {}
    void UpdateAngle(engine::Vector2 /*angle*/) override {}
    void LookAtPoint(engine::Vector3 /*point*/) override {}
    // Called when the handler becomes active.
    void Execute() override {}
    // The input step: filter, updateHandler, then the focal point's follow step.
    void Update() override;
    // The camera placement (see the .cpp).
    void LateUpdate() override;
    // true: remember distance and zoom out to maxDistance; false: the remembered distance back.
    void UpdateFocalDistance(bool useOffset) override;
    // The handler's input maths (nothing here).
    virtual void updateHandler() {}
    // Called when another handler takes over.
    virtual void onExit() {}
    // One smoothing step of rotation and distance without casts; the position the camera
    // would take (the camera does not move). The camera node's position without a focal point.
    virtual engine::Vector3 getOriginalPos();

    void setOldDistance(float distance) override { _oldDistance = distance; }
    float oldDistance() const override { return _oldDistance; }
    void setOldRotation(engine::Quaternion rotation) override { _oldRotation = rotation; }
    engine::Quaternion oldRotation() const override { return _oldRotation; }

    engine::Transform* focalPoint() const;
    TouchType touchType() const { return _touchType; }
    ICameraFilter* filter() const { return _filter.get(); }

    // Each component below -180 gets +360, above 180 gets -360, once.
    static engine::Vector3 ClampAngle(engine::Vector3 angle);
    static engine::Vector2 ClampAngle(engine::Vector2 angle);
    // atan2(from.y - to.y, from.x - to.x) in degrees + 180.
    static float GetAngle(engine::Vector2 from, engine::Vector2 to);

protected:
    // The main player's entity from the role registry; null when there is none.
    static Entity* mainPlayer();
    // Angle, _oldDistance and distance from the origin look-at values (the reset of the
    // handlers other than Free).
    void reset();
    // The camera behind the focal point at _oldDistance and the current angle, looking at it.
    void snap();
    // The zoom part of the drag handlers: pinch on a phone, the wheel elsewhere.
    void zoom();

    std::unique_ptr<ICameraFilter> _filter;
    PlayerCameraWidget* _camera;
    engine::Transform* _t = nullptr;
    float _lastFocalDistance = 0;
    TouchType _touchType = TouchType::None;
    float _touchZoomDistance = 0;
    float _zoomSpeed = 0;
    engine::Vector3 _currentOffset;
    float _oldDistance = 0;
    engine::Quaternion _oldRotation = engine::Quaternion::identity();
    std::array<engine::RaycastHit, 1> hits;

    // Of the drag handlers.
    float _mobileAngle = 0;
    float _touchTimer = 0;
    bool _mobileSwipe = false;
    float _mobileSwipeStartTime = 0;
    engine::Vector2 _theLastAngle;
    double _dragTimestrap = 0;
};
