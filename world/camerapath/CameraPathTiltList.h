#pragma once
// The tilt (roll) points of a camera path and the tilt between them (degrees). A new control
// point gets an entry fixed to it. Main thread.
#include <cstdint>

#include "world/camerapath/CameraPathPointList.h"

class CameraPathTilt : public CameraPathPoint {
public:
    float tilt = 0;  // degrees

protected:
    std::string kindName() const override { return "Tilt"; }
};

class CameraPathTiltList : public CameraPathPointList {
public:
    enum class Interpolation : int32_t { None = 0, Linear = 1, SmoothStep = 2 };

    Interpolation interpolation = Interpolation::SmoothStep;

    CameraPathTilt* GetPoint(int32_t index) const { return static_cast<CameraPathTilt*>(pointAt(index)); }
    // At a raw percentage: 0 with no entries, the one entry's tilt, else None: the next
    // entry's tilt, Linear and SmoothStep: the blend of the entries around p.
    float GetTilt(float p) const;

protected:
    void Awake() override;

private:
    void OnPointAdded(CameraPathControlPoint* point);
};
