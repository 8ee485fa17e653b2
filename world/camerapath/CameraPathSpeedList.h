#pragma once
// The speed points of a camera path and the speed between them (world units per second).
// A list without entries counts as disabled: the animator then uses its own path speed.
// Main thread.
#include <algorithm>
#include <cstdint>

#include "world/camerapath/CameraPathPointList.h"

class CameraPathSpeed : public CameraPathPoint {
public:
    static constexpr float kMinimumSpeed = 1e-7f;

    float speed() const { return speed_; }
    // Values below 1e-7 are stored as 1e-7.
    void SetSpeed(float s) { speed_ = std::max(s, kMinimumSpeed); }

protected:
    std::string kindName() const override { return "Speed"; }

private:
    float speed_ = 1.0f;
};

class CameraPathSpeedList : public CameraPathPointList {
public:
    enum class Interpolation : int32_t { None = 0, Linear = 1, SmoothStep = 2 };

    Interpolation interpolation = Interpolation::SmoothStep;

    bool enabled() const { return listEnabled && count() > 0; }
    CameraPathSpeed* GetPoint(int32_t index) const { return static_cast<CameraPathSpeed*>(pointAt(index)); }
    // At a raw percentage: the one entry's speed; at 1 or later the last entry's; otherwise p
    // clamped to 0..0.999 and None: the next entry's speed, SmoothStep and Linear: the blend,
    // with the first speed before the first entry and the last after the last. 0 when empty.
    float GetSpeed(float p) const;
};
