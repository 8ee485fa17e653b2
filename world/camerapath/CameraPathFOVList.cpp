/*
 * Adds a field-of-view entry for a new control point and blends the two entries around a
 * percentage.
 */
#include "world/camerapath/CameraPathFOVList.h"

#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"

void CameraPathFOVList::Awake() {
    CameraPathPointList::Awake();
    if (CameraPath* p = path()) p->PointAddedEvent.Add(Delegate<void(CameraPathControlPoint*)>::Bind(this, &CameraPathFOVList::OnPointAdded));
}

void CameraPathFOVList::OnPointAdded(CameraPathControlPoint* point) {
    AddPoint(gameObject()->AddComponent<CameraPathFOV>(), point);
}

float CameraPathFOVList::GetValue(float p) const {
    if (count() == 0) return kDefaultFOV;
    if (count() == 1) return GetPoint(0) ? GetPoint(0)->FOV : kDefaultFOV;
    Span s = Around(p);
    CameraPathFOV* a = GetPoint(s.from);
    CameraPathFOV* b = GetPoint(s.to);
    // When one of the two entries is gone, the other's value holds unblended.
    if (!a || !b) return a ? a->FOV : (b ? b->FOV : kDefaultFOV);
    // SmoothStep flattens the blend near both entries: s.t 0.25 gives the weight 0.15625, so going
    // from 40 to 60 yields 43.125.
    float t = interpolation == Interpolation::SmoothStep ? s.t * s.t * (3.0f - 2.0f * s.t) : s.t;
    return a->FOV + (b->FOV - a->FOV) * t;
}
