// PartEntity: a body and the parts on its bind points.
//
// The parts live in a map keyed by PartFlags, at most one per kind. Every loop over them runs
// on a snapshot of the map, so a part that adds or removes parts from inside its own call
// (a load answered at once, an unbind that reaches back) never invalidates the loop.
//
// A body change goes through the entity's reload: the parts are unbound just before the new
// body is placed (onReloadRole), bound again when it is in place (onReloadRoleComplete), and
// the completion handed to the reload resets the bind points and applies the part changes
// held during a merge. A reload that fails leaves the old body, its parts bound, and the held
// changes waiting for the next successful one.
#include "entities/PartEntity.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/states/AnyMotionState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"
#include "entities/states/SitState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/parts/MountPart.h"
#include "presentation/parts/WeaponPart.h"

namespace {

std::vector<std::shared_ptr<RolePartBase>> Snapshot(const std::map<PartFlags, std::shared_ptr<RolePartBase>>& parts) {
    std::vector<std::shared_ptr<RolePartBase>> out;
    out.reserve(parts.size());
    for (const auto& [flag, part] : parts)
        if (part) out.push_back(part);
    return out;
}

}  // namespace

// ---- the body as others see it ----

engine::GameObject* PartEntity::Prefab() const {
    auto it = parts.find(specialPartFlag);
    if (it != parts.end() && it->second)
        if (engine::GameObject* body = it->second->GetBody()) return body;
    return Body();
}

AnimatorWidget* PartEntity::TheAnimator() const {
    auto it = parts.find(specialPartFlag);
    if (it != parts.end() && it->second)
        if (AnimatorWidget* animator = it->second->GetAnimator()) return animator;
    return Role::TheAnimator();
}

AnimatorWidget* PartEntity::GetAnimator() const { return Role::TheAnimator(); }

// ---- parts ----

void PartEntity::AddPart(std::shared_ptr<RolePartBase> part) {
    if (!part) return;
    const PartFlags flag = part->partFlag();
    parts[flag] = std::move(part);
}

RolePartBase* PartEntity::GetPart(PartFlags flags) const {
    auto it = parts.find(flags);
    return it == parts.end() ? nullptr : it->second.get();
}

WeaponPart* PartEntity::WeaponPartEntity() const { return dynamic_cast<WeaponPart*>(GetPart(PartFlags::Weapon)); }

MountPart* PartEntity::MountPartPartEntity() const { return dynamic_cast<MountPart*>(GetPart(PartFlags::Mount)); }

bool PartEntity::GetIsMount() const {
    MountPart* mount = MountPartPartEntity();
    return mount && mount->Prefab() != nullptr;
}

void PartEntity::loadPart() {
    CreateParts();
    for (const auto& part : Snapshot(parts)) part->loadPart(part->ModelId());
}

void PartEntity::disposePart() {
    for (const auto& part : Snapshot(parts)) part->UnPart();
    parts.clear();
}

void PartEntity::unBind(bool isReset) {
    for (const auto& part : Snapshot(parts)) part->UnBind(isReset);
}

void PartEntity::Bind() {
    for (const auto& part : Snapshot(parts)) part->Bind();
    if (engine::GameObject* body = Prefab()) body->transform()->SetLocalRotation(oldDir);
}

// ---- body and part changes ----

void PartEntity::applyHeldParts() {
    std::map<PartFlags, int32_t> held;
    held.swap(willAddPartDic);
    for (const auto& [flag, modelId] : held)
        if (RolePartBase* part = GetPart(flag)) part->ChangePart(modelId);
}

void PartEntity::ChangeBody(int32_t modelId) {
    std::shared_ptr<RoleData> record = Data();
    if (!record) {
        engine::Debug::LogWarning("ChangeBody: role " + std::to_string(id_) + " has no record; body " +
                                  std::to_string(modelId) + " is not shown");
        return;
    }
    if (engine::GameObject* body = Prefab()) oldDir = body->transform()->localRotation();
    record->FashionId = modelId;
    record->ChangModel(record->FashionId >= 1 ? record->FashionId : record->SkinId);
    if (!record->Model()) {
        engine::Debug::LogError("ChangeBody: role " + std::to_string(id_) + " has no model row for body " +
                                std::to_string(modelId));
        return;
    }
    const int32_t rowId = record->Model()->ID;
    engine::Ref<PartEntity> self(this);
    auto completion = [self](bool success) {
        PartEntity* entity = self.get();
        if (!entity || !success) return;
        for (const auto& part : Snapshot(entity->parts)) part->resetBindPoint();
        entity->applyHeldParts();
    };
    // The body already shown is not loaded again; what was held for it still applies.
    if (rowId == loadModel_ && !isReLoad_ && bInitilized_ && !isDispose_ && Body()) {
        completion(true);
        return;
    }
    reloadRole(rowId, completion);
}

void PartEntity::ChangePart(PartFlags flags, int32_t modelId) {
    if (flags == PartFlags::Body) {
        ChangeBody(modelId);
        return;
    }
    if (RolePartBase* part = GetPart(flags)) {
        if (IsInMerge() && flags != PartFlags::Mount && flags != PartFlags::Guard) {
            willAddPartDic[flags] = modelId;  // the newest change of a kind is the one kept
            return;
        }
        part->ChangePart(modelId);
        return;
    }
    std::shared_ptr<RoleData> record = Data();
    if (!record) return;
    if (flags == PartFlags::Weapon) record->SetWeaponId(modelId);
    else if (flags == PartFlags::Wing) record->WingId = modelId;
}

void PartEntity::UnPart(PartFlags flags) {
    if (flags == PartFlags::Body) {
        ChangeBody(0);
        return;
    }
    if (RolePartBase* part = GetPart(flags)) part->UnPart();
    willAddPartDic.erase(flags);
}

// ---- stance, heights, mount records ----

void PartEntity::ChangeAnimatorStand() {
    AnimatorWidget* animator = GetAnimator();
    if (GetIsMount() || !animator) return;
    std::shared_ptr<RoleData> record = Data();
    WeaponPart* weapon = WeaponPartEntity();
    const bool wanted = record && record->isIdle2 && record->MainJob != 1 && weapon && weapon->isBind();
    const bool had = animator->isUseIdle2();
    animator->ChangeAnimatorStand(wanted);
    if (wanted == had) return;
    FSMWidget* fsm = FSM();
    if (!fsm || !fsm->CurrentState() || fsm->CurrentStateFlag == StateFlagsString::Idle()) animator->PlayIdle();
    else if (fsm->CurrentStateFlag == StateFlagsString::Run()) animator->PlayRunning();
}

void PartEntity::ChangeBodyHight(float height) {
    if (engine::CharacterController* cc = CC()) {
        cc->SetHeight(height);
        cc->SetCenter({0, height / 2, 0});
    }
    if (IActorBillboard* b = billboard()) b->ChangeHight(height);
}

void PartEntity::ChangeBillboard(float height, float offset) {
    if (IActorBillboard* b = billboard()) b->ChangeHight(height, offset);
}

// ---- materials, attacks, idling ----

void PartEntity::ChangeToTransparent() {
    for (const auto& part : Snapshot(parts)) part->ChangeToTransparent();
    Role::ChangeToTransparent();
}

void PartEntity::ChangeToNormal() {
    for (const auto& part : Snapshot(parts)) part->ChangeToNormal();
    // The entity's revertValue: particle scaling undone, then the saved materials back (the
    // entity's own ChangeToNormal, called directly: revertValue would come back here).
    if (Body() && particlesScaled_) {
        savedParticleSizes_.clear();
        scaleObject(EffectScaleOperator::Div);
        particlesScaled_ = false;
    }
    Role::ChangeToNormal();
}

void PartEntity::onAttack(int64_t skillGUID) {
    Role::onAttack(skillGUID);
    if (WeaponPart* weapon = WeaponPartEntity()) weapon->onAttack(skillGUID);
}

void PartEntity::onAttackComplete(int64_t skillGUID) {
    Role::onAttackComplete(skillGUID);
    if (WeaponPart* weapon = WeaponPartEntity()) weapon->onAttackComplete(skillGUID);
}

void PartEntity::InIdle() {
    Role::InIdle();
    if (WeaponPart* weapon = WeaponPartEntity()) weapon->InIdle();
}

void PartEntity::onChangeDazuo() {
    if (WeaponPart* weapon = WeaponPartEntity()) weapon->onChangeDazuo();
}

void PartEntity::onChangeMainJob() {
    if (WeaponPart* weapon = WeaponPartEntity()) weapon->onChangeMainJob();
}

// ---- life ----

void PartEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
    fsm->AddState(std::make_shared<SitState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
}

void PartEntity::onRoleSpawned(engine::GameObject* object) {
    // The body is placed as every entity's model is, but its particle systems are not
    // collected: the row scale goes on the body's transform alone.
    rolePerfab_ = engine::Ref<engine::GameObject>(object);
    forgetRenderers();
    particleSystemCollection_.clear();
    engine::Transform* t = object->transform();
    t->SetParent(transform_.get(), false);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    std::shared_ptr<RoleData> record = Data();
    if (record && record->Model() && record->Model()->Scale > 0) {
        const float scale = record->Model()->Scale;
        t->SetLocalScale(engine::Vector3{scale, scale, scale});
        scaleObject(EffectScaleOperator::Mul);
    }
    buildRole();
    setLayer();
    initilized();
    loadPart();
}

void PartEntity::onReloadRole(const std::string& name, bool success, engine::GameObject* object) {
    if (object && !isDispose_) unBind(false);
    Role::onReloadRole(name, success, object);
}

void PartEntity::onReloadRoleComplete(bool success) {
    if (success) {
        Bind();
        SetPrefabMask();
        setCharacterController();
        std::shared_ptr<RoleData> record = Data();
        const float rowHeight = record && record->Model() ? record->Model()->height : 0;
        MountPart* mount = MountPartPartEntity();
        if (mount && mount->Prefab()) mount->ChangeBodyHight();
        else if (IActorBillboard* b = billboard()) b->ChangeHight(rowHeight);
    }
    Role::onReloadRoleComplete(success);
    if (WeaponPart* weapon = WeaponPartEntity()) weapon->onReloadRoleComplete(success);
    if (_partLoadHandle) _partLoadHandle(success);
}

void PartEntity::Dispose() {
    if (isDispose_) return;
    disposePart();
    willAddPartDic.clear();
    Role::Dispose();
}
