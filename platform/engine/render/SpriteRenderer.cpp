/*
 * Resolves a sprite renderer's sprite by name on demand, derives its local box from the sprite's
 * pixels, and reads both name and colour from a description. The lookup result is kept in the
 * mutable sprite_, so a const call such as localBounds can trigger it.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/AssetBundle.h"

namespace engine {

const std::shared_ptr<Sprite>& SpriteRenderer::sprite() const {
    // A failed lookup leaves sprite_ null, so the next call tries again.
    if (!sprite_ && !spriteName_.empty()) sprite_ = AssetBundle::FindLoadedAsset<Sprite>(spriteName_);
    return sprite_;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    // The name has to go as well, or the next sprite() call would look the old sprite up again.
    if (!sprite) spriteName_.clear();
    sprite_ = std::move(sprite);
}

bool SpriteRenderer::localBounds(Bounds& out) const {
    const std::shared_ptr<Sprite>& s = sprite();
    if (!s) return false;
    const float ppu = s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100.0f;
    const float w = s->rect().width / ppu, h = s->rect().height / ppu;
    const Vector2 pivot = s->pivot();
    // The centre is offset so that the pivot lands on the origin. A 200x100 sprite at 100 pixels
    // per unit is 2 by 1; with pivot (0, 0) its centre is (1, 0.5), with (0.5, 0.5) it is the
    // origin.
    out = Bounds(Vector3{(0.5f - pivot.x) * w, (0.5f - pivot.y) * h, 0}, Vector3{w, h, 0});
    return true;
}

void SpriteRenderer::OnDeserialize(const json::Value& fields) {
    Renderer::OnDeserialize(fields);
    spriteName_ = json::ReadString(fields, "sprite", spriteName_);
    // "color": [r, g, b] or [r, g, b, a] (alpha 1 when left out).
    const json::Value& c = json::Member(fields, "color");
    if (c.is_array() && (c.size() == 3 || c.size() == 4) &&
        std::all_of(c.begin(), c.end(), [](const json::Value& v) { return v.is_number(); }))
        color_ = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() == 4 ? c[3].get<float>() : 1.0f};
}

}  // namespace engine
