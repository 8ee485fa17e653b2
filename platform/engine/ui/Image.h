#pragma once
// A UI graphic that shows a sprite: one quad over its rectangle, textured with the sprite's uv
// rectangle (the whole texture when it has no sprite). Main thread.
#include <memory>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
