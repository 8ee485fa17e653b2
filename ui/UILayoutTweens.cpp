/*
 * Starts layout tweens with one common sequence: refuse a null target, create the tween, set its
 * ease, attach the callback and return the shared tween. Null also comes back when the tween
 * library creates none, and then onComplete is not called from here.
 */
#include "ui/UILayoutTweens.h"

#include "platform/tween/Ease.h"
#include "platform/tween/UiTweens.h"

namespace VelaUI {

std::shared_ptr<tween::Tween> UILayoutTweens::CellSize(engine::GridLayoutGroup* grid, engine::Vector2 end, float duration,
                                                       int32_t easeType, std::function<void()> onComplete) {
    if (!grid) return nullptr;
    auto t = tween::UiTweens::CellSize(grid, end, duration);
    if (!t) return nullptr;
    t->SetEase(tween::EaseFromId(easeType));
    // An empty std::function is not attached, because calling one throws std::bad_function_call.
    if (onComplete) t->OnComplete(std::move(onComplete));
    return t;
}

std::shared_ptr<tween::Tween> UILayoutTweens::AnchorPos3D(engine::RectTransform* rect, engine::Vector3 end, float duration,
                                                          int32_t easeType, bool snapping,
                                                          std::function<void()> onComplete) {
    if (!rect) return nullptr;
    auto t = tween::UiTweens::AnchorPos3D(rect, end, duration);
    if (!t) return nullptr;
    t->SetEase(tween::EaseFromId(easeType)).SetSnapping(snapping);
    if (onComplete) t->OnComplete(std::move(onComplete));
    return t;
}

}  // namespace VelaUI
