#include "platform/engine/ui/Shadow.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

void Shadow::Changed() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color color) {
    effectColor_ = color;
    Changed();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    effectDistance_ = distance;
    Changed();
}

void Shadow::SetUseGraphicAlpha(bool on) {
    useGraphicAlpha_ = on;
    Changed();
}

void Shadow::AppendCopy(const std::vector<UIVertex>& vertices, float x, float y, std::vector<UIVertex>& out) const {
    const Color32 tint = effectColor_;
    for (UIVertex v : vertices) {
        v.position.x += x;
        v.position.y += y;
        Color32 c = tint;
        if (useGraphicAlpha_) c.a = static_cast<uint8_t>(tint.a * v.color.a / 255);
        v.color = c;
        out.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& helper) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    helper.GetUIVertexStream(stream);
    std::vector<UIVertex> out;
    out.reserve(stream.size() * 2);
    AppendCopy(stream, effectDistance_.x, effectDistance_.y, out);
    out.insert(out.end(), stream.begin(), stream.end());
    helper.Clear();
    helper.AddUIVertexTriangleStream(out);
}

void Shadow::OnDeserialize(const json::Value& fields) {
    const json::Value& c = json::Member(fields, "effectColor");
    if (c.is_array() && (c.size() == 3 || c.size() == 4)) {
        bool numbers = true;
        for (const json::Value& v : c) numbers = numbers && v.is_number();
        if (numbers)
            effectColor_ = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
    }
    const json::Value& d = json::Member(fields, "effectDistance");
    if (d.is_array() && d.size() == 2 && d[0].is_number() && d[1].is_number())
        effectDistance_ = {d[0].get<float>(), d[1].get<float>()};
    useGraphicAlpha_ = json::ReadBool(fields, "useGraphicAlpha", useGraphicAlpha_);
}

}  // namespace engine
