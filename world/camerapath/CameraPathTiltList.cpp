/*
 * Gives a control point announced by PointAddedEvent its own tilt entry, and blends the tilts that
 * Around finds.
 */
#include "world/camerapath/CameraPathTiltList.h"

#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"

void CameraPathTiltList::Awake() {
    // Must run first, since it sets the path() that the subscription needs.
    CameraPathPointList::Awake();
    if (CameraPath* p = path()) p->PointAddedEvent.Add(Delegate<void(CameraPathControlPoint*)>::Bind(this, &CameraPathTiltList::OnPointAdded));
}

void CameraPathTiltList::OnPointAdded(CameraPathControlPoint* point) {
    AddPoint(gameObject()->AddComponent<CameraPathTilt>(), point);
}

float CameraPathTiltList::GetTilt(float p) const {
    if (count() == 0) return 0.0f;
    if (count() == 1) return GetPoint(0) ? GetPoint(0)->tilt : 0.0f;
    Span s = Around(p);
    CameraPathTilt* a = GetPoint(s.from);
    CameraPathTilt* b = GetPoint(s.to);
    if (!a || !b) return a ? a->tilt : (b ? b->tilt : 0.0f);
    switch (interpolation) {
        case Interpolation::None: return b->tilt;
        case Interpolation::Linear: return a->tilt + (b->tilt - a->tilt) * s.t;
        case Interpolation::SmoothStep: break;
    }
    // Eases in and out: from 0 to 40 degrees at t = 0.25, the weight is 0.0625 * 2.5 = 0.15625,
    // giving 6.25 degrees.
    return a->tilt + (b->tilt - a->tilt) * s.t * s.t * (3.0f - 2.0f * s.t);
}
