/*
 * Builds sprites in two ways and guards their later changes. FromDescription reads a JSON
 * description, checking each member before it converts it, and gives a sprite without a texture.
 * Create cuts a pixel rectangle out of a texture and works out the uv from it. Both log and return
 * null on bad input, while the setters keep the object usable by refusing or clamping a bad value.
 */
#include "platform/engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace engine {
namespace {
// [x, y, w, h]; the fallback when the member is absent, false when it is there but not four numbers.
bool ReadRect(const json::Value& description, const char* key, Rect& out) {
    const json::Value& v = json::Member(description, key);
    // An absent member is not an error: out keeps what the caller put there, so a missing "uv"
    // stays 0, 0, 1, 1, the whole texture.
    if (v.is_null()) return true;
    if (!v.is_array() || v.size() != 4) return false;
    for (const json::Value& item : v)
        if (!item.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return true;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromDescription(const json::Value& description) {
    const json::Value& name = json::Member(description, "name");
    if (!name.is_string()) {
        Debug::LogError("sprite description has no text \"name\"");
        return nullptr;
    }
    Rect rect, uv{0, 0, 1, 1};
    if (!ReadRect(description, "rect", rect) || !ReadRect(description, "uv", uv)) {
        Debug::LogError("sprite '" + name.get<std::string>() + "': \"rect\" and \"uv\" must be four numbers [x, y, w, h]");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(name.get<std::string>(), rect, uv);
    const json::Value& ppu = json::Member(description, "pixelsPerUnit");
    if (!ppu.is_null()) {
        // The kind is tested first because get<double>() throws on a value that is not a number.
        if (!ppu.is_number() || !std::isfinite(ppu.get<double>()) || ppu.get<double>() <= 0) {
            Debug::LogError("sprite '" + sprite->name() + "': \"pixelsPerUnit\" must be a number above 0");
            return nullptr;
        }
        sprite->pixelsPerUnit_ = ppu.get<float>();
    }
    Rect border;
    const json::Value& b = json::Member(description, "border");
    // ReadRect runs first, so by the time any_of converts the items they are known to be four
    // numbers.
    if (!ReadRect(description, "border", border) ||
        (b.is_array() && std::any_of(b.begin(), b.end(), [](const json::Value& v) { return v.get<double>() < 0; }))) {
        Debug::LogError("sprite '" + sprite->name() + "': \"border\" must be four numbers 0 or more [left, bottom, right, top]");
        return nullptr;
    }
    // The border travels through a Rect, so width and height here hold right and top, not sizes:
    // [4, 6, 5, 7] gives left 4, bottom 6, right 5, top 7.
    sprite->border_ = {border.x, border.y, border.width, border.height};
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Written as !(x > 0) so that a NaN size fails too. Touching the edge is allowed: x 32 with
    // width 32 fits a texture 64 wide. A texture of zero size cannot pass, which keeps the
    // divisions below away from zero.
    if (!(rect.width > 0) || !(rect.height > 0) || rect.x < 0 || rect.y < 0 || rect.x + rect.width > w ||
        rect.y + rect.height > h) {
        Debug::LogError("Sprite.Create: rectangle outside the " + std::to_string(texture->width()) + "x" +
                        std::to_string(texture->height()) + " texture '" + texture->name() + "'");
        return nullptr;
    }
    // In a 128x64 texture the rectangle (32, 0, 32, 32) gets uv (0.25, 0, 0.25, 0.5). The name is
    // read here, before the texture pointer is moved away.
    auto sprite = std::make_shared<Sprite>(texture->name(), rect, Rect{rect.x / w, rect.y / h, rect.width / w, rect.height / h});
    sprite->texture_ = std::move(texture);
    sprite->pivot_ = pivot;
    // A refused value does not fail the call: the sprite is still returned, at the default 100.
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    return sprite;
}

void Sprite::SetPixelsPerUnit(float ppu) {
    if (!(ppu > 0) || !std::isfinite(ppu)) {
        Debug::LogError("Sprite '" + name_ + "': pixels per unit must be above 0");
        return;
    }
    pixelsPerUnit_ = ppu;
}

void Sprite::SetBorder(Vector4 border) {
    border_ = {std::max(border.x, 0.0f), std::max(border.y, 0.0f), std::max(border.z, 0.0f), std::max(border.w, 0.0f)};
}

}  // namespace engine
