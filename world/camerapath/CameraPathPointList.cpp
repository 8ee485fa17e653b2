/*
 * Keeps a path's entries sorted by percent and answers which two surround a given percentage. The
 * AddPoint overloads record how an entry is anchored, then Insert appends it and, unless
 * recalculation is held, RecalculatePoints derives its percent and world position and sorts.
 * Around relies on that order, so its answers hold only after a recalculation.
 */
#include "world/camerapath/CameraPathPointList.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "world/camerapath/CameraPath.h"

// Without a path on the same object, path() stays null: world positions are then left alone and
// Around treats the path as open.
void CameraPathPointList::Awake() { path_ = GetComponent<CameraPath>(); }

// No percent is stored here, because percent() reads it through the control point while that
// lives. A null entry is ignored.
void CameraPathPointList::AddPoint(CameraPathPoint* entry, CameraPathControlPoint* fixedTo) {
    if (!entry) return;
    entry->positionModes = CameraPathPoint::PositionModes::FixedToPoint;
    entry->point = fixedTo;
    Insert(entry);
}

void CameraPathPointList::AddPoint(CameraPathPoint* entry, CameraPathControlPoint* a, CameraPathControlPoint* b,
                                   float curvePercentage) {
    if (!entry) return;
    entry->positionModes = CameraPathPoint::PositionModes::Free;
    entry->cpointA = a;
    entry->cpointB = b;
    entry->curvePercentage = curvePercentage;
    Insert(entry);
}

void CameraPathPointList::AddPoint(CameraPathPoint* entry, float percent) {
    if (!entry) return;
    entry->positionModes = CameraPathPoint::PositionModes::FixedToPercent;
    entry->SetPercent(percent);
    entry->SetAnimationPercentage(percent);
    Insert(entry);
}

void CameraPathPointList::Insert(CameraPathPoint* entry) {
    points_.emplace_back(entry);
    if (!held_) RecalculatePoints();
}

// Only the change from held to released recalculates. Holds don't nest: one release ends them.
void CameraPathPointList::HoldRecalculation(bool hold) {
    const bool release = held_ && !hold;
    held_ = hold;
    if (release) RecalculatePoints();
}

void CameraPathPointList::Clear() {
    for (auto& ref : points_) engine::Object::Destroy(ref.get());
    points_.clear();
}

void CameraPathPointList::RecalculatePoints() {
    // Must come first: the loop below and Sort dereference each entry without a null check.
    std::erase_if(points_, [](const engine::Ref<CameraPathPoint>& r) { return !r.IsLive(); });
    CameraPath* owner = path();
    for (auto& ref : points_) {
        CameraPathPoint* e = ref.get();
        if (e->positionModes == CameraPathPoint::PositionModes::Free) {
            CameraPathControlPoint* a = e->cpointA.get();
            CameraPathControlPoint* b = e->cpointB.get();
            if (a && b) {
                // Past the last point of a looped path the curve ends at 1, not at point 0's 0.
                float pb = b->percentage < a->percentage ? 1.0f : b->percentage;
                float nb = b->normalisedPercentage < a->normalisedPercentage ? 1.0f : b->normalisedPercentage;
                e->SetPercent(CameraPath::GetPathPercentage(a->percentage, pb, e->curvePercentage));
                e->SetAnimationPercentage(CameraPath::GetPathPercentage(a->normalisedPercentage, nb, e->curvePercentage));
            }
        }
        // Uses the percent just set above. With fewer than two control points the old position
        // stays.
        if (owner && owner->realNumberOfPoints() >= 2) e->worldPosition = owner->GetPathPosition(e->percent(), true);
    }
    Sort();
}

// Stable, so entries with equal percents keep their relative order.
void CameraPathPointList::Sort() {
    std::stable_sort(points_.begin(), points_.end(), [](const engine::Ref<CameraPathPoint>& a, const engine::Ref<CameraPathPoint>& b) {
        return a->percent() < b->percent();
    });
}

CameraPathPointList::Span CameraPathPointList::Around(float p) const {
    Span s;
    const int32_t n = count();
    if (n == 0) return s;
    // Entries of a live list are live between recalculations; a gone one counts as absent.
    auto percentAt = [this](int32_t i) {
        CameraPathPoint* e = points_[static_cast<size_t>(i)].get();
        return e ? e->percent() : 0.0f;
    };
    int32_t last = -1;
    for (int32_t i = 0; i < n && percentAt(i) <= p; ++i) last = i;
    const bool looped = path() && path()->looped();
    float from = 0, to = 0;
    if (last < 0) {
        if (!looped || n == 1) {
            s.from = s.to = 0;
            return s;
        }
        s.from = n - 1;
        s.to = 0;
        // With entries at 0.2 and 0.8 and p = 0.1, from is -0.2 and to is 0.2, so t = 0.3 / 0.4 =
        // 0.75.
        from = percentAt(n - 1) - 1.0f;  // the last entry, one lap back
        to = percentAt(0);
    } else if (last == n - 1) {
        if (!looped || n == 1) {
            s.from = s.to = n - 1;
            return s;
        }
        s.from = n - 1;
        s.to = 0;
        from = percentAt(n - 1);
        to = percentAt(0) + 1.0f;
    } else {
        s.from = last;
        s.to = last + 1;
        from = percentAt(last);
        to = percentAt(last + 1);
    }
    // Avoids a division by zero, as when a looped path has entries at 0 and 1 and p is 1: both
    // ends are then 1.
    s.t = to > from ? engine::Mathf::Clamp01((p - from) / (to - from)) : 0.0f;
    return s;
}
