/*
 * Hangs a weapon on one of four points of the role's body and moves it as the role idles, attacks,
 * mounts or changes job. BindPoint makes the choice afresh from the role's present state, and the
 * event handlers merely call it and re-hang the model. The handlers therefore need the role's
 * state to be updated before they run.
 */
#include "presentation/parts/WeaponPart.h"

#include "core/scene/GameUtil.h"
#include "entities/PartEntity.h"
#include "entities/player/NetPlayer.h"
#include "entities/states/AttackState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/parts/BindPointEnum.h"
#include "presentation/parts/WeaponTypeEnum.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

int32_t WeaponPart::ModelId() const {
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    return record ? record->WeaponId() : 0;
}

// A found point is reused while it exists. A failed search is not remembered, so a body without
// that point is searched again on each call.
engine::Transform* WeaponPart::point(engine::Ref<engine::Transform>& cache, const char* name) {
    if (engine::Transform* found = cache.get()) return found;
    PartEntity* role = _role();
    engine::GameObject* body = role ? role->Body() : nullptr;
    if (!body) return nullptr;
    cache = engine::Ref<engine::Transform>(GameUtil::findChildsByName(body->transform(), name));
    return cache.get();
}

bool WeaponPart::IsFixedOnAttack() const {
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    if (!record) return true;
    // A fashion model takes the place of the skin: FashionId 0 with SkinId 12 reads row 12,
    // FashionId 7 reads row 7. Without a record or a row the answer is fixed.
    const int32_t bodyId = record->FashionId >= 1 ? record->FashionId : record->SkinId;
    std::shared_ptr<ModelInfo> row = ConfMgr::Get<ModelInfo>(bodyId);
    return !row || row->onAttackIsFixedWeapon;
}

engine::Transform* WeaponPart::BindPoint() {
    engine::Transform* attack = point(_bindAttackPoint, BindPointEnum::weapon);
    engine::Transform* sword = point(_bindSwordPoint, BindPointEnum::weaponSword);
    engine::Transform* staff = point(_bindStaffPoint, BindPointEnum::weaponStaff);
    engine::Transform* whisk = point(_bindWhiskPoint, BindPointEnum::weaponWhisk);

    std::shared_ptr<ModelInfo> row = ConfMgr::Get<ModelInfo>(ModelId());
    // A weapon without a table row is treated as a sword; a type outside the three listed has no
    // point of its own and ends on the attack point.
    const int32_t type = row ? row->weaponType : WeaponTypeEnum::sword;
    engine::Transform* typePoint = type == WeaponTypeEnum::staff   ? staff
                                   : type == WeaponTypeEnum::sword ? sword
                                   : type == WeaponTypeEnum::whisk ? whisk
                                                                   : nullptr;

    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    FSMWidget* fsm = role ? role->FSM() : nullptr;
    const bool fixedJob = record && record->MainJob == 1;
    const bool mounted = role && dynamic_cast<NetPlayer*>(role) && role->GetIsMount();
    const bool idle = fsm && !mounted && !(record && record->IsInDazuo()) && fsm->CurrentStateFlag == StateFlagsString::Idle();
    bool attacking = false;
    if (fsm && fsm->CurrentStateFlag == StateFlagsString::SkillAttack()) {
        auto* state = dynamic_cast<AttackState*>(fsm->CurrentState());
        const AttackActionState phase = state ? state->AttackStateFlag() : AttackActionState::None;
        // A skill-attack state that is not an AttackState yields None, which counts as attacking.
        attacking = phase != AttackActionState::Backing && phase != AttackActionState::End;
    }
    // With MainJob 2, an unmounted idle role holds the weapon on the attack point even if the body
    // is fixed. With MainJob 1 the idle weapon goes to its type's point, and reaches the attack
    // point only during an attack with a body that is not fixed, or when the type's point is
    // missing.
    engine::Transform* chosen = (!fixedJob && idle) || (!IsFixedOnAttack() && attacking) ? attack : typePoint;
    return chosen ? chosen : attack;
}

void WeaponPart::Bind() {
    if (!Prefab() || !BindPoint()) {
        _isBind = false;
        ChangeAnimatorStand();
        return;
    }
    // The flag changes before the role re-chooses its stand, so anything reading it during that
    // choice sees the new state.
    _isBind = true;
    ChangeAnimatorStand();
    RolePartBase::Bind();
}

void WeaponPart::toBindWeapon(engine::Transform* point) {
    if (!Prefab() || !point) return;
    bindTo(point);
}

void WeaponPart::onAttack(int64_t /*skillGUID*/) {
    if (!IsFixedOnAttack()) toBindWeapon(BindPoint());
}

void WeaponPart::onAttackComplete(int64_t /*skillGUID*/) {
    if (Prefab() && !IsFixedOnAttack()) toBindWeapon(BindPoint());
}

void WeaponPart::InIdle() { toBindWeapon(BindPoint()); }
void WeaponPart::onReloadRoleComplete(bool /*success*/) { toBindWeapon(BindPoint()); }
void WeaponPart::onChangeDazuo() { toBindWeapon(BindPoint()); }
void WeaponPart::onChangeMainJob() { toBindWeapon(BindPoint()); }

void WeaponPart::UnBind(bool /*isReset*/) {
    _isBind = false;
    ChangeAnimatorStand();
    RolePartBase::UnBind(false);
    // The cached points belong to the current body, so they are dropped even when the base
    // returned early for lack of a model, role or record.
    _bindAttackPoint.Reset();
    _bindSwordPoint.Reset();
    _bindStaffPoint.Reset();
    _bindWhiskPoint.Reset();
}

void WeaponPart::ChangePart(int32_t modelId) {
    PartEntity* role = _role();
    // The record is written before the load because BindPoint takes the weapon type from the
    // record's id, not from the loaded model; the arriving model is then hung by its own type.
    if (std::shared_ptr<RoleData> record = role ? role->Data() : nullptr) record->SetWeaponId(modelId);
    loadPart(modelId);
}

void WeaponPart::Dispose() {
    // Also reached through the base UnPart when a new model replaces the old one; the Bind that
    // follows sets the flag again.
    _isBind = false;
    ChangeAnimatorStand();
    RolePartBase::Dispose();
}
