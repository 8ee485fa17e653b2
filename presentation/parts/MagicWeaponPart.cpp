/*
 * Keeps a companion model near a point on its master's body. bindCompanion frees the loaded model
 * from the body and gives it an AI, and MoveForward then closes part of the gap to Goal() on each
 * call. The model id is read from the role's record and setBindPoint turns it into the point's
 * offset, so a change of part writes the record first. The guard shares this code and differs in
 * its record field and in a goal one unit to the side.
 */
#include "presentation/parts/MagicWeaponPart.h"

#include <algorithm>

#include "core/scene/GameUtil.h"
#include "entities/EntityRole.h"
#include "entities/PartEntity.h"
#include "entities/ai/MagicWeaponAI.h"
#include "entities/player/NetPlayer.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/parts/BindPointEnum.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

AnimatorWidget* MagicWeaponPart::GetAnimator() const { return dynamic_cast<AnimatorWidget*>(_animator.get()); }

int32_t MagicWeaponPart::ModelId() const {
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    return record ? record->MagicWeaponId : 0;
}

int32_t GuardPart::ModelId() const {
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    return record ? record->GuardId : 0;
}

EntityRole* MagicWeaponPart::Master() const { return roleId_ ? EntityMgr::Roles().GetRole<EntityRole>(roleId_) : nullptr; }

bool MagicWeaponPart::GetIsMount() const {
    PartEntity* role = _role();
    return role && dynamic_cast<NetPlayer*>(role) && role->GetIsMount();
}

// ---- the shared point ----

engine::Transform* MagicWeaponPart::BindPoint() {
    PartEntity* role = _role();
    engine::GameObject* body = role ? role->Body() : nullptr;
    if (!body) return nullptr;
    // The point is cached in a Ref, so the search by name runs again only when the cached
    // transform is gone, for example with a replaced body.
    if (!_bindPoint.get())
        _bindPoint = engine::Ref<engine::Transform>(GameUtil::findChildsByName(body->transform(), BindPointEnum::magicWeapon));
    if (!_bindPoint.get()) {
        engine::GameObject* point = engine::GameObject::Create(BindPointEnum::magicWeapon);
        point->transform()->SetParent(body->transform(), false);
        point->transform()->SetLocalRotation(engine::Quaternion::identity());
        _bindPoint = engine::Ref<engine::Transform>(point->transform());
        // setBindPoint calls BindPoint() again. The recursion ends there because _bindPoint was
        // filled just before, so this call must stay after that assignment. A point that was found
        // instead of made keeps its position here.
        setBindPoint(GetIsMount());
    }
    return _bindPoint.get();
}

void MagicWeaponPart::setBindPoint(bool isMount) {
    engine::Transform* point = BindPoint();
    if (!point) return;
    // The offset stays zero when the model has no row or its ModelPos does not hold exactly three
    // numbers. With ModelPos {0.5, 1.8, 0} the point lies at height 1.8 on foot and 1.2 when
    // mounted.
    engine::Vector3 offset{};
    std::shared_ptr<ModelInfo> row = ConfMgr::Get<ModelInfo>(ModelId());
    if (row && row->ModelPos.size() == 3)
        offset = engine::Vector3{row->ModelPos[0], row->ModelPos[1] - (isMount ? 0.6f : 0.0f), row->ModelPos[2]};
    point->SetLocalPosition(offset);
}

// ---- binding ----

void MagicWeaponPart::bindCompanion() {
    engine::GameObject* model = Prefab();
    if (!model) return;
    RolePartBase::Bind();
    // The world pose is kept while detaching, so the model stays where the base binding put it and
    // does not jump to the origin.
    model->transform()->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(model);
    AnimatorWidget* widget = model->GetComponent<AnimatorWidget>();
    if (!widget) widget = model->AddComponent<AnimatorWidget>();
    _animator = engine::Ref<engine::Component>(widget);
    // A second binding keeps the AI that is already there; only disposeCompanion clears it.
    if (!_magicWeaponAI) _magicWeaponAI = MagicWeaponAI::Create(*this);
}

void MagicWeaponPart::Bind() { bindCompanion(); }

void GuardPart::Bind() {
    bindCompanion();
    // Starts the guard at its own Goal(), so the first MoveForward has no gap to close. With the
    // point at (2, 1, 0) and right (1, 0, 0) it starts at (1, 1, 0).
    if (engine::GameObject* model = Prefab())
        if (engine::Transform* point = _bindPoint.get()) model->transform()->SetPosition(BelongPoint() - point->right());
}

void MagicWeaponPart::ChangePart(int32_t modelId) {
    PartEntity* role = _role();
    // Written before setBindPoint, which finds the offset through ModelId() and so through this
    // record. The offset depends on the id alone and does not need the model to be loaded.
    if (std::shared_ptr<RoleData> record = role ? role->Data() : nullptr) record->MagicWeaponId = modelId;
    loadPart(modelId);
    setBindPoint(GetIsMount());
}

void GuardPart::ChangePart(int32_t modelId) {
    PartEntity* role = _role();
    if (std::shared_ptr<RoleData> record = role ? role->Data() : nullptr) record->GuardId = modelId;
    loadPart(modelId);
    setBindPoint(GetIsMount());
}

void MagicWeaponPart::disposeCompanion() {
    if (engine::Component* widget = _animator.get()) engine::Object::Destroy(widget);
    _animator.Reset();
    _bindPoint.Reset();
    RolePartBase::Dispose();
    if (_magicWeaponAI) {
        _magicWeaponAI->Dispose();
        _magicWeaponAI.reset();
    }
}

void MagicWeaponPart::Dispose() { disposeCompanion(); }

// ---- what the AI drives ----

engine::Vector3 MagicWeaponPart::Position() const {
    engine::GameObject* model = Prefab();
    return model ? model->transform()->position() : engine::Vector3{};
}

engine::Vector3 MagicWeaponPart::BelongPoint() const {
    engine::Transform* point = _bindPoint.get();
    return point ? point->position() : engine::Vector3{};
}

engine::Vector3 MagicWeaponPart::Goal() const { return BelongPoint(); }

engine::Vector3 GuardPart::Goal() const {
    engine::Transform* point = _bindPoint.get();
    return point ? point->position() - point->right() : BelongPoint();
}

void MagicWeaponPart::SetPosition(engine::Vector3 point) {
    if (engine::GameObject* model = Prefab()) model->transform()->SetPosition(point);
}

void GuardPart::SetPosition(engine::Vector3 point) {
    engine::Transform* bind = _bindPoint.get();
    // The base version is named explicitly because a plain call would come back to this override.
    // Passing the bind point's position lands the guard on Goal().
    MagicWeaponPart::SetPosition(bind ? point - bind->right() : point);
}

void MagicWeaponPart::MoveForward(float speed) {
    engine::GameObject* model = Prefab();
    if (!model) return;
    // LerpUnclamped would overshoot the goal for a fraction above 1, so the clamp is needed. A
    // frame of 0.02 s at speed 5 covers 0.1 of the remaining way; a frame of 0.5 s would give 2.5
    // and lands exactly on the goal.
    const float t = std::clamp(static_cast<float>(engine::Time::deltaTime()) * speed, 0.0f, 1.0f);
    engine::Transform* transform = model->transform();
    transform->SetPosition(engine::Vector3::LerpUnclamped(transform->position(), Goal(), t));
    if (engine::Transform* point = _bindPoint.get()) transform->SetRotation(point->rotation());
}

void MagicWeaponPart::onMasterAttack(int64_t skillGUID) {
    if (_magicWeaponAI) _magicWeaponAI->onMasterAttack(skillGUID);
}
