#pragma once
// A vertical two-colour gradient over a UI graphic (text or image), with an optional four-way
// outline. As a mesh effect it rewrites the graphic's triangle list each time the graphic
// rebuilds its mesh:
//   gradient  t = (y − minY) / (maxY − minY) + m_offset, clamped to 0..1, gives every vertex
//             bottomColor + (topColor − bottomColor) × t, truncated per channel; when every
//             vertex lies at one height t is m_offset clamped (no division by zero).
//   outline   four shadow passes over [0, N), [N, 2N), [2N, 3N), [3N, 4N) with the offsets
//             (dx, dy), (dx, −dy), (−dx, dy), (−dx, −dy): each appends an unchanged copy of every
//             vertex of its range and moves the vertex itself by the offset in the outline
//             colour (alpha scaled by the vertex alpha with m_UseGraphicAlpha). The list ends as
//             four outlines and then the graphic, 5N vertices, so the graphic is drawn on top.
// The working list is kept between rebuilds, so a graphic that does not grow allocates nothing
// after its first rebuild. Main thread.
//
// Description fields: "m_offset", "topColor" and "bottomColor" ([r, g, b, a] bytes),
// "m_useOutline", "m_EffectColor" ([r, g, b, a] 0..1), "m_EffectDistance" ([x, y]),
// "m_UseGraphicAlpha".
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/UIVertex.h"

class Gradient : public engine::BaseMeshEffect {
public:
    static constexpr float kMaxEffectDistance = 600.0f;

    float m_offset = 0;
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
    bool m_useOutline = true;

    engine::Color effectColor() const { return m_EffectColor; }
    // Stores the colour and marks the graphic's vertices for rebuilding.
    void SetEffectColor(engine::Color color);
    engine::Vector2 effectDistance() const { return m_EffectDistance; }
    // Each coordinate clamped to [−600, 600]; a changed value is stored and marks the graphic's
    // vertices for rebuilding.
    void SetEffectDistance(engine::Vector2 distance);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool on) { m_UseGraphicAlpha = on; }

    void ModifyMesh(engine::VertexHelper& helper) override;
    // The same on a triangle list, in place (what ModifyMesh does between taking the list and
    // giving it back).
    void ModifyVertices(std::vector<engine::UIVertex>& vertices) const;

protected:
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void ApplyShadow(std::vector<engine::UIVertex>& vertices, engine::Color32 color, size_t start, size_t end, float x,
                     float y) const;

    engine::Color m_EffectColor{0, 0, 0, 0.5f};
    engine::Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
    std::vector<engine::UIVertex> stream_;  // reused between rebuilds
};
