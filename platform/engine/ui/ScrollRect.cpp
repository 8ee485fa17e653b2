// The movement follows the engine's scroll rect step by step, so that screens built for it feel
// the same: in LateUpdate, released content springs back (elastic, SmoothDamp over the
// elasticity time) or coasts (inertia, velocity * rate^dt); a clamped rect is then pushed
// back inside. While dragging, the velocity follows the content's own movement (blended by
// ten times the frame time) so that a release carries on at the speed of the drag's end.
// Bounds are measured in the viewport's local space from the content's world corners, so the
// content may be scaled or nested below other rects.
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
// Returns a reference, so code shared by both axes can write through it; axis 0 is x and any other
// value is y.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// The rubber band: how far a drag of overStretching past the edge shows, for a view of
// viewSize; it approaches viewSize as the drag goes on.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view has no room to stretch into, and the formula below would divide by zero.
    if (viewSize <= 0) return 0;
    // A drag 100 past the edge of a view 200 wide gives 1 - 1 / (0.275 + 1) = 0.216, so about 43
    // units show.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

// Can still be null when the object has no RectTransform of its own, so callers check the result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    // Drops the baseline, so the next LateUpdate records the new content without raising
    // onValueChanged for the swap.
    hasPrev_ = false;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Ref<RectTransform>(viewport);
    hasPrev_ = false;
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& content) const {
    RectTransform* v = viewRect();
    RectTransform* c = content_.get();
    // Reset first, so that the early returns below leave default boxes rather than the caller's
    // old values.
    view = Bounds();
    content = Bounds();
    if (!v) return;
    const Rect r = v->rect();
    view = Bounds({r.center().x, r.center().y, 0}, {r.width, r.height, 0});
    if (!c) return;
    // Starting from the infinities lets the first corner replace both ends. All four corners are
    // folded in because a turned content needs the box that encloses it.
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = v->transform()->InverseTransformPoint(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    content.SetMinMax(lo, hi);
    // A content smaller than the view fills it, placed by its pivot.
    Vector3 size = content.size(), centre = content.center;
    const Vector2 pivot = c->pivot();
    // With pivot y = 1, a view 300 high and a content 100 high, the excess is 200 and the centre
    // drops by 100: the top edge stays and the box grows downwards. A box as large as the view has
    // a single resting place, which CalculateOffset relies on for short contents.
    const Vector3 excess = view.size() - size;
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = view.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = view.size().y;
    }
    content = Bounds(centre, size);
}

Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& content, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo{content.min().x, content.min().y}, hi{content.max().x, content.max().y};
    if (horizontal_) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = view.max().x - hi.x;
        const float minOffset = view.min().x - lo.x;
        // A negative minOffset is a gap at the left, a positive maxOffset one at the right. For a
        // view of 0 to 200 and a content of 30 to 430, the offset is -30. The small tolerance
        // keeps rounding errors from counting as displacement.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = view.max().y - hi.y;
        const float minOffset = view.min().y - lo.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    // A locked axis keeps its present place whatever the caller computed for it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position.x != now.x || position.y != now.y) c->SetAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds view, content;
    UpdateBounds(view, content);
    // A content that fits leaves no travel to divide by, so the answer is one of the two ends.
    if (content.size().x <= view.size().x || Mathf::Approximately(content.size().x, view.size().x))
        return view.min().x > content.min().x ? 1.0f : 0.0f;
    // A view from 0 to 100 over a content from -50 to 250 gives 50 / 200 = 0.25.
    return (view.min().x - content.min().x) / (content.size().x - view.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view, content;
    UpdateBounds(view, content);
    if (content.size().y <= view.size().y || Mathf::Approximately(content.size().y, view.size().y))
        return view.min().y > content.min().y ? 1.0f : 0.0f;
    return (view.min().y - content.min().y) / (content.size().y - view.size().y);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Finds where the content's minimum edge must lie for the value, then shifts the anchored position
// by the difference from where it lies now. The value is not clamped: one outside 0 to 1 puts the
// content past its bounds. When the content fits, hidden is 0 and the value has no effect.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c || std::isnan(value)) return;
    Bounds view, content;
    UpdateBounds(view, content);
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    const float contentMin = At(view.min(), axis) - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    const float next = At(anchored, axis) + contentMin - At(content.min(), axis);
    if (std::fabs(At(anchored, axis) - next) > 0.01f) {
        At(anchored, axis) = next;
        c->SetAnchoredPosition(anchored);
        // Left running, the old velocity would carry the content away from the place just set.
        At(velocity_, axis) = 0;
    }
}

bool ScrollRect::LocalCursor(Vector2 screen, Vector2& local) const {
    RectTransform* v = viewRect();
    if (!v) return false;
    const Vector3 p = v->transform()->InverseTransformPoint({screen.x, screen.y, 0});
    // A point that is not finite is refused before it can reach the content's position; local is
    // then left untouched.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = {p.x, p.y};
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    pointerStartLocalCursor_ = {0, 0};
    LocalCursor(e.position, pointerStartLocalCursor_);
    // The start of the content and of the cursor are kept for the whole drag. OnDrag works from
    // them each time instead of adding up steps, so errors do not accumulate.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!LocalCursor(e.position, local)) return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Bounds view, content;
    UpdateBounds(view, content);
    // The bounds were measured where the content is now, so the delta is the distance from there
    // to the wanted position.
    const Vector2 offset = CalculateOffset(view, content, position - content_->anchoredPosition());
    // First pulls the position fully back to the bounds; an elastic rect then gives part of the
    // overshoot back. Dragged 100 past the left edge of a view 200 wide, the offset is -100, and
    // subtracting RubberDelta's -43 leaves the content 43 past the edge.
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, since LateUpdate coasts or springs on from it.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    Bounds view, content;
    UpdateBounds(view, content);
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(view, content, {0, 0});
    // A zero dt is kept out because the velocity estimate further down divides by it; a rect at
    // rest inside its bounds skips the work.
    if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        const Vector2 start = c->anchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            // Decided per axis, so one may spring back while the other coasts. The spring comes
            // before the inertia test and so works with inertia off.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                // SmoothDamp updates speed, which is stored back so that the next frame continues
                // the same motion, starting from the drag's velocity.
                At(position, axis) = Mathf::SmoothDamp(At(start, axis), At(start, axis) + At(offset, axis), speed,
                                                       elasticity_, INFINITY, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate: at rate 0.135, a
                // velocity of 1000 falls to 135 after one second, in one step or in many.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Measured again for the moved position, as the first offset only covered the place
            // where the frame began.
            offset = CalculateOffset(view, content, position - start);
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Needs prevPosition_ from the last update, so it must run before the baseline is renewed
    // below. At dt 0.02 the blend is 0.2: from rest, content moving at 500 gives a velocity of 100
    // after one frame.
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 moved = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
    }
    // The content may have moved above, so the boxes are measured again before the comparison.
    UpdateBounds(view, content);
    const Vector2 now = c->anchoredPosition();
    if (!hasPrev_ || !(view == prevViewBounds_) || !(content == prevContentBounds_) || now.x != prevPosition_.x ||
        now.y != prevPosition_.y) {
        const bool first = !hasPrev_;
        prevViewBounds_ = view;
        prevContentBounds_ = content;
        prevPosition_ = now;
        hasPrev_ = true;
        // Invoked after the baseline is stored, so a listener that moves the content causes a new
        // event in the next LateUpdate instead of going unnoticed.
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content_.get()) prevPosition_ = c->anchoredPosition();
    UpdateBounds(prevViewBounds_, prevContentBounds_);
    hasPrev_ = content_.get() != nullptr;
}

// A content or viewport already set from code wins over its path. A path that finds nothing, or an
// object without a RectTransform, leaves the reference null.
void ScrollRect::Awake() {
    if (!content_ && !contentPath_.empty())
        if (Transform* t = transform()->Find(contentPath_)) content_ = Ref<RectTransform>(t->GetComponent<RectTransform>());
    if (!viewport_ && !viewportPath_.empty())
        if (Transform* t = transform()->Find(viewportPath_)) viewport_ = Ref<RectTransform>(t->GetComponent<RectTransform>());
}

// Takes a fresh baseline, so changes made while disabled raise no event.
void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
    // Later drag events are ignored until a new drag begins, and enabling again does not resume
    // the old motion.
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::OnDeserialize(const json::Value& fields) {
    contentPath_ = json::ReadString(fields, "content", contentPath_);
    viewportPath_ = json::ReadString(fields, "viewport", viewportPath_);
    horizontal_ = json::ReadBool(fields, "horizontal", horizontal_);
    vertical_ = json::ReadBool(fields, "vertical", vertical_);
    const int64_t type = json::ReadInt(fields, "movementType", static_cast<int32_t>(movementType_));
    // A number outside the enum is ignored and the current type stays.
    if (type >= 0 && type <= 2) movementType_ = static_cast<MovementType>(type);
    elasticity_ = json::ReadFloat(fields, "elasticity", elasticity_);
    inertia_ = json::ReadBool(fields, "inertia", inertia_);
    decelerationRate_ = json::ReadFloat(fields, "decelerationRate", decelerationRate_);
}

}  // namespace engine
