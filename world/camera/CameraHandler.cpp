// The camera placement, once a frame after all updates:
//   1. goal rotation Rg = Euler(pitch Angle.y, yaw Angle.x, 0);
//   2. the smoothed rotation moves towards it at rotationSmoothing;
//   3. the smoothed distance d moves towards `distance` at zoomSmoothing;
//   4. the wanted position P is `distance` behind the focal point F along the rotation;
//   5. a line cast F -> P against collisionLayers pulls d in to the hit;
//   6. a ray from F towards P, as long as the distance before this frame, against
//      occlusionLayers fades the box it meets, or restores the faded ones when it meets none;
//   7. the camera goes d behind F, half a unit up, and looks at F.
// The ray cast writes into the handler's one-entry buffer, so the step allocates nothing.
#include "world/camera/CameraHandler.h"

#include <cmath>
#include <stdexcept>

#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/scene/OcclusionBoxHelper.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

CameraHandler::CameraHandler(PlayerCameraWidget* camera)
    : _filter(std::make_unique<CameraFilterHelper>()), _camera(camera), _t(camera ? camera->getTransform() : nullptr) {}

void CameraHandler::Start() { throw std::logic_error("CameraHandler::Start is not implemented by this handler"); }

void CameraHandler::LookAtTargetImm(bool /*useOld*/) {
    throw std::logic_error("CameraHandler::LookAtTargetImm is not implemented by this handler");
}

engine::Transform* CameraHandler::focalPoint() const { return _camera ? _camera->focalPointNode() : nullptr; }

void CameraHandler::Update() {
    if (!_filter) return;
    _touchType = _filter->Filter();
    updateHandler();
    _camera->UpdateFocalPoint(_currentOffset);
}

void CameraHandler::LateUpdate() {
    engine::Transform* focal = focalPoint();
    if (!_camera->hasTarget() || !focal || !_t) return;
    const float dt = engine::Time::deltaTime();
    const Quaternion goal = Quaternion::Euler(_camera->Angle.y, _camera->Angle.x, 0);
    _oldRotation = Quaternion::Lerp(_oldRotation, goal, dt * _camera->rotationSmoothing);
    float d = _oldDistance + (_camera->distance - _oldDistance) * engine::Mathf::Clamp01(dt * _camera->zoomSmoothing);
    const Vector3 f = focal->position();
    const Vector3 fwd = _oldRotation * Vector3::forward();
    const Vector3 wanted = f - fwd * _camera->distance;

    engine::RaycastHit wall;
    if (engine::Physics::Linecast(f, wanted, wall, _camera->collisionLayers)) {
        const float toWall = (wall.point - f).magnitude();
        if (d > toWall) d = toWall;
    }
    const int32_t count = engine::Physics::RaycastNonAlloc(engine::Ray(f, wanted - f), hits, _oldDistance, _camera->occlusionLayers);
    if (count > 0) OcclusionBoxHelper::SetOcclusion(hits[0].transform());
    else OcclusionBoxHelper::Resume();

    _oldDistance = d;
    _t->SetPosition(f - fwd * d + Vector3::up() * 0.5f);
    _t->LookAt(f, Vector3::up());
}

Vector3 CameraHandler::getOriginalPos() {
    engine::Transform* focal = focalPoint();
    if (!focal) return _t ? _t->position() : Vector3::zero();
    const float dt = engine::Time::deltaTime();
    const Quaternion goal = Quaternion::Euler(_camera->Angle.y, _camera->Angle.x, 0);
    _oldRotation = Quaternion::Lerp(_oldRotation, goal, dt * _camera->rotationSmoothing);
    _oldDistance += (_camera->distance - _oldDistance) * engine::Mathf::Clamp01(dt * _camera->zoomSmoothing);
    return focal->position() - (_oldRotation * Vector3::forward()) * _oldDistance + Vector3::up() * 0.5f;
}

void CameraHandler::UpdateFocalDistance(bool useOffset) {
    if (useOffset) {
        _lastFocalDistance = _camera->distance;
        _camera->distance = _camera->maxDistance;
    } else {
        _camera->distance = _lastFocalDistance;
    }
}

Entity* CameraHandler::mainPlayer() {
    RolesPool& roles = EntityMgr::Roles();
    if (roles.PlayerID == 0) return nullptr;
    return roles.GetRole(roles.PlayerID);
}

void CameraHandler::reset() {
    _camera->Angle = _camera->originLookAtRotation;
    _oldDistance = _camera->distance = _camera->originLookAtDistance;
    _oldRotation = Quaternion::Euler(_camera->Angle.y, _camera->Angle.x, 0);
}

void CameraHandler::snap() {
    _oldRotation = Quaternion::Euler(_camera->Angle.y, _camera->Angle.x, 0);
    engine::Transform* focal = focalPoint();
    if (!focal || !_t) return;
    const Vector3 f = focal->position();
    _t->SetPosition(f - (_oldRotation * Vector3::forward()) * _oldDistance + Vector3::up() * 0.5f);
    _t->LookAt(f, Vector3::up());
}

void CameraHandler::zoom() {
    float z = 0;
    if (_camera->allowZoom) {
        if (engine::Application::isMobilePlatform() && _touchType == TouchType::Zoom) {
            if (engine::Input::touchCount() == 2) {
                _zoomSpeed = _camera->mobileZoomSpeed;
                const engine::Touch a = engine::Input::GetTouch(0);
                const engine::Touch b = engine::Input::GetTouch(1);
                const float apart = (a.position - b.position).magnitude();
                using engine::TouchPhase;
                if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began ||
                    (a.phase == TouchPhase::Stationary && b.phase == TouchPhase::Stationary)) {
                    _touchZoomDistance = apart;
                } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
                    z = apart - _touchZoomDistance;
                    if (std::fabs(z) < _camera->mobileZoomDeadzone) z = 0;
                }
            }
        } else {
            z = engine::Input::GetAxis("Mouse ScrollWheel");
            _zoomSpeed = 1;
        }
    }
    const float step = z == 0 ? 0.0f : (z < 0 ? _zoomSpeed : -_zoomSpeed);
    _camera->distance = engine::Mathf::Clamp(_camera->distance + step, _camera->minDistance, _camera->maxDistance);
}

Vector3 CameraHandler::ClampAngle(Vector3 a) {
    auto wrap = [](float v) { return v < -180 ? v + 360 : (v > 180 ? v - 360 : v); };
    return {wrap(a.x), wrap(a.y), wrap(a.z)};
}

Vector2 CameraHandler::ClampAngle(Vector2 a) {
    const Vector3 w = ClampAngle(Vector3(a.x, a.y, 0));
    return {w.x, w.y};
}

float CameraHandler::GetAngle(Vector2 from, Vector2 to) {
    return std::atan2(from.y - to.y, from.x - to.x) * engine::Mathf::Rad2Deg + 180.0f;
}
