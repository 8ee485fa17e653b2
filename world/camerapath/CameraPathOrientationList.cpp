// Squad: between entries q1 and q2 with tangents s1 and s2,
//   squad(t) = slerp(slerp(q1, q2, t), slerp(s1, s2, t), 2t(1 − t)),
//   s_i = q_i · exp(−(log(q_i⁻¹ q_{i+1}) + log(q_i⁻¹ q_{i−1})) / 4).
// Neighbours past an open path's ends repeat the end entry; a looped path wraps. Each
// neighbour is first turned into the hemisphere of the entry it follows, so the blend takes
// the short way round.
#include "world/camerapath/CameraPathOrientationList.h"

#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"

using engine::Quaternion;

namespace {

Quaternion Near(Quaternion q, Quaternion to) {
    return Quaternion::Dot(q, to) < 0 ? Quaternion(-q.x, -q.y, -q.z, -q.w) : q;
}

Quaternion Tangent(Quaternion prev, Quaternion q, Quaternion next) {
    Quaternion inv = Quaternion::Inverse(q);
    Quaternion a = Quaternion::Log(inv * next);
    Quaternion b = Quaternion::Log(inv * prev);
    Quaternion sum(-(a.x + b.x) * 0.25f, -(a.y + b.y) * 0.25f, -(a.z + b.z) * 0.25f, 0);
    return q * Quaternion::Exp(sum);
}

}  // namespace

void CameraPathOrientationList::Awake() {
    CameraPathPointList::Awake();
    if (CameraPath* p = path())
        p->PointAddedEvent.Add(Delegate<void(CameraPathControlPoint*)>::Bind(this, &CameraPathOrientationList::OnPointAdded));
}

void CameraPathOrientationList::OnPointAdded(CameraPathControlPoint* point) {
    AddPoint(gameObject()->AddComponent<CameraPathOrientation>(), point);
}

Quaternion CameraPathOrientationList::RotationAt(int32_t index) const {
    CameraPathOrientation* e = GetPoint(index);
    if (!e) return Quaternion::identity();
    if (engine::Transform* target = e->lookAt.get()) {
        Quaternion world = Quaternion::LookRotation(target->position() - e->worldPosition);
        return Quaternion::Inverse(transform()->rotation()) * world;
    }
    return e->rotation;
}

int32_t CameraPathOrientationList::Neighbour(int32_t index) const {
    const int32_t n = count();
    const bool looped = path() && path()->looped();
    if (index < 0) return looped ? index + n : 0;
    if (index >= n) return looped ? index - n : n - 1;
    return index;
}

Quaternion CameraPathOrientationList::GetOrientation(float p) const {
    if (count() == 0) return Quaternion::identity();
    if (count() == 1) return RotationAt(0);
    Span s = Around(p);
    Quaternion q1 = RotationAt(s.from);
    if (s.from == s.to) return q1;
    Quaternion q2 = Near(RotationAt(s.to), q1);
    switch (interpolation) {
        case Interpolation::None: return q1;
        case Interpolation::Linear: return Quaternion::Slerp(q1, q2, s.t);
        case Interpolation::SmoothStep: return Quaternion::Slerp(q1, q2, s.t * s.t * (3.0f - 2.0f * s.t));
        case Interpolation::Cubic: break;
    }
    Quaternion q0 = Near(RotationAt(Neighbour(s.from - 1)), q1);
    Quaternion q3 = Near(RotationAt(Neighbour(s.to + 1)), q2);
    Quaternion s1 = Tangent(q0, q1, q2);
    Quaternion s2 = Tangent(q1, q2, q3);
    float t = s.t;
    Quaternion blend = Quaternion::SlerpNoInvert(Quaternion::SlerpNoInvert(q1, q2, t), Quaternion::SlerpNoInvert(s1, s2, t),
                                                 2.0f * t * (1.0f - t));
    return blend.normalized();
}
