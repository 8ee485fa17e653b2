#pragma once
// Shakes a transform's local position round where it stood when the tween began: `vibrato`
// shakes per second (at least 2 over the tween), each a jump toward a new offset whose
// direction turns from the last by up to `randomness` degrees (0..180), `strength` long per
// axis; with fade-out the offsets shrink linearly to nothing, and the last offset is always
// zero, so the object ends where it started. Offsets come from the engine's random source and
// are drawn at Begin into a reused buffer. Main thread.
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

namespace tween {

class ShakeTween : public Tween {
public:
    ShakeTween(engine::Transform* target, float duration, engine::Vector3 strength, int vibrato, float randomness,
               bool snapping, bool fadeOut);

protected:
    void Begin() override;
    void Apply(float eased) override;
    bool TargetAlive() const override { return target_.IsLive(); }

private:
    engine::Ref<engine::Transform> target_;
    engine::Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    engine::Vector3 origin_;
    std::vector<engine::Vector3> offsets_;  // offsets_[0] is zero: the start
};

}  // namespace tween
