#pragma once
// A UI graphic that shows a sprite over its rectangle (the whole texture when it has no
// sprite). How the sprite covers the rectangle is its `type`:
//   Simple  one quad with the sprite's uv; with preserveAspect the quad is the largest one of
//           the sprite's aspect that fits the rectangle, centred on it.
//   Sliced  nine quads: the sprite's border (texture pixels, scaled to units as the native size
//           is) keeps its size at the corners and the middle stretches; borders wider than the
//           rectangle shrink in proportion. A sprite without a border is drawn as Simple.
//   Tiled   the whole sprite repeated at its native size from the bottom-left corner; the last
//           row and column are cut (positions and uvs). At most kMaxTiles quads are made: a
//           larger count draws one stretched quad and logs a warning once.
//   Filled  a part of the quad by fillAmount: Horizontal or Vertical from fillOrigin (0: left
//           or bottom, 1: right or top); Radial90 about a corner (origin 0 bottom left, 1 top
//           left, 2 top right, 3 bottom right), Radial180 about an edge's middle (0 bottom,
//           1 left, 2 top, 3 right), Radial360 about the centre starting at an edge (0 bottom,
//           1 right, 2 top, 3 left), swept clockwise when fillClockwise. Radial fills are
//           triangle fans; the others one quad.
// fillAmount is kept in 0..1; an amount of 0 makes no vertices. Enum values are the engine's
// numbers. Main thread.
//
// Description: the graphic's fields plus "type", "fillMethod", "fillOrigin", "fillAmount",
// "fillClockwise", "preserveAspect".
#include <cstdint>
#include <memory>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    static constexpr int32_t kMaxTiles = 10000;
    // The canvas's pixels per unit that sprite sizes are measured against.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // [Limit: 0..3, fewer for the linear methods] values outside the method's range draw as 0.
    int32_t fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int32_t origin);
    // [Limit: 0..1] clamped; NaN counts as 0.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);

    // The sprite's size in UI units: its rect's size times the reference pixels per unit over
    // its own. (0, 0) without a sprite.
    Vector2 nativeSize() const;
    // Sizes the rect transform to the native size (anchors drawn together at their minimum,
    // the pivot kept); without a rect transform the graphic's rect takes that size about its
    // centre. Nothing happens without a sprite.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    void OnDeserialize(const json::Value& fields) override;

private:
    Rect spriteUv() const { return sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1}; }
    void PopulateSimple(VertexHelper& helper, Rect r) const;
    void PopulateSliced(VertexHelper& helper, Rect r) const;
    void PopulateTiled(VertexHelper& helper, Rect r) const;
    void PopulateFilled(VertexHelper& helper, Rect r) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int32_t fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
