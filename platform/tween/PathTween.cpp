// Catmull-Rom (uniform) through the waypoints: segment i runs from point i to point i + 1 with
// the neighbours i - 1 and i + 2 as tangent guides; an open path repeats its end points as
// their own neighbours, a closed one wraps round. Begin samples every segment `resolution`
// times and keeps the running arc length, so Apply maps progress to a distance and finds the
// sample pair by binary search: even speed whatever the spacing of the points.
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/engine/scene/Transform.h"

namespace tween {
using engine::Vector3;

PathTween::PathTween(engine::Transform* target, std::vector<Vector3> points, float duration, int resolution, bool closed)
    : Tween(duration), target_(target), given_(std::move(points)), resolution_(std::max(1, resolution)), closed_(closed) {
    SetEase(Ease::Linear);
}

PathTween& PathTween::SetLookAt(float lookAhead, Vector3 forward, Vector3 up) {
    lookAhead_ = std::clamp(lookAhead, 0.0f, 1.0f);
    up_ = up;
    // The object's own forward axis is `forward`: rotate it onto the path direction.
    axesFix_ = engine::Quaternion::Inverse(engine::Quaternion::LookRotation(forward, up));
    return *this;
}

Vector3 PathTween::Spline(size_t segment, float t) const {
    const size_t n = points_.size();
    auto at = [&](long i) -> const Vector3& {
        if (closed_) return points_[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        return points_[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    const long i = static_cast<long>(segment);
    const Vector3& p0 = at(i - 1);
    const Vector3& p1 = at(i);
    const Vector3& p2 = at(i + 1);
    const Vector3& p3 = at(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

void PathTween::Begin() {
    points_.clear();
    if (engine::Transform* t = target_.get()) {
        const Vector3 here = t->localPosition();
        if (given_.empty() || !(here == given_.front())) points_.push_back(here);
    }
    points_.insert(points_.end(), given_.begin(), given_.end());
    samples_.clear();
    lengths_.clear();
    if (points_.empty()) return;
    const size_t segments = closed_ ? points_.size() : points_.size() - 1;
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= resolution_; ++k) {
            const Vector3 p = Spline(s, static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + (p - samples_.back()).magnitude());
            samples_.push_back(p);
        }
}

Vector3 PathTween::PointAt(float p) const {
    if (samples_.empty()) return {};
    const float total = lengths_.back();
    if (samples_.size() == 1 || total <= 0) return samples_.front();
    if (closed_) {
        p -= std::floor(p);
    } else {
        p = std::clamp(p, 0.0f, 1.0f);
    }
    const float d = p * total;
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.end()) return samples_.back();
    const size_t hi = static_cast<size_t>(it - lengths_.begin());
    const size_t lo = hi - 1;
    const float span = lengths_[hi] - lengths_[lo];
    const float f = span > 0 ? (d - lengths_[lo]) / span : 0;
    return Vector3::LerpUnclamped(samples_[lo], samples_[hi], f);
}

void PathTween::Apply(float eased) {
    engine::Transform* t = target_.get();
    if (!t || samples_.empty()) return;
    const float p = closed_ ? eased : std::clamp(eased, 0.0f, 1.0f);
    const Vector3 at = PointAt(p);
    t->SetLocalPosition(at);
    if (lookAhead_ < 0) return;
    Vector3 dir = PointAt(p + lookAhead_) - at;
    if (!closed_ && dir.sqrMagnitude() < 1e-10f) dir = at - PointAt(p - lookAhead_);  // at the end: keep facing on
    if (dir.sqrMagnitude() < 1e-10f) return;
    t->SetLocalRotation(engine::Quaternion::LookRotation(dir, up_) * axesFix_);
}

}  // namespace tween
