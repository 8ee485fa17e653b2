#pragma once
// The delay points of a camera path: pauses along the way with their ease zones. The start
// delay (introPoint, at 0) and the end delay (outroPoint, at 1) are kept apart from the
// entries; either may be unset, and then counts as a delay of time 0 at its end.
//
// Each frame the animator hands the list its mapped percentage; every delay passed since the
// last call (never the end delay; the start delay only with a time above 0) raises
// CameraPathDelayEvent with its time once. GetEase gives the slow-down before and the
// speed-up after each delay. Main thread.
#include <cstdint>

#include "core/base/Delegate.h"
#include "platform/engine/animation/AnimationCurve.h"
#include "world/camerapath/CameraPathPointList.h"

class CameraPathDelay : public CameraPathPoint {
public:
    float time = 0;  // seconds; 0 or less: wait for Play
    float introStartEasePercentage = 0.1f;  // fraction of the way from the previous delay
    engine::AnimationCurve introCurve = engine::AnimationCurve::Constant(1);
    float outroEndEasePercentage = 0.1f;  // fraction of the way to the next delay
    engine::AnimationCurve outroCurve = engine::AnimationCurve::Constant(1);

protected:
    std::string kindName() const override { return "Delay"; }
};

class CameraPathDelayList : public CameraPathPointList {
public:
    // Percentage steps larger than this are jumps: they fire no delay.
    static constexpr float kJumpThreshold = 0.1f;

    float minimumEaseValue = 0.01f;
    DelegateList<void(float)> CameraPathDelayEvent;

    CameraPathDelay* GetPoint(int32_t index) const { return static_cast<CameraPathDelay*>(pointAt(index)); }
    CameraPathDelay* introPoint() const { return introPoint_.get(); }
    CameraPathDelay* outroPoint() const { return outroPoint_.get(); }
    // Makes the delay the start (end) delay, at raw percentage 0 (1).
    void SetIntroPoint(CameraPathDelay* delay);
    void SetOutroPoint(CameraPathDelay* delay);
    // Also destroys the start and end delays.
    void Clear() override;

    // Fires the delays in the range moved over since the last call (the last percentage
    // left out, as it was processed then); a jump or no move fires nothing. Records p.
    void ProcessDelays(float p);
    // Restarts the pass at p (an end of the path): the next call includes delays at p.
    void ResetLastPercentage(float p);
    float lastPercentage() const { return lastPercentage_; }

    // 1 outside the ease zones; in a delay's intro zone its introCurve at the fraction of the
    // zone covered, in its outro zone its outroCurve likewise. Never below minimumEaseValue.
    float GetEase(float p) const;

private:
    void Fire(const CameraPathDelay& delay);

    engine::Ref<CameraPathDelay> introPoint_, outroPoint_;
    float lastPercentage_ = 0;
    bool includeLast_ = false;
};
