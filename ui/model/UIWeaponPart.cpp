/*
 * Chooses the weapon's attach point by weapon type and keeps the body's stand pose in step with
 * whether the weapon is attached. Bind, UnBind and Dispose set _isBind before ChangeAnimatorStand,
 * since IsIdle2 reads that flag. Found points are cached per body, so leaving a body must go
 * through forgetPoints.
 */
#include "ui/model/UIWeaponPart.h"

#include "core/scene/GameUtil.h"
#include "ui/model/BindUIPointEnum.h"
#include "ui/model/WeaponTypeUIEnum.h"

namespace VelaUI {

namespace {
// The cached point, else the body's descendant of that name (cached).
engine::Transform* Lookup(engine::Ref<engine::Transform>& cache, engine::GameObject* body, const char* name) {
    if (engine::Transform* cached = cache.get()) return cached;
    engine::Transform* found = GameUtil::findChildsByName(body->transform(), name);
    // A missing point is stored as null, so the next call searches again.
    cache = found;
    return found;
}
}  // namespace

engine::Transform* UIWeaponPart::BindPoint() {
    engine::GameObject* body = GetBody();
    if (!body) return nullptr;
    switch (_weaponType) {
        case WeaponTypeUIEnum::whisk:
            // For type 3 the whisk point wins when the body has it; otherwise the search goes on
            // to the common weapon point, where types 1 and 2 also end.
            if (engine::Transform* whisk = Lookup(_bindWhiskPoint, body, BindUIPointEnum::weaponWhisk)) return whisk;
            break;
        case WeaponTypeUIEnum::sword: Lookup(_bindSwordPoint, body, BindUIPointEnum::weaponSword); break;
        case WeaponTypeUIEnum::staff: Lookup(_bindStaffPoint, body, BindUIPointEnum::weaponStaff); break;
        default: break;
    }
    return Lookup(_bindPoint, body, BindUIPointEnum::weapon);
}

bool UIWeaponPart::IsIdle2() const { return _isBind && _weaponType == WeaponTypeUIEnum::staff; }

void UIWeaponPart::Bind() {
    // Checking the point here keeps the weapon hidden for a later body; the base Bind would
    // release it.
    if (!Prefab() || !BindPoint()) {
        _isBind = false;
        ChangeAnimatorStand();
        keepDetached();
        return;
    }
    _isBind = true;
    ChangeAnimatorStand();
    UIModelPartBase::Bind();
}

void UIWeaponPart::forgetPoints() {
    _bindPoint = nullptr;
    _bindSwordPoint = nullptr;
    _bindStaffPoint = nullptr;
    _bindWhiskPoint = nullptr;
}

void UIWeaponPart::UnBind() {
    _isBind = false;
    ChangeAnimatorStand();
    forgetPoints();
    UIModelPartBase::UnBind();
}

void UIWeaponPart::Dispose() {
    _isBind = false;
    ChangeAnimatorStand();
    forgetPoints();
    UIModelPartBase::Dispose();
}

}  // namespace VelaUI
