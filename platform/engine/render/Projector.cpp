/*
 * Computes where world points fall in a projector's texture and decides from that whether a point
 * is covered. Covers works on the result of WorldToTexturePoint, which does its own arithmetic
 * from the node's position and rotation. The two matrices describe the projection separately and
 * are not used by that test.
 */
#include "platform/engine/render/Projector.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
}

Matrix4x4 Projector::worldToProjectorMatrix() const {
    const Transform* t = transform();
    // Unit scale is used so that the node's own scale doesn't resize the projection.
    const Matrix4x4 worldToLocal = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    // Flips z last, in local space: a point 5 units ahead comes out at z = -5.
    return Matrix4x4::Scale({1, 1, -1}) * worldToLocal;
}

Matrix4x4 Projector::projectionMatrix() const {
    if (orthographic) {
        const float halfW = orthographicSize * aspectRatio;
        return Matrix4x4::Ortho(-halfW, halfW, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
}

// Orthographic example: size 10 and aspect 1 put local x = 5 at u = 5 / 10 * 0.5 + 0.5 = 0.75.
Vector3 Projector::WorldToTexturePoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH = orthographicSize;
    if (!orthographic) {
        // The perspective cone has no width here, so the texture centre is returned and callers
        // must check z.
        if (local.z <= 0) return {0.5f, 0.5f, local.z};
        // The half height grows with distance: 60 degrees at z = 10 gives tan(30) * 10, about
        // 5.77.
        halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
    }
    const float halfW = halfH * aspectRatio;
    const float u = halfW != 0 ? local.x / halfW * 0.5f + 0.5f : 0.5f;
    const float v = halfH != 0 ? local.y / halfH * 0.5f + 0.5f : 0.5f;
    return {u, v, local.z};
}

bool Projector::Covers(Vector3 world, int32_t layer) const {
    if (!material || !isActiveAndEnabled()) return false;
    // The range test comes before the shift, which is undefined for a negative or too large count.
    // A layer outside 0..31 is never ignored.
    if (layer >= 0 && layer < 32 && (ignoreLayers & (1 << layer)) != 0) return false;
    const Vector3 p = WorldToTexturePoint(world);
    // z has to be tested as well as x and y, because a point behind a perspective projector
    // reports the centre, which lies inside the texture. Both planes are inclusive.
    if (p.z < nearClipPlane || p.z > farClipPlane) return false;
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

void Projector::OnDeserialize(const json::Value& fields) {
    // Missing, non-numeric or non-finite values leave the field as it was.
    const auto number = [&](const char* key, float& out) {
        const json::Value& v = json::Member(fields, key);
        if (v.is_number() && std::isfinite(v.get<double>())) out = v.get<float>();
    };
    number("orthographicSize", orthographicSize);
    number("fieldOfView", fieldOfView);
    number("aspectRatio", aspectRatio);
    number("nearClipPlane", nearClipPlane);
    number("farClipPlane", farClipPlane);
    const json::Value& ortho = json::Member(fields, "orthographic");
    if (ortho.is_boolean()) orthographic = ortho.get<bool>();
    const json::Value& ignore = json::Member(fields, "ignoreLayers");
    if (ignore.is_number_integer()) ignoreLayers = static_cast<int32_t>(ignore.get<int64_t>());
}

}  // namespace engine
