#pragma once
// The orientation points of a camera path and the rotation between them, relative to the
// path object. An entry with a lookAt object turns towards that object from its place on the
// path. A new control point gets an entry fixed to it. Main thread.
#include <cstdint>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Transform.h"
#include "world/camerapath/CameraPathPointList.h"

class CameraPathOrientation : public CameraPathPoint {
public:
    engine::Quaternion rotation;
    engine::Ref<engine::Transform> lookAt;  // [opt]

protected:
    std::string kindName() const override { return "Orientation"; }
};

class CameraPathOrientationList : public CameraPathPointList {
public:
    enum class Interpolation : int32_t { None = 0, Linear = 1, SmoothStep = 2, Cubic = 3 };

    Interpolation interpolation = Interpolation::Cubic;

    CameraPathOrientation* GetPoint(int32_t index) const { return static_cast<CameraPathOrientation*>(pointAt(index)); }
    // At a raw percentage: the identity with no entries, the one entry's rotation, else the
    // entries around p blended: Cubic by spherical cubic interpolation (squad) whose tangents
    // come from the neighbouring entries, Linear and SmoothStep by spherical linear
    // interpolation, None holds the earlier entry's rotation. At an entry's percent the
    // result is that entry's rotation.
    engine::Quaternion GetOrientation(float p) const;

protected:
    void Awake() override;

private:
    void OnPointAdded(CameraPathControlPoint* point);
    // The entry's rotation (towards its lookAt object when it has one); the identity for
    // a gone entry.
    engine::Quaternion RotationAt(int32_t index) const;
    int32_t Neighbour(int32_t index) const;
};
