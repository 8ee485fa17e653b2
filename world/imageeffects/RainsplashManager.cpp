/*
 * Builds the splash quads once, on the CPU, and hands the same mesh to the children's filters.
 * Position, size and the second texture pair vary from splash to splash, while the two edge
 * directions are drawn once and shared by the whole mesh. Changing a field later has no effect
 * until Spawn runs again.
 */
#include "world/imageeffects/RainsplashManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Random;
using engine::Vector2;
using engine::Vector3;

void RainsplashManager::Spawn() {
    const std::shared_ptr<engine::Mesh> mesh = createMesh();
    engine::Transform* node = transform();
    for (int32_t i = 0; i < node->childCount(); ++i)
        if (auto* filter = node->GetChild(i)->gameObject()->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
}

std::shared_ptr<engine::Mesh> RainsplashManager::createMesh() {
    auto mesh = std::make_shared<engine::Mesh>("RainSplashes");
    engine::Transform* node = transform();
    // Both weights are positive, so r points somewhere between the node's right and forward. u is
    // at right angles to world up, so on a level node both directions are horizontal and the quads
    // lie flat.
    const Vector3 r = (node->right() * Random::Range(0.1f, 2.0f) + node->forward() * Random::Range(0.1f, 2.0f)).normalized();
    const Vector3 u = Vector3::Cross(r, Vector3::up()).normalized();
    // The clamp has to come before the cast, because a negative count would turn into a huge
    // size_t. A count of -1 gives an empty mesh and a warning.
    const size_t n = static_cast<size_t>(std::clamp(numberOfParticles, 0, kMaxParticles));
    if (numberOfParticles < 0 || numberOfParticles > kMaxParticles)
        engine::Debug::LogWarning("RainsplashManager: numberOfParticles " + std::to_string(numberOfParticles) +
                                  " outside 0.." + std::to_string(kMaxParticles) + " on '" + name() + "'");
    std::vector<Vector3> vertices(4 * n), normals(4 * n, Vector3::forward());
    std::vector<Vector2> uv(4 * n), uv2(4 * n);
    std::vector<int32_t> triangles(6 * n);
    for (size_t i = 0; i < n; ++i) {
        // With areaSize 40, x and z each run from -20 to 20 around the mesh origin.
        const Vector3 p{areaSize * (Random::value() - 0.5f), 0, areaSize * (Random::value() - 0.5f)};
        const float w = flakeWidth + Random::value() * flakeRandom;
        const size_t v = 4 * i;
        // w is half the side and p is the middle of the first edge, not the centre. With w 0.4 the
        // quad reaches from -0.4 to 0.4 along r and from 0 to 0.8 along u.
        vertices[v] = p - r * w;
        vertices[v + 1] = p + r * w;
        vertices[v + 2] = p + r * w + u * (2 * w);
        vertices[v + 3] = p - r * w + u * (2 * w);
        uv[v] = {0, 0};
        uv[v + 1] = {1, 0};
        uv[v + 2] = {1, 1};
        uv[v + 3] = {0, 1};
        const Vector2 second{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
        // All four corners get the same pair, so it stays constant across the quad when
        // interpolated.
        for (size_t k = 0; k < 4; ++k) uv2[v + k] = second;
        const auto base = static_cast<int32_t>(v);
        const size_t t = 6 * i;
        // The two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4,
        // 5, 6 and 4, 6, 7.
        triangles[t] = base;
        triangles[t + 1] = base + 1;
        triangles[t + 2] = base + 2;
        triangles[t + 3] = base;
        triangles[t + 4] = base + 2;
        triangles[t + 5] = base + 3;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetUV2(std::move(uv2));
    mesh->RecalculateBounds();
    return mesh;
}

void RainsplashManager::OnDeserialize(const engine::json::Value& fields) {
    const int64_t n = engine::json::ReadInt(fields, "numberOfParticles", numberOfParticles);
    // Clamped in 64 bits before narrowing, so a huge number cannot wrap into a valid one. The
    // limits lie one step outside the valid range on purpose: 5000000000 becomes 100001, which
    // createMesh still reports and cuts to 100000.
    numberOfParticles = static_cast<int32_t>(std::clamp<int64_t>(n, -1, kMaxParticles + 1));
    areaSize = engine::json::ReadFloat(fields, "areaSize", areaSize);
    areaHeight = engine::json::ReadFloat(fields, "areaHeight", areaHeight);
    fallingSpeed = engine::json::ReadFloat(fields, "fallingSpeed", fallingSpeed);
    flakeWidth = engine::json::ReadFloat(fields, "flakeWidth", flakeWidth);
    flakeHeight = engine::json::ReadFloat(fields, "flakeHeight", flakeHeight);
    flakeRandom = engine::json::ReadFloat(fields, "flakeRandom", flakeRandom);
}
