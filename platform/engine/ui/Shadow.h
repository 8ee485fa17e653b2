#pragma once
// A mesh effect that draws the graphic once more under itself, moved by effectDistance and
// in effectColor: the vertex stream becomes the moved copy followed by the original, so the
// copy is drawn first (underneath). With useGraphicAlpha the copy's alpha is the effect
// colour's alpha times each original vertex's alpha, so a fading graphic fades its shadow.
// Main thread.
//
// Description: {"type": "Shadow", "effectColor": [r, g, b, a], "effectDistance": [x, y],
//               "useGraphicAlpha": true}.
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color);
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& helper) override;

protected:
    // Appends to out a copy of the vertices moved by (x, y) in the effect colour.
    void AppendCopy(const std::vector<UIVertex>& vertices, float x, float y, std::vector<UIVertex>& out) const;
    void OnDeserialize(const json::Value& fields) override;

private:
    void Changed();
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
