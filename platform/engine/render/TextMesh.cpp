/*
 * Measures a world text from its font and reads its settings from a description. The font is found
 * by name on first need and cached, and described sizes pass through the same setters as code, so
 * the same limits hold for both.
 */
#include "platform/engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/assets/AssetBundle.h"

namespace engine {

const std::shared_ptr<Font>& TextMesh::font() const {
    if (!font_ && !fontName_.empty()) font_ = AssetBundle::FindLoadedAsset<Font>(fontName_);
    return font_;
}

void TextMesh::SetFontSize(int32_t size) { fontSize_ = std::clamp(size, 0, kMaxFontSize); }

void TextMesh::SetCharacterSize(float size) {
    if (size > 0 && std::isfinite(size)) characterSize_ = size;
}

Bounds TextMesh::localBounds() const {
    const std::shared_ptr<Font>& f = font();
    if (!f || text_.empty()) return {};
    // A font size of 0 means the font's own size, as the engine's text mesh reads it.
    const float size = fontSize_ > 0 ? static_cast<float>(fontSize_) : f->fontSize();
    float width = 0;
    // The loop has no step of its own: NextCharacter moves at past the character it returns.
    for (size_t at = 0; at < text_.size();) width += f->GetAdvance(Font::NextCharacter(text_, at), size);
    // Scales the line height from the font's own size to the wanted one: 24 at size 20 becomes 48
    // at size 40.
    const float height = f->fontSize() > 0 ? f->lineHeight() * size / f->fontSize() : 0.0f;
    // With characterSize 0.5, k is 0.005, so a text 200 by 20 font pixels measures 1 by 0.1 units.
    const float k = characterSize_ / kPixelsPerUnit;
    return Bounds(Vector3{}, Vector3{width * k, height * k, 0});
}

void TextMesh::OnDeserialize(const json::Value& fields) {
    text_ = json::ReadString(fields, "text", text_);
    fontName_ = json::ReadString(fields, "font", fontName_);
    // Clamped while still 64 bits wide, so 5000000000 becomes 1000 instead of being cut down by
    // the cast.
    SetFontSize(static_cast<int32_t>(std::clamp<int64_t>(json::ReadInt(fields, "fontSize", fontSize_), 0, kMaxFontSize)));
    SetCharacterSize(json::ReadFloat(fields, "characterSize", characterSize_));
    const json::Value& c = json::Member(fields, "color");
    if (c.is_array() && c.size() == 4 && std::all_of(c.begin(), c.end(), [](const json::Value& v) { return v.is_number(); }))
        color_ = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}

}  // namespace engine
