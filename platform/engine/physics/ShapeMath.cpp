#include "platform/engine/physics/ShapeMath.h"

#include <cmath>
#include <limits>

namespace engine {

LocalRay::LocalRay(const Ray& worldRay, const Matrix4x4& localToWorld)
    : toWorld(localToWorld), toLocal(localToWorld.inverse()) {
    origin = toLocal.MultiplyPoint3x4(worldRay.origin);
    direction = toLocal.MultiplyVector(worldRay.direction);
}

Vector3 LocalRay::WorldNormal(Vector3 localNormal) const {
    return toLocal.transpose().MultiplyVector(localNormal).normalized();
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

bool RayEntersBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float maxT, float& t, Vector3& normal) {
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::fmin(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0 || tmin > maxT) return false;  // inside, behind or too far
    t = tmin;
    normal = Vector3::zero();
    normal[axis] = sign;
    return true;
}

}  // namespace engine
