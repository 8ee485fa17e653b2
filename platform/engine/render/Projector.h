#pragma once
// A texture projector: projects its material's textures along the node's forward onto what lies
// between its near and far planes, either in perspective (fieldOfView, vertical degrees, and
// aspectRatio) or orthographically (orthographicSize, half the height of the projected box).
// Objects on the layers of ignoreLayers (bit 1 << layer) are not projected on. Headless nothing
// is drawn: the values read back as set, and the projection gives where a world point lands in
// the projected texture, so callers and tests can check what the projector would cover.
// Main thread.
//
// Description: {"type": "Projector", "orthographic": false, "orthographicSize": 10,
// "fieldOfView": 60, "aspectRatio": 1, "nearClipPlane": 0.1, "farClipPlane": 100,
// "ignoreLayers": 0}, every field optional.
#include <cstdint>
#include <memory>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class Material;

class Projector : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 10.0f;  // half the height of the projected box in world units
    float fieldOfView = 60.0f;       // vertical, degrees
    float aspectRatio = 1.0f;        // width over height
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    // Layers not projected on: bit 1 << layer (none by default).
    int32_t ignoreLayers = 0;
    // What is projected; null projects nothing.
    std::shared_ptr<Material> material;

    // World to the projector's space (node position and rotation, z negated as for a camera).
    Matrix4x4 worldToProjectorMatrix() const;
    // The projector's space to clip space (depth -1 at the near plane, 1 at the far plane).
    Matrix4x4 projectionMatrix() const;
    // Where the world point lands in the projected texture: x, y in 0..1 across it, z the
    // distance along the projector's forward. A point behind the projector gives z <= 0.
    Vector3 WorldToTexturePoint(Vector3 world) const;
    // Whether the projector would draw on a point of an object on the given layer: a material
    // is set, the layer is not ignored, the point lies between the planes and inside the texture.
    bool Covers(Vector3 world, int32_t layer) const;

protected:
    void OnDeserialize(const json::Value& fields) override;
};

}  // namespace engine
