#pragma once
// Moves a transform's local position along a Catmull-Rom path through given points, at even
// speed along the curve. The path starts from where the object stands when the tween begins
// (a first point equal to it is not repeated); a closed path runs back to its first point.
// Each segment is sampled `resolution` times (at least 1) into a length table built at Begin
// and reused, so steps do not allocate. With look-ahead set, the object turns to face the
// point that far ahead on the path (a share of its length, 0..1), measured in the frame of the
// given forward and up axes (its own forward axis points along the path). Main thread.
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

namespace tween {

class PathTween : public Tween {
public:
    PathTween(engine::Transform* target, std::vector<engine::Vector3> points, float duration, int resolution, bool closed);

    // Turns the object to look `lookAhead` of the path ahead; forward and up are its reference axes.
    PathTween& SetLookAt(float lookAhead, engine::Vector3 forward = engine::Vector3::forward(),
                         engine::Vector3 up = engine::Vector3::up());
    // The point at progress p (0..1) along the path built at Begin (tests).
    engine::Vector3 PointAt(float p) const;
    float pathLength() const { return lengths_.empty() ? 0 : lengths_.back(); }

protected:
    void Begin() override;
    void Apply(float eased) override;
    bool TargetAlive() const override { return target_.IsLive(); }

private:
    engine::Vector3 Spline(size_t segment, float t) const;

    engine::Ref<engine::Transform> target_;
    std::vector<engine::Vector3> given_;
    std::vector<engine::Vector3> points_;   // the path's waypoints (start included)
    std::vector<engine::Vector3> samples_;  // resolution points per segment, last point included
    std::vector<float> lengths_;            // arc length at each sample
    int resolution_;
    bool closed_;
    float lookAhead_ = -1;
    engine::Quaternion axesFix_ = engine::Quaternion::identity();
    engine::Vector3 up_ = engine::Vector3::up();
};

}  // namespace tween
