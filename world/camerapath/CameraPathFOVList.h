#pragma once
// The field-of-view points of a camera path and the field of view between them (degrees).
// A new control point gets an entry fixed to it. Main thread.
#include <cstdint>

#include "world/camerapath/CameraPathPointList.h"

class CameraPathFOV : public CameraPathPoint {
public:
    float FOV = 60.0f;  // degrees (an orthographic size in the two-dimensional mode)

protected:
    std::string kindName() const override { return "FOV"; }
};

class CameraPathFOVList : public CameraPathPointList {
public:
    enum class Interpolation : int32_t { None = 0, Linear = 1, SmoothStep = 2 };
    static constexpr float kDefaultFOV = 60.0f;

    Interpolation interpolation = Interpolation::SmoothStep;

    CameraPathFOV* GetPoint(int32_t index) const { return static_cast<CameraPathFOV*>(pointAt(index)); }
    // At a raw percentage: 60 with no entries, the one entry's value, else the blend of the
    // entries around p (None blends linearly, as Linear does).
    float GetValue(float p) const;

protected:
    void Awake() override;

private:
    void OnPointAdded(CameraPathControlPoint* point);
};
