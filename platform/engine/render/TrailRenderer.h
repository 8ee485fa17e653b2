#pragma once
// A trail behind a moving object: while enabled and active, each frame's late update adds the
// object's world position when it moved since the last point. Clear removes every point (what
// a pooled effect needs before it is shown somewhere else). Nothing is drawn. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    void Clear() { points_.clear(); }
    void AddPosition(Vector3 position) { points_.push_back(position); }
    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    const std::vector<Vector3>& positions() const { return points_; }

protected:
    void LateUpdate() override;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
