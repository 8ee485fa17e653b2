// Ease zones: the delays in path order are the start delay (0), the entries, the end delay
// (1). Each delay but the start has an intro zone reaching back towards the delay before it
// (the last introStartEasePercentage of the way); each delay but the end has an outro zone
// reaching on towards the delay after it (the first outroEndEasePercentage of the way).
// Where zones overlap, the later delay's zone wins.
#include "world/camerapath/CameraPathDelayList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"

void CameraPathDelayList::SetIntroPoint(CameraPathDelay* delay) {
    introPoint_ = delay;
    if (!delay) return;
    delay->positionModes = CameraPathPoint::PositionModes::FixedToPercent;
    delay->SetPercent(0);
    delay->SetAnimationPercentage(0);
}

void CameraPathDelayList::SetOutroPoint(CameraPathDelay* delay) {
    outroPoint_ = delay;
    if (!delay) return;
    delay->positionModes = CameraPathPoint::PositionModes::FixedToPercent;
    delay->SetPercent(1);
    delay->SetAnimationPercentage(1);
}

void CameraPathDelayList::Clear() {
    CameraPathPointList::Clear();
    engine::Object::Destroy(introPoint_.get());
    engine::Object::Destroy(outroPoint_.get());
    introPoint_.Reset();
    outroPoint_.Reset();
}

void CameraPathDelayList::ResetLastPercentage(float p) {
    lastPercentage_ = p;
    includeLast_ = true;
}

void CameraPathDelayList::ProcessDelays(float p) {
    if (p == lastPercentage_) return;
    const float last = lastPercentage_;
    const bool includeLast = includeLast_;
    lastPercentage_ = p;
    includeLast_ = false;
    if (std::fabs(p - last) > kJumpThreshold) return;
    const bool forward = p > last;
    auto inRange = [&](float e) {
        if (forward) return (e > last || (includeLast && e == last)) && e <= p;
        return (e < last || (includeLast && e == last)) && e >= p;
    };
    if (CameraPathDelay* start = introPoint(); start && start->time > 0 && inRange(0.0f)) Fire(*start);
    const int32_t n = count();
    for (int32_t k = 0; k < n; ++k) {
        CameraPathDelay* d = GetPoint(forward ? k : n - 1 - k);
        if (d && inRange(d->percent())) Fire(*d);
    }
}

void CameraPathDelayList::Fire(const CameraPathDelay& delay) { CameraPathDelayEvent.Invoke(delay.time); }

float CameraPathDelayList::GetEase(float p) const {
    float ease = 1.0f;
    const CameraPathDelay* start = introPoint();
    const CameraPathDelay* end = outroPoint();
    const int32_t n = count();
    // Delay k of the sequence start, entries..., end; null for an unset start or end.
    auto at = [&](int32_t k) -> const CameraPathDelay* {
        if (k == 0) return start;
        if (k == n + 1) return end;
        return GetPoint(k - 1);
    };
    auto percentOf = [&](int32_t k) {
        if (k == 0) return 0.0f;
        if (k == n + 1) return 1.0f;
        const CameraPathDelay* d = GetPoint(k - 1);
        return d ? d->percent() : 0.0f;
    };
    for (int32_t k = 0; k <= n + 1; ++k) {
        const CameraPathDelay* d = at(k);
        if (!d) continue;
        const float here = percentOf(k);
        if (k > 0) {
            float from = CameraPath::GetPathPercentage(percentOf(k - 1), here, 1.0f - d->introStartEasePercentage);
            if (p >= from && p < here && here > from) ease = d->introCurve.Evaluate((p - from) / (here - from));
        }
        if (k < n + 1) {
            float to = CameraPath::GetPathPercentage(here, percentOf(k + 1), d->outroEndEasePercentage);
            if (p >= here && p < to && to > here) ease = d->outroCurve.Evaluate((p - here) / (to - here));
        }
    }
    return std::max(ease, minimumEaseValue);
}
