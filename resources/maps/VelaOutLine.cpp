// Outlining one triangle: the triangle is grown by moving each corner OutlineWidth outward on
// x and on y (outward = away from the centre of the triangle's bounding box), and its texture
// coordinates are moved with it, so that the texture keeps its scale and the shader can tell
// the grown border apart: the border's coordinates fall outside the unmoved triangle's
// texture rectangle, which uv1 and uv2 carry.
//
// The texture shift per unit of x comes from the triangle's more horizontal edge (texture step
// over edge length), the shift per unit of y from the other edge; the edge's sign flips the
// shift where the edge runs towards -x or -y. An edge of length kMinEdgeLength or less has no
// direction (so it only counts as the more horizontal edge when both are that short) and
// contributes no shift: a degenerate triangle comes out moved but finite.
//
// The shared scratch list keeps its capacity between rebuilds, so outlining allocates only
// when a mesh is larger than any before it.
#include "resources/maps/VelaOutLine.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "resources/maps/ImageShaderHelper.h"

using engine::AdditionalCanvasShaderChannels;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector4;

std::vector<UIVertex> VelaOutLine::vetexList_;

namespace {
// The channels the outline shader reads beyond position, colour and uv0.
constexpr AdditionalCanvasShaderChannels kOutlineChannels =
    AdditionalCanvasShaderChannels::TexCoord1 | AdditionalCanvasShaderChannels::TexCoord2 |
    AdditionalCanvasShaderChannels::TexCoord3 | AdditionalCanvasShaderChannels::Tangent |
    AdditionalCanvasShaderChannels::Normal;

float Length(Vector2 v) { return v.magnitude(); }

Vector2 Direction(Vector2 edge) {
    const float length = Length(edge);
    return length <= VelaOutLine::kMinEdgeLength ? Vector2::zero() : edge / length;
}

// step / |edge|, or nothing for an edge too short to have a direction.
Vector2 ShiftPerUnit(Vector2 step, Vector2 edge) {
    const float length = Length(edge);
    return length <= VelaOutLine::kMinEdgeLength ? Vector2::zero() : step / length;
}

Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
Vector2 UV(const Vector4& v) { return {v.x, v.y}; }
}  // namespace

void VelaOutLine::Awake() {
    engine::Graphic* g = graphic();
    if (!engine::Application::isPlaying() || !g) return;
    const auto& own = g->material();
    if (!own || own->shaderName() != kOutlineShader) g->SetMaterial(ImageShaderHelper::GetOutlineMaterial());
    if (engine::Canvas* canvas = g->canvas())
        canvas->SetAdditionalShaderChannels(canvas->additionalShaderChannels() | kOutlineChannels);
    Refresh();
}

void VelaOutLine::Refresh() {
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void VelaOutLine::ModifyMesh(engine::VertexHelper& helper) {
    if (engine::Engine* e = engine::Engine::Current()) e->CheckMainThread("VelaOutLine::ModifyMesh");
    helper.GetUIVertexStream(vetexList_);
    for (size_t i = 0; i + 2 < vetexList_.size(); i += 3)
        ProcessTriangle(vetexList_[i], vetexList_[i + 1], vetexList_[i + 2]);
    helper.Clear();
    helper.AddUIVertexTriangleStream(vetexList_);
}

void VelaOutLine::ProcessTriangle(UIVertex& a, UIVertex& b, UIVertex& c) const {
    const Vector2 p1 = XY(a.position), p2 = XY(b.position), p3 = XY(c.position);
    const Vector2 t1 = UV(a.uv0), t2 = UV(b.uv0), t3 = UV(c.uv0);

    const Vector2 lo{std::min({p1.x, p2.x, p3.x}), std::min({p1.y, p2.y, p3.y})};
    const Vector2 hi{std::max({p1.x, p2.x, p3.x}), std::max({p1.y, p2.y, p3.y})};
    const Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};

    const Vector2 e1 = p2 - p1, e2 = p3 - p2;
    const Vector2 d1 = Direction(e1), d2 = Direction(e2);
    const bool firstIsHorizontal = std::fabs(d1.x) > std::fabs(d2.x);
    const Vector2 edgeX = firstIsHorizontal ? e1 : e2;
    const Vector2 stepX = firstIsHorizontal ? t2 - t1 : t3 - t2;
    const Vector2 edgeY = firstIsHorizontal ? e2 : e1;
    const Vector2 stepY = firstIsHorizontal ? t3 - t2 : t2 - t1;
    const Vector2 shiftX = ShiftPerUnit(stepX, edgeX);
    const Vector2 shiftY = ShiftPerUnit(stepY, edgeY);
    const float sx = edgeX.x > 0 ? 1.0f : -1.0f;
    const float sy = edgeY.y > 0 ? 1.0f : -1.0f;

    const Vector2 tmin{std::min({t1.x, t2.x, t3.x}), std::min({t1.y, t2.y, t3.y})};
    const Vector2 tmax{std::max({t1.x, t2.x, t3.x}), std::max({t1.y, t2.y, t3.y})};

    const float w = static_cast<float>(OutlineWidth);
    const engine::Color colour = OutlineColor;
    for (UIVertex* v : {&a, &b, &c}) {
        const float ox = centre.x < v->position.x ? w : -w;
        const float oy = centre.y < v->position.y ? w : -w;
        v->position.x += ox;
        v->position.y += oy;
        const Vector2 uv = UV(v->uv0) + shiftX * (ox * sx) + shiftY * (oy * sy);
        v->uv0 = {uv.x, uv.y, 0, 0};
        v->uv1 = {tmin.x, tmin.y, 0, 0};
        v->uv2 = {tmax.x, tmax.y, 0, 0};
        v->uv3 = {colour.r, colour.g, 0, 0};
        v->normal = {0, 0, w};
        v->tangent = {0, 0, colour.b, colour.a};
    }
}

void VelaOutLine::OnDeserialize(const engine::json::Value& fields) {
    const engine::json::Value& c = engine::json::Member(fields, "OutlineColor");
    if (c.is_array() && (c.size() == 3 || c.size() == 4) &&
        std::all_of(c.begin(), c.end(), [](const engine::json::Value& x) { return x.is_number(); }))
        OutlineColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
    OutlineWidth = static_cast<int32_t>(engine::json::ReadInt(fields, "OutlineWidth", OutlineWidth));
}
