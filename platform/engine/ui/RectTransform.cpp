/*
 * Derives the rectangle and the anchored position on request from four stored values, the
 * transform's local position and the parent's rect; no result is cached, so a parent's new size
 * shows in the next call. AnchorReference links the two forms of position: reading subtracts it,
 * writing adds it back. That point shifts when anchors, pivot or the parent's rect change, so the
 * setters of stored values go through Relayout, which saves the anchored positions first and
 * writes them back afterwards.
 */
#include "platform/engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Transform.h"

namespace engine {
namespace {
// Takes the array whole or not at all: a wrong length or one non-number yields the fallback for
// both parts.
Vector2 ReadVector2(const json::Value& fields, const char* key, Vector2 fallback) {
    const json::Value& v = json::Member(fields, key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// With no parent rect the size is zero, so the anchors' span adds nothing and the size delta alone
// sizes the rect.
Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2{0, 0};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    const Rect r = parent->rect();
    // A parent 200 wide with pivot 0.5 has r.x = -100; anchors 0 to 1 and an own pivot of 0.25 put
    // the reference at -100 + 200 * 0.25 = -50.
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {r.x + r.width * ax, r.y + r.height * ay};
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector3 p = transform()->localPosition();
    const Vector2 ref = AnchorReference();
    return {p.x - ref.x, p.y - ref.y, p.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    const Vector2 ref = AnchorReference();
    transform()->SetLocalPosition({position.x + ref.x, position.y + ref.y, position.z});
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = anchoredPosition3D();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 p = transform()->localPosition();
    SetAnchoredPosition3D({position.x, position.y, p.z});
}

template <typename F>
void RectTransform::Relayout(F&& change) {
    // These reads must precede the change, because an anchored position is derived from the values
    // about to be replaced.
    const Vector3 own = anchoredPosition3D();
    std::vector<std::pair<RectTransform*, Vector3>> children;
    for (Transform* child : transform()->children())
        if (RectTransform* rect = child->GetComponent<RectTransform>())
            children.emplace_back(rect, rect->anchoredPosition3D());
    change();
    SetAnchoredPosition3D(own);
    for (auto& [rect, position] : children) rect->SetAnchoredPosition3D(position);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Relayout([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Relayout([&] { anchorMax_ = v; });
}

void RectTransform::SetPivot(Vector2 v) {
    Relayout([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Relayout([&] { sizeDelta_ = v; });
}

Rect RectTransform::rect() const {
    const Vector2 parent = ParentSize();
    // A parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20 give 400 * 0.5 + 20 = 220.
    const float w = parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

// Solves the size formula of rect() for the size delta on one axis; the other axis keeps its
// value.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// With size 100, pivot 0.5 and position 0, moving the minimum from -50 to -30 shifts by 20: size
// 80, position 10, and the maximum stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 now = offsetMin();
    const Vector2 shift{v.x - now.x, v.y - now.y};
    const Vector2 a = anchoredPosition();
    SetSizeDelta({sizeDelta_.x - shift.x, sizeDelta_.y - shift.y});
    SetAnchoredPosition({a.x + shift.x * (1 - pivot_.x), a.y + shift.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 now = offsetMax();
    const Vector2 shift{v.x - now.x, v.y - now.y};
    const Vector2 a = anchoredPosition();
    SetSizeDelta({sizeDelta_.x + shift.x, sizeDelta_.y + shift.y});
    SetAnchoredPosition({a.x + shift.x * pivot_.x, a.y + shift.y * pivot_.y});
}

// Writes the fields without Relayout, so the local position stays as it is and the anchored
// position follows from the new values.
void RectTransform::OnDeserialize(const json::Value& fields) {
    anchorMin_ = ReadVector2(fields, "anchorMin", anchorMin_);
    anchorMax_ = ReadVector2(fields, "anchorMax", anchorMax_);
    pivot_ = ReadVector2(fields, "pivot", pivot_);
    sizeDelta_ = ReadVector2(fields, "sizeDelta", sizeDelta_);
}

}  // namespace engine
