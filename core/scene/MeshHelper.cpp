/*
 * Computes the vertices, triangles and texture coordinates of flat shapes and wraps them in
 * drawable objects. DrawSector and DrawRect each build a mesh first and hand it to MakeObject,
 * which attaches the filter and renderer.
 */
#include "core/scene/MeshHelper.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"

using engine::Vector2;
using engine::Vector3;

namespace {
engine::GameObject* MakeObject(std::shared_ptr<engine::Mesh> mesh, const std::string& shader) {
    engine::GameObject* go = engine::GameObject::Create("sector");
    if (!go) return nullptr;
    go->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(shader.empty() ? "Diffuse" : shader));
    return go;
}
}  // namespace

engine::GameObject* MeshHelper::DrawSector(int32_t angle, float radius, const std::string& shader) {
    return MakeObject(DrawSectorMesh(angle, radius), shader);
}

engine::GameObject* MeshHelper::DrawRect(float width, float height, const std::string& shader) {
    return MakeObject(DrawRectMesh(width, height), shader);
}

engine::Matrix4x4 MeshHelper::GetYAxisMatrix(float angle) {
    float r = angle * engine::Mathf::Deg2Rad;
    engine::Matrix4x4 m;  // all zero
    m(0, 0) = std::cos(r);
    m(0, 2) = std::sin(r);
    m(1, 1) = 1;
    m(2, 0) = -std::sin(r);
    m(2, 2) = std::cos(r);
    return m;
}

std::shared_ptr<engine::Mesh> MeshHelper::DrawSectorMesh(int32_t angle, float radius) {
    auto mesh = std::make_shared<engine::Mesh>();
    if (angle < 0) {
        engine::Debug::LogError("DrawSectorMesh: angle " + std::to_string(angle) + " is below 0");
        return mesh;
    }
    // One centre plus angle + 1 rim points: 90 degrees needs 92 vertices for 90 triangles, while 0
    // gives two vertices and no triangle.
    const size_t n = static_cast<size_t>(angle) + 2;
    std::vector<Vector3> vertices(n);
    vertices[0] = Vector3::zero();
    // Dividing by 2.0f keeps the half degree of odd angles, so 45 starts at -22.5 and the fan
    // stays centred on +z.
    vertices[1] = GetYAxisMatrix(-angle / 2.0f).MultiplyVector({0, 0, radius});
    const engine::Matrix4x4 step = GetYAxisMatrix(1);
    // Each rim point is the previous one turned by a degree, so they must be filled in ascending
    // order.
    for (size_t k = 2; k < n; ++k) vertices[k] = step.MultiplyVector(vertices[k - 1]);

    std::vector<int32_t> triangles;
    triangles.reserve(static_cast<size_t>(angle) * 3);
    for (int32_t j = 0; j < angle; ++j) triangles.insert(triangles.end(), {0, j + 1, j + 2});

    std::vector<Vector2> uv(n);
    uv[0] = {0, 1};
    uv[1] = {1, 1};
    if (n > 3) {
        // The rim follows two texture edges, first down u = 1, then along v = 0 towards u = 0. For
        // 90 degrees f is 44: l = 0 gives (1, 1), l = 44 gives (1, 0) and l = 88 gives (0, 0).
        const int32_t f = static_cast<int32_t>(n - 3) / 2;
        const float h = static_cast<float>(f);
        for (size_t k = 2; k <= n - 2; ++k) {
            const int32_t l = static_cast<int32_t>(k) - 2;
            if (l < f) uv[k] = {1, 1 - l / h};
            else uv[k] = h > 0 ? Vector2(1 - (l - h) / h, 0) : Vector2(1, 0);  // a 2-degree fan has no edge to spread over
        }
    }
    uv[n - 1] = {0, 0};

    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUV(std::move(uv));
    return mesh;
}

std::shared_ptr<engine::Mesh> MeshHelper::DrawRectMesh(float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-width / 2, 0, 0}, {width / 2, 0, 0}, {width / 2, 0, height}, {-width / 2, 0, height}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles wind the same way as the sector's fan; reversing one would turn its face to
    // the other side.
    mesh->SetTriangles({0, 2, 1, 3, 2, 0});
    return mesh;
}
