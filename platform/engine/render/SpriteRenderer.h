#pragma once
// Draws a sprite in the world with a colour. Its bounds are the sprite's rectangle at the
// sprite's pixels per unit, placed by the sprite's pivot, through the node's scale; without a
// sprite they are empty at the node. Nothing is drawn headless. Main thread.
//
// Description: "sprite" (the name of a sprite in a loaded bundle, looked up on first use),
// "color" ([r, g, b] or [r, g, b, a]), plus the renderer's "material".
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    // The sprite set in code, else the named one of a loaded bundle (looked up until found).
    const std::shared_ptr<Sprite>& sprite() const;
    // Null clears it (and the name it was described with).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

protected:
    bool localBounds(Bounds& out) const override;
    void OnDeserialize(const json::Value& fields) override;

private:
    mutable std::shared_ptr<Sprite> sprite_;
    std::string spriteName_;
    Color color_ = Color::white();
};

}  // namespace engine
