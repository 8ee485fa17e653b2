#include "platform/engine/render/SpriteRenderer.h"

#include <nlohmann/json.hpp>

namespace engine {

void SpriteRenderer::OnDeserialize(const json::Value& fields) {
    const json::Value& c = json::Member(fields, "color");
    if (!c.is_array() || (c.size() != 3 && c.size() != 4)) return;
    for (const json::Value& v : c)
        if (!v.is_number()) return;
    color_ = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
}

}  // namespace engine
