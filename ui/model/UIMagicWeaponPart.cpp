#include "ui/model/UIMagicWeaponPart.h"

#include "core/scene/GameUtil.h"

namespace VelaUI {

engine::Transform* UIMagicWeaponPart::BindPoint() {
    if (engine::Transform* cached = _bindPoint.get()) return cached;
    engine::GameObject* body = GetBody();
    if (!body) return nullptr;
    // A pooled body keeps the point made for an earlier attach: reuse it rather than add one
    // more each time.
    engine::Transform* point = GameUtil::findChildsByName(body->transform(), kPointName);
    if (!point) {
        engine::GameObject* made = engine::GameObject::Create(kPointName);
        point = made->transform();
        point->SetParent(body->transform(), false);
        point->SetLocalRotation(engine::Quaternion::identity());
    }
    _bindPoint = point;
    return point;
}

void UIMagicWeaponPart::Dispose() {
    _bindPoint = nullptr;
    UIModelPartBase::Dispose();
}

}  // namespace VelaUI
