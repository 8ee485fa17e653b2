#pragma once
// A sprite asset: a named rectangle of a texture. `rect` is the area in texture pixels, `uv`
// the same area in texture coordinates (0..1 across the texture); images draw their quad with
// `uv`. `pixelsPerUnit` is how many texture pixels make one unit (the canvas's reference is 100
// pixels per unit, so a 100 ppu sprite shows one texture pixel per UI unit); `border` is the
// nine-slice border in texture pixels (left, bottom, right, top), zero when the sprite has none.
// Nothing is sampled headless. Held by shared_ptr. Main thread.
#include <memory>
#include <string>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Sprite : public Object {
public:
    explicit Sprite(std::string name, Rect rect = {}, Rect uv = {0, 0, 1, 1})
        : name_(std::move(name)), rect_(rect), uv_(uv) {}

    // A sprite from an asset description {"name": "icon", "rect": [x, y, w, h], "uv": [x, y, w, h]}
    // ("rect" and "uv" optional; also optional "pixelsPerUnit": a number above 0, and "border":
    // [left, bottom, right, top], numbers 0 or more). Null, with an error logged, when it is not an object with a
    // text "name" or a rectangle is not four numbers.
    static std::shared_ptr<Sprite> FromDescription(const json::Value& description);

    // A sprite over rect (texture pixels) of texture, pivot in 0..1 of the rectangle ((0, 0)
    // the lower-left corner), named after the texture. Null, with an error logged, for a
    // null texture or a rectangle that is empty or not inside the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    // The texture the sprite was made from (Create); null for sprites from descriptions.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect textureRect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const Rect& rect() const { return rect_; }
    const Rect& uv() const { return uv_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Non-positive or non-finite values are refused (logged); the old value stays.
    void SetPixelsPerUnit(float ppu);
    Vector4 border() const { return border_; }
    // Negative parts are taken as 0.
    void SetBorder(Vector4 border);

protected:
    // A sprite made in code over its own texture (Create) is marked destroyed at once; the
    // sprites of bundles belong to their bundle, which marks them when it unloads.
    void OnDestroyRequested() override {
        if (texture_) MarkDestroyed();
    }

private:
    std::string name_;
    Rect rect_;
    Rect uv_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::shared_ptr<Texture2D> texture_;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
