/*
 * Finds the wing's attach point on the body and caches it until UnBind or Dispose; loading and
 * attaching are the base's work.
 */
#include "ui/model/UIWingPart.h"

#include "core/scene/GameUtil.h"
#include "ui/model/BindUIPointEnum.h"

namespace VelaUI {

engine::Transform* UIWingPart::BindPoint() {
    if (engine::Transform* cached = _bindPoint.get()) return cached;
    engine::GameObject* body = GetBody();
    if (!body) return nullptr;
    engine::Transform* point = GameUtil::findChildsByName(body->transform(), BindUIPointEnum::hest);
    _bindPoint = point;
    return point;
}

void UIWingPart::Dispose() {
    // The next wing searches the body anew.
    _bindPoint = nullptr;
    UIModelPartBase::Dispose();
}

}  // namespace VelaUI
