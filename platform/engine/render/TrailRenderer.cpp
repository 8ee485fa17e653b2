/*
 * Records the trail's points; comparing with the last one keeps a resting object from growing the
 * list.
 */
#include "platform/engine/render/TrailRenderer.h"

#include "platform/engine/scene/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const Vector3 here = transform()->position();
    if (points_.empty() || !(points_.back() == here)) points_.push_back(here);
}

}  // namespace engine
