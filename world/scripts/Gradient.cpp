/*
 * Recolours a UI mesh by vertex height and can add a four-way outline. ModifyMesh takes the
 * triangle list out of the helper, ModifyVertices changes it, and the list then replaces the
 * helper's content. The gradient has to come before the outline, because ApplyShadow copies the
 * coloured vertices and reads their alpha.
 */
#include "world/scripts/Gradient.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Graphic.h"
#include "world/scripts/ScriptFields.h"

void Gradient::SetEffectColor(engine::Color color) {
    m_EffectColor = color;
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void Gradient::SetEffectDistance(engine::Vector2 distance) {
    distance.x = std::clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance);
    distance.y = std::clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance);
    // Compared after clamping, so asking for 700 when 600 is stored counts as no change and causes
    // no rebuild.
    if (distance == m_EffectDistance) return;
    m_EffectDistance = distance;
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void Gradient::ModifyMesh(engine::VertexHelper& helper) {
    if (!isActiveAndEnabled()) return;
    helper.GetUIVertexStream(stream_);
    ModifyVertices(stream_);
    helper.Clear();
    helper.AddUIVertexTriangleStream(stream_);
}

void Gradient::ModifyVertices(std::vector<engine::UIVertex>& vertices) const {
    if (vertices.empty()) return;
    float minY = vertices[0].position.y, maxY = minY;
    for (const engine::UIVertex& v : vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float height = maxY - minY;
    auto channel = [](uint8_t bottom, uint8_t top, float t) {
        // With t clamped the result stays within a byte; bottom 0 and top 255 at t = 0.5 give
        // 127.5, stored as 127.
        return static_cast<uint8_t>(static_cast<float>(bottom) + (static_cast<float>(top) - static_cast<float>(bottom)) * t);
    };
    for (engine::UIVertex& v : vertices) {
        const float t = engine::Mathf::Clamp01((height > 0 ? (v.position.y - minY) / height : 0.0f) + m_offset);
        v.color = {channel(bottomColor.r, topColor.r, t), channel(bottomColor.g, topColor.g, t),
                   channel(bottomColor.b, topColor.b, t), channel(bottomColor.a, topColor.a, t)};
    }
    if (!m_useOutline) return;
    // Channels to bytes, halves to the even byte.
    auto byte = [](float c) { return static_cast<uint8_t>(std::nearbyint(engine::Mathf::Clamp01(c) * 255.0f)); };
    const engine::Color32 color{byte(m_EffectColor.r), byte(m_EffectColor.g), byte(m_EffectColor.b), byte(m_EffectColor.a)};
    // Each pass works on the unchanged copies that the pass before it appended, so the ranges must
    // run in this order. With n = 6 the list grows to 12, 18, 24 and 30.
    const size_t n = vertices.size();
    const float dx = m_EffectDistance.x, dy = m_EffectDistance.y;
    ApplyShadow(vertices, color, 0, n, dx, dy);
    ApplyShadow(vertices, color, n, 2 * n, dx, -dy);
    ApplyShadow(vertices, color, 2 * n, 3 * n, -dx, dy);
    ApplyShadow(vertices, color, 3 * n, 4 * n, -dx, -dy);
}

void Gradient::ApplyShadow(std::vector<engine::UIVertex>& vertices, engine::Color32 color, size_t start, size_t end,
                           float x, float y) const {
    vertices.reserve(vertices.size() * 2);
    for (size_t i = start; i < end; ++i) {
        vertices.push_back(vertices[i]);
        // Taken after push_back, since growth of the vector would invalidate an earlier reference.
        engine::UIVertex& v = vertices[i];
        v.position.x += x;
        v.position.y += y;
        engine::Color32 c = color;
        // Scales the product of two bytes back to a byte: 128 and 128 give 16384 / 255, stored as
        // 64. v.color still holds the gradient colour here, so this must precede the overwrite.
        if (m_UseGraphicAlpha) c.a = static_cast<uint8_t>(color.a * v.color.a / 255);
        v.color = c;
    }
}

void Gradient::OnDeserialize(const engine::json::Value& fields) {
    using namespace SceneScriptFields;
    m_offset = engine::json::ReadFloat(fields, "m_offset", m_offset);
    topColor = ReadColor32(fields, "topColor", topColor);
    bottomColor = ReadColor32(fields, "bottomColor", bottomColor);
    m_useOutline = engine::json::ReadBool(fields, "m_useOutline", m_useOutline);
    m_EffectColor = ReadColor(fields, "m_EffectColor", m_EffectColor);
    engine::Vector2 d = ReadVector2(fields, "m_EffectDistance", m_EffectDistance);
    // Clamped here too, because the field is written directly and not through SetEffectDistance.
    m_EffectDistance = {std::clamp(d.x, -kMaxEffectDistance, kMaxEffectDistance),
                        std::clamp(d.y, -kMaxEffectDistance, kMaxEffectDistance)};
    m_UseGraphicAlpha = engine::json::ReadBool(fields, "m_UseGraphicAlpha", m_UseGraphicAlpha);
}
