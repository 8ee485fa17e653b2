#pragma once
// Base of the entries of the six point lists of a camera path: where on the path the entry
// lies. A component on the path object. Percentages are raw path percentages (the curve
// parameter that GetPathPosition takes without normalising). Main thread.
#include <cstdint>
#include <string>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "world/camerapath/CameraPathControlPoint.h"

class CameraPathPoint : public engine::Component {
public:
    enum class PositionModes : int32_t { Free = 0, FixedToPoint = 1, FixedToPercent = 2 };

    PositionModes positionModes = PositionModes::Free;
    engine::Ref<CameraPathControlPoint> point;             // FixedToPoint
    engine::Ref<CameraPathControlPoint> cpointA, cpointB;  // Free: between these two
    float curvePercentage = 0;                             // Free: the fraction from cpointA to cpointB
    std::string customName;
    int32_t index = 0;
    engine::Vector3 worldPosition;
    bool lockPoint = false;

    // The control point's percentage when fixed to a point (while it lives), else the stored one.
    float percent() const {
        if (positionModes == PositionModes::FixedToPoint)
            if (CameraPathControlPoint* p = point.get()) return p->percentage;
        return percent_;
    }
    void SetPercent(float p) { percent_ = p; }
    // The same in normalised terms.
    float animationPercentage() const {
        if (positionModes == PositionModes::FixedToPoint)
            if (CameraPathControlPoint* p = point.get()) return p->normalisedPercentage;
        return animationPercentage_;
    }
    void SetAnimationPercentage(float p) { animationPercentage_ = p; }

    // customName, or the entry kind and its index ("Event 2") when it is empty.
    std::string displayName() const { return customName.empty() ? kindName() + " " + std::to_string(index) : customName; }

protected:
    virtual std::string kindName() const { return "Point"; }

private:
    float percent_ = 0;
    float animationPercentage_ = 0;
};
