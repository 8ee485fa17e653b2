#include "platform/engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "platform/engine/scene/Transform.h"

namespace engine {
namespace {
Vector2 ReadVector2(const json::Value& fields, const char* key, Vector2 fallback) {
    const json::Value& v = json::Member(fields, key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

Vector3 RectTransform::anchoredPosition3D() const { return transform()->localPosition(); }

void RectTransform::SetAnchoredPosition3D(Vector3 position) { transform()->SetLocalPosition(position); }

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({position.x, position.y, p.z});
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 now = offsetMin();
    const Vector2 shift{v.x - now.x, v.y - now.y};
    sizeDelta_ = {sizeDelta_.x - shift.x, sizeDelta_.y - shift.y};
    const Vector2 a = anchoredPosition();
    SetAnchoredPosition({a.x + shift.x * (1 - pivot_.x), a.y + shift.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 now = offsetMax();
    const Vector2 shift{v.x - now.x, v.y - now.y};
    sizeDelta_ = {sizeDelta_.x + shift.x, sizeDelta_.y + shift.y};
    const Vector2 a = anchoredPosition();
    SetAnchoredPosition({a.x + shift.x * pivot_.x, a.y + shift.y * pivot_.y});
}

void RectTransform::OnDeserialize(const json::Value& fields) {
    anchorMin_ = ReadVector2(fields, "anchorMin", anchorMin_);
    anchorMax_ = ReadVector2(fields, "anchorMax", anchorMax_);
    pivot_ = ReadVector2(fields, "pivot", pivot_);
    sizeDelta_ = ReadVector2(fields, "sizeDelta", sizeDelta_);
}

}  // namespace engine
