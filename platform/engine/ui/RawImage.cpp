/*
 * Shows a texture or a render texture through one quad, with a uv rectangle choosing the part
 * shown. The two sources exclude each other: setting either drops the other. Setters store the
 * value and mark the vertices dirty, and OnPopulateMesh builds the quad from the uv rectangle.
 */
#include "platform/engine/ui/RawImage.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    // Setting null while a render texture is held must still go on, to drop it.
    if (texture == texture_ && !renderTexture_) return;
    texture_ = std::move(texture);
    renderTexture_.reset();
    SetVerticesDirty();
}

void RawImage::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    if (texture == renderTexture_ && !texture_) return;
    renderTexture_ = std::move(texture);
    texture_.reset();
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_ && !renderTexture_) return;
    const int32_t w = texture_ ? texture_->width() : renderTexture_->width();
    const int32_t h = texture_ ? texture_->height() : renderTexture_->height();
    // A negative uv size still gives a positive size: width 256 at uv -0.5 makes 128.
    const Vector2 size{std::round(static_cast<float>(w) * std::fabs(uvRect_.width)),
                       std::round(static_cast<float>(h) * std::fabs(uvRect_.height))};
    if (RectTransform* layout = GetComponent<RectTransform>()) {
        // With the anchors joined, the size delta is the full size.
        layout->SetAnchorMax(layout->anchorMin());
        layout->SetSizeDelta(size);
    } else {
        // Without a rect transform the rectangle is resized about its centre.
        const Vector2 c = rect().center();
        SetRect({c.x - size.x / 2, c.y - size.y / 2, size.x, size.y});
    }
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    AddQuad(helper, uvRect_);
}

void RawImage::OnDeserialize(const json::Value& fields) {
    Graphic::OnDeserialize(fields);
    const json::Value& uv = json::Member(fields, "uvRect");
    if (uv.is_array() && uv.size() == 4 && uv[0].is_number() && uv[1].is_number() && uv[2].is_number() && uv[3].is_number())
        uvRect_ = {uv[0].get<float>(), uv[1].get<float>(), uv[2].get<float>(), uv[3].get<float>()};
}

}  // namespace engine
