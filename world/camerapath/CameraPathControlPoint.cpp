/*
 * Works out a control point's label and the world-space places of the point and its curve handles
 * from path-local values.
 */
#include "world/camerapath/CameraPathControlPoint.h"

#include "platform/engine/scene/Transform.h"

std::string CameraPathControlPoint::displayName() const {
    return customName.empty() ? "Point " + std::to_string(index) : customName;
}

engine::Vector3 CameraPathControlPoint::worldPosition() const { return transform()->TransformPoint(position_); }

// The handle is an offset from the point, so it is only rotated and takes no scale from the
// transform.
engine::Vector3 CameraPathControlPoint::forwardControlPointWorld() const {
    return worldPosition() + transform()->rotation() * forwardControlPoint();
}

engine::Vector3 CameraPathControlPoint::backwardControlPointWorld() const {
    return worldPosition() + transform()->rotation() * backwardControlPoint();
}
