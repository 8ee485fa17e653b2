#include "platform/engine/ui/Image.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    AddQuad(helper, sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1});
}

}  // namespace engine
