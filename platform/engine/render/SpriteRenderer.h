#pragma once
// Draws a sprite in the scene (not on a canvas), tinted by `color`, with the renderer's
// material. Nothing is drawn headless. Main thread.
//
// Description: {"type": "SpriteRenderer", "color": [r, g, b, a]} ("color" optional, white).
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
