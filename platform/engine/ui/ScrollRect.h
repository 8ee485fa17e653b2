#pragma once
// A scroll rect: a content rectangle moved inside a viewport rectangle by pointer drags, with
// the engine's movement rules, advanced in late update on the engine's (simulated) clock.
//
//   - A drag moves the content by the pointer's movement taken into the viewport's space (so
//     divided by the canvas scale), on the enabled axes only. Past the bounds an elastic rect
//     gives way less and less (rubber band), a clamped one stops at them, an unrestricted one
//     goes on.
//   - Released, an elastic rect springs back to its bounds in about its elasticity time
//     (smooth damping); with inertia the content keeps the drag's velocity and slows down by
//     the deceleration rate (the share of velocity left after one second); below 1 unit per
//     second it stops.
//   - The normalised position is the content's place on each axis: 0 at the left (bottom)
//     edge, 1 at the right (top). A content no larger than the viewport reads 0 or 1.
//   - value-changed listeners get the normalised position in every late update in which the
//     content or the rectangles changed.
// The viewport defaults to the scroll rect's own rectangle. Main thread.
//
// Description: {"content": "child/path", "viewport": "child/path", "horizontal": b,
// "vertical": b, "movementType": 0..2, "elasticity": f, "inertia": b, "decelerationRate": f}
// (paths below the scroll rect's object, resolved when it wakes).
#include <cstdint>
#include <string>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);
    // The viewport set, or the scroll rect's own rectangle.
    RectTransform* viewRect() const;
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport);

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Stops the movement (velocity 0).
    void StopMovement() { velocity_ = {0, 0}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDeserialize(const json::Value& fields) override;

private:
    // The content's and the viewport's boxes in the viewport's space; a content smaller than
    // the viewport is stretched to it around the content's pivot.
    void UpdateBounds(Bounds& view, Bounds& content) const;
    // How far the content (moved by delta) lies outside the viewport on each enabled axis, as
    // the move that brings it back; zero when unrestricted.
    Vector2 CalculateOffset(const Bounds& view, const Bounds& content, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(Vector2 screen, Vector2& local) const;
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    std::string contentPath_, viewportPath_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevViewBounds_, prevContentBounds_;
    bool hasPrev_ = false;
};

}  // namespace engine
