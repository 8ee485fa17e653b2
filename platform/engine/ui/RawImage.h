#pragma once
// A UI graphic that shows a texture directly (no sprite, no atlas): one quad over its
// rectangle with texture coordinates over `uvRect` (the whole texture by default). The texture
// is a picture (Texture2D) or a render texture (what a camera or a video player draws into);
// setting one clears the other. Main thread.
//
// Description: the graphic's fields plus "uvRect": [x, y, w, h].
#include <memory>

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

    // Sizes the rect transform (anchors drawn together at their minimum) or, without one, the
    // graphic's rect about its centre to the texture's pixels covered by uvRect. Nothing
    // happens without a texture of either kind.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    void OnDeserialize(const json::Value& fields) override;

private:
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<RenderTexture> renderTexture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
