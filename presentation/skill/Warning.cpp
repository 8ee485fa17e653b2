// Shapes lie flat in the xz plane of their object. The rectangle runs from z = 0 to z = length,
// width wide about x = 0. The sector is a fan from its apex at the origin: vertex 1 is
// (0, 0, radius) turned by -angle / 2 about the vertical, each next one 5 degrees further, up
// to +angle / 2; its texture coordinates run from (1, 1) down the right edge to (1, 0) and
// along the bottom to (0, 0), the apex at (0, 1).
#include "presentation/skill/Warning.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/ShaderMaterial.h"

engine::Matrix4x4 Warning::GetYAxisMatrix(float angle) {
    return engine::Matrix4x4::Rotate(engine::Quaternion::AngleAxis(angle, engine::Vector3::up()));
}

// On refusal out is left unwritten. Since requested is a copy, a caller may pass the same variable
// for both, as Start does.
bool Warning::SectorAngle(float requested, float& out) {
    if (!std::isfinite(requested) || requested <= 0) {
        engine::Debug::LogError("Warning: sector angle " + std::to_string(requested) +
                                " is not a positive number of degrees; nothing is drawn");
        return false;
    }
    const float a = requested > 360 ? 360.0f : requested;
    // 101 / 5 = 20.2 goes up to 21 steps, so 105 degrees. The 1e-4 absorbs float error: 100 gives
    // 19.9999, still 20 steps, where a quotient a hair above 20 would otherwise add a step.
    out = std::ceil(a / 5.0f - 1e-4f) * 5.0f;
    // An angle under about 0.0005 degrees comes out of the line above as 0; a sector needs at
    // least one step.
    if (out < 5) out = 5;
    return true;
}

std::shared_ptr<engine::Mesh> Warning::RectangleMesh(float width, float length) {
    auto mesh = std::make_shared<engine::Mesh>("sector");
    const float h = width / 2;
    mesh->SetVertices({{-h, 0, 0}, {h, 0, 0}, {h, 0, length}, {-h, 0, length}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The two triangles share the diagonal 0-2 and are wound the same way, so both halves face the
    // same side. Reversing one would turn that half over.
    mesh->SetTriangles({0, 2, 1, 3, 2, 0});
    return mesh;
}

std::shared_ptr<engine::Mesh> Warning::SectorMesh(float angle, float radius) {
    // Rounded rather than truncated, so a quotient just below a whole number does not lose a step.
    // 100 degrees gives 20 steps: 22 vertices (the apex and 21 on the rim) and 20 triangles.
    const int32_t steps = static_cast<int32_t>(std::lround(angle / 5.0f));
    std::vector<engine::Vector3> vertices;
    vertices.reserve(static_cast<size_t>(steps) + 2);
    vertices.push_back(engine::Vector3::zero());
    vertices.push_back(GetYAxisMatrix(-angle / 2).MultiplyVector(engine::Vector3(0, 0, radius)));
    const engine::Matrix4x4 step = GetYAxisMatrix(5);
    // Each rim vertex is the previous one turned by 5 degrees, so vertices.back() must already
    // hold the first rim vertex. At 360 degrees the last one returns to the place of the first but
    // stays a separate vertex, because its texture coordinates differ.
    for (int32_t k = 1; k - 1 < steps; ++k) vertices.push_back(step.MultiplyVector(vertices.back()));
    std::vector<int32_t> triangles;
    triangles.reserve(static_cast<size_t>(steps) * 3);
    for (int32_t j = 1; j <= steps; ++j) {
        triangles.push_back(0);
        triangles.push_back(j);
        triangles.push_back(j + 1);
    }
    const int32_t n = static_cast<int32_t>(vertices.size());
    // The n - 3 rim vertices between the first and the last are split over two edges, f of them on
    // the right one. For 100 degrees n is 22 and f is 9: vertices 2 to 10 run from (1, 1) to (1,
    // 1/9), vertex 11 is the corner (1, 0) and vertex 20 reaches (0, 0). At 10 degrees n is 4 and
    // f is 0, which must not be divided by.
    const int32_t f = (n - 3) / 2;
    std::vector<engine::Vector2> uv(static_cast<size_t>(n));
    uv[0] = {0, 1};
    uv[1] = {1, 1};
    uv[static_cast<size_t>(n - 1)] = {0, 0};
    for (int32_t i = 2; i <= n - 2; ++i) {
        const int32_t l = i - 2;
        const float ff = static_cast<float>(f);
        if (f == 0) uv[static_cast<size_t>(i)] = {1, 0};  // the one middle vertex: the corner
        else if (l < f) uv[static_cast<size_t>(i)] = {1, 1 - static_cast<float>(l) / ff};
        else uv[static_cast<size_t>(i)] = {1 - static_cast<float>(l - f) / ff, 0};
    }
    auto mesh = std::make_shared<engine::Mesh>("sector");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Called by Start after its checks, because SectorMesh relies on the rounded angle. Each call
// builds its own object, mesh and material.
engine::GameObject* Warning::drawShape(const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    engine::Transform* t = o->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    o->AddComponent<engine::MeshFilter>()->SetMesh(isRect ? RectangleMesh(width, length) : SectorMesh(angle, radius));
    auto material = ShaderMaterial::Make(kShader);
    material->SetColor("_Color", engine::Color(1, 0, 0, 0.5f));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return o;
}

void Warning::Start() {
    bool ok = std::isfinite(time);
    if (!ok) engine::Debug::LogError("Warning: time is not a finite number; nothing is drawn");
    if (ok && isRect && (!std::isfinite(width) || !std::isfinite(length))) {
        engine::Debug::LogError("Warning: rectangle size is not finite; nothing is drawn");
        ok = false;
    }
    if (ok && !isRect) {
        if (!std::isfinite(radius)) {
            engine::Debug::LogError("Warning: sector radius is not a finite number; nothing is drawn");
            ok = false;
        } else {
            // The rounded angle is written back to the field, where drawShape reads it for both
            // shapes.
            ok = SectorAngle(angle, angle);
        }
    }
    if (!ok) {
        // Removes this component only, not the role's object it sits on. drawn_ stays false, so an
        // Update before the removal does nothing.
        engine::Object::Destroy(this);
        return;
    }
    sector = engine::Ref<engine::GameObject>(drawShape("sector"));
    sector1 = engine::Ref<engine::GameObject>(drawShape("sector1"));
    // A rectangle grows along z alone, at full width from its near edge; a sector grows in x and z
    // from its apex.
    startS = isRect ? engine::Vector3(1, 1, initScale) : engine::Vector3(initScale, 1, initScale);
    sector1->transform()->SetLocalScale(startS);
    drawn_ = true;
}

void Warning::Update() {
    if (!drawn_) return;
    // v is tested before it advances, so the frame that passes time still shows the inner shape at
    // full size and the removal waits for a later Update. With time 3, v = 1.5 gives c = 0.5 and a
    // scale of 0.1 + 0.9 * 0.5 = 0.55. A negative time goes straight to the removal.
    if (v <= time) {
        v += engine::Time::deltaTime();
        const float c = time > 0 ? engine::Mathf::Clamp01(v / time) : 1.0f;
        if (engine::GameObject* inner = sector1.get()) inner->transform()->SetLocalScale(startS + (endS - startS) * c);
        return;
    }
    if (sector.get()) {
        engine::Object::Destroy(sector.get());
        if (sector1.get()) engine::Object::Destroy(sector1.get());
        // Emptied so that OnDestroy, which follows from destroying this component, finds no shapes
        // to destroy again.
        sector.Reset();
        sector1.Reset();
        engine::Object::Destroy(this);
    }
}

// Covers a component destroyed before its time is over: the shapes are objects of their own and
// would otherwise stay under the role.
void Warning::OnDestroy() {
    if (engine::GameObject* s = sector.get()) engine::Object::Destroy(s);
    if (engine::GameObject* s = sector1.get()) engine::Object::Destroy(s);
}
