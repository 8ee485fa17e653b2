/*
 * Seats a role on a mount model and takes it off again, with an optional passenger on a second
 * seat. Once the model is loaded, Bind hangs the rider's body under the saddle, passes height,
 * camera and animation over to the mount, then seats a waiting passenger. UnPart reverses this
 * through UnBind and then Dispose, in that order, because the bodies hang under the model and must
 * leave it before it goes to the pool. A passenger named before the model exists waits in the _Pre
 * fields.
 */
#include "presentation/parts/MountPart.h"

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/PartEntity.h"
#include "entities/move/IMove.h"
#include "entities/player/NetPlayer.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/ActionFrameEvent.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleActionFrameEvent.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/camera/IPlayerCamera.h"
#include "presentation/parts/BindPointEnum.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ModelInfo.h"

namespace {

// The test against 0 keeps a role without an id from matching a PlayerID that is still 0.
bool IsMainPlayer(const PartEntity& role) { return role.GetID() == EntityMgr::Roles().PlayerID && role.GetID() != 0; }

void SetFocalOffset(bool on) {
    if (IPlayerCamera* camera = IPlayerCamera::Instance()) camera->SetDefaultFocalOffset(on);
}

// The rotation about the vertical axis only, by the yaw of a look along that direction.
engine::Quaternion YawOf(engine::Vector3 forward) {
    // Only the heading survives: a rider tilted by a slope or by the mount's animation ends up
    // upright, facing the same way.
    const float yaw = engine::Quaternion::LookRotation(forward).eulerAngles().y;
    return engine::Quaternion::Euler(0, yaw, 0);
}

float OwnHeight(const PartEntity& role) {
    std::shared_ptr<RoleData> record = role.Data();
    return record && record->Model() ? record->Model()->height : 0;
}

}  // namespace

// ---- the body as the role sees it ----

AnimatorWidget* MountPart::GetAnimator() const {
    PartEntity* role = _role();
    if (!role) return nullptr;
    // While a mount is bound its widget answers; after UnBind resets _animator the role's own
    // animator does.
    if (auto* widget = dynamic_cast<AnimatorWidget*>(_animator.get())) return widget;
    return role->GetAnimator();
}

engine::GameObject* MountPart::GetBody() const {
    PartEntity* role = _role();
    if (!role) return nullptr;
    if (engine::GameObject* model = Prefab()) return model;
    return role->Body();
}

engine::Transform* MountPart::BindPoint() {
    PartEntity* role = _role();
    return role ? role->Transform() : nullptr;
}

int32_t MountPart::ModelId() const {
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    return record ? record->MountId : 0;
}

void MountPart::setAnimator(AnimatorWidget* widget) { _animator = engine::Ref<engine::Component>(widget); }

void MountPart::ChangeBodyHight() {
    PartEntity* role = _role();
    if (role && _modelInfo) role->ChangeBodyHight(_modelInfo->height);
}

void MountPart::ChangePart(int32_t modelId) {
    PartEntity* role = _role();
    if (std::shared_ptr<RoleData> record = role ? role->Data() : nullptr) record->MountId = modelId;
    loadPart(modelId);
}

// ---- riding ----

void MountPart::onPartLoaded(const std::string& name, bool success, engine::GameObject* object) {
    // A mount model arriving while another is shown replaces it: UnPart then keeps the
    // record's MountId and holds the passenger for the new mount.
    replacing_ = object && Prefab();
    RolePartBase::onPartLoaded(name, success, object);
    // Lowered again at once, so that a later UnPart counts as a real dismount and clears MountId.
    replacing_ = false;
}

void MountPart::Bind() {
    PartEntity* role = _role();
    if (!Prefab() || !role || !_modelInfo) return;
    RolePartBase::Bind();
    _sadle = engine::Ref<engine::Transform>(MountHelper::setMount(role, this));
    if (engine::Transform* seat = _sadle.get()) {
        // The seat's pose is saved so that UnBind can give the model back as it was found. Without
        // a saddle _sadle is null and there is nothing to restore.
        _sadlepos = seat->localPosition();
        _sadleRotation = seat->localRotation();
    }
    role->ChangeBodyHight(_modelInfo->height);
    if (IsMainPlayer(*role)) SetFocalOffset(true);
    IMove* move = role->TheMove();
    const engine::Vector3 goal = move ? move->Goal() : MathHelper::Invalid3;
    // Invalid3 as the goal means the role is not heading anywhere. The comparison uses a tiny
    // squared distance instead of exact float equality.
    if ((goal - MathHelper::Invalid3).sqrMagnitude() < 1e-10f) {
        role->TransFSM(StateFlags::Idle);
    } else {
        if (AnimatorWidget* animator = role->TheAnimator()) animator->PlayRunning();
        std::shared_ptr<RoleData> record = role->Data();
        // setMount has just put the role into Sit, so a role that was on its way is sent on to the
        // same goal, at the record's MoveSpeed.
        role->TransFSM(StateFlags::Run, FSMArgs::create({goal, record ? record->MoveSpeed : 0.0f, true}));
    }
    // Needs the loaded model, since the passenger's seat is looked up in it.
    _ReSetCopilot();
    changeMagiceWeaponPos(true);
}

// Puts the rider's body on the saddle and makes the model's animator the active one. A null result
// does not always mean failure: without a saddle the rider is still seated, on the model's own
// node.
engine::Transform* MountHelper::setMount(PartEntity* role, MountPart* mount) {
    if (!role || !mount) return nullptr;
    engine::GameObject* body = role->Body();
    engine::GameObject* model = mount->Prefab();
    if (!body || !model) return nullptr;
    body->SetActive(true);
    model->SetActive(true);
    engine::Transform* seat = GameUtil::findChildsByName(model->transform(), BindPointEnum::saddle);
    if (!seat) {
        // Static, so the warning appears once per run and not once for each model.
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning("MountHelper: mount model \"" + model->name() +
                                      "\" has no \"saddle\"; the rider sits on the mount's own node");
        }
    }
    engine::Transform* t = body->transform();
    // Keeping the world pose also keeps the body's size under a scaled seat; position and rotation
    // are then zeroed to snap it onto the seat.
    t->SetParent(seat ? seat : model->transform(), true);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity());
    if (!body->GetComponent<AnimatorWidget>()) body->AddComponent<AnimatorWidget>();
    if (!model->GetComponent<RoleActionFrameEvent>()) model->AddComponent<RoleActionFrameEvent>()->SetFSM(role);
    std::shared_ptr<RoleData> record = role->Data();
    role->TransFSM(StateFlags::Sit, FSMArgs::create({record ? record->SitStyle : 0}));
    AnimatorWidget* widget = model->GetComponent<AnimatorWidget>();
    if (!widget) widget = model->AddComponent<AnimatorWidget>();
    else widget->SetEnabled(true);
    if (engine::Animator* animator = widget->animator()) animator->SetTrigger("motion2");
    mount->setAnimator(widget);
    return seat;
}

// Takes the rider off but leaves the model in Prefab(); Dispose gives it back. Without model, role
// or record nothing is changed. isReset also strips what the ride left on the model: the widget is
// disabled and the event receiver removed.
void MountPart::UnBind(bool isReset) {
    engine::GameObject* model = Prefab();
    PartEntity* role = _role();
    std::shared_ptr<RoleData> record = role ? role->Data() : nullptr;
    if (!model || !role || !record) return;
    if (engine::Component* widget = _animator.get(); widget && isReset) widget->SetEnabled(false);
    _animator.Reset();
    if (isReset)
        if (auto* receiver = model->GetComponent<ActionFrameEvent>()) engine::Object::DestroyImmediate(receiver);
    // Read before the hierarchy changes, so the body is later turned to the heading it had while
    // riding.
    const engine::Vector3 forward = role->Forward();
    model->SetActive(false);
    engine::GameObject* body = role->Body();
    if (body) body->SetActive(true);
    if (engine::Transform* seat = _sadle.get()) {
        seat->SetLocalRotation(_sadleRotation);
        seat->SetLocalPosition(_sadlepos);
    }
    _sadle.Reset();
    if (body) {
        engine::Transform* t = body->transform();
        t->SetParent(role->Transform(), true);
        t->SetLocalPosition(engine::Vector3{});
        t->SetRotation(YawOf(forward));
    }
    role->ChangeBodyHight(OwnHeight(*role));
    if (IsMainPlayer(*role)) SetFocalOffset(false);
    FSMWidget* fsm = role->FSM();
    // The role stays in its Run state across the dismount, so no transition starts the running
    // animation; it is started here directly.
    if (fsm && fsm->CurrentStateFlag == StateFlagsString::Run())
        if (AnimatorWidget* animator = role->TheAnimator()) animator->PlayRunning();
    changeMagiceWeaponPos(false);
}

void MountPart::UnPart() {
    cancelLoad();
    if (Prefab()) {
        // Dispose below removes the passenger and clears _CopilotId, so the id is moved to the
        // waiting fields first and the new mount's Bind seats the same role again. A passenger
        // already waiting takes precedence.
        if (replacing_ && _CopilotId != 0 && _PreCopilotId == 0) {
            _PreCopilotId = _CopilotId;
            _PreSitStyle = _CopilotSitStyle;
        }
        // Must come before Dispose: it needs Prefab(), and the rider's body is still a child of
        // the model.
        UnBind(true);
        if (!replacing_) {
            PartEntity* role = _role();
            if (std::shared_ptr<RoleData> record = role ? role->Data() : nullptr) record->MountId = 0;
        }
        Dispose();
    } else {
        _loadModelId = 0;
    }
}

void MountPart::Dispose() {
    // First, because the passenger's transform hangs under the model that is about to go to the
    // pool.
    RemoveCopilot();
    if (isLoading_) {
        isLoading_ = false;
        withdrawRequest();
    }
    if (engine::GameObject* model = Prefab()) VelaBundle::PoolMgr::Destroy(model);
    SetPrefab(nullptr);
    ChangeAnimatorStand();
    _sadle.Reset();
    _loadModelId = 0;
}

// ---- passenger ----

PartEntity* MountPart::Copilot() const {
    // Looked up by id on each call, so a passenger who has left the registry reads as null and not
    // as a stale pointer.
    return _CopilotId != 0 ? EntityMgr::Roles().GetRole<PartEntity>(_CopilotId) : nullptr;
}

void MountPart::SetCopilot(int64_t id, int32_t sitStyle) {
    // With no model there is no seat yet. SetCopilot(42, 1) at this point only stores 42 and 1;
    // Bind later reaches _ReSetCopilot, which calls here again with both.
    if (!_transform.get()) {
        _PreCopilotId = id;
        _PreSitStyle = sitStyle;
        return;
    }
    if (id == _CopilotId) return;
    PartEntity* passenger = id != 0 ? EntityMgr::Roles().GetRole<PartEntity>(id) : nullptr;
    if (!passenger) {
        engine::Debug::LogWarning("MountPart: passenger " + std::to_string(id) + " is not a registered role");
        return;
    }
    engine::Transform* seat = GameUtil::findChildsByName(_transform.get(), BindPointEnum::saddle2);
    if (!seat) {
        engine::Debug::LogWarning("MountPart: mount model \"" + Prefab()->name() + "\" has no \"saddle2\"; passenger " +
                                  std::to_string(id) + " is not seated");
        return;
    }
    // Stored only once the role and the seat are both found, so a failed attempt does not record a
    // passenger who is not seated.
    _CopilotId = id;
    _CopilotSitStyle = sitStyle;
    engine::Transform* t = passenger->Transform();
    t->SetParent(seat, false);
    t->SetLocalPosition(engine::Vector3{});
    t->SetLocalRotation(engine::Quaternion::identity());
    // Unlike the rider, whose body alone is moved, the passenger is attached by its role node, so
    // the body below it has to be straightened separately.
    if (engine::GameObject* body = passenger->Prefab()) body->transform()->SetLocalRotation(engine::Quaternion::identity());
    passenger->TransFSM(StateFlags::Sit, FSMArgs::create({sitStyle}));
    // A seated passenger is carried by the mount and must not move by itself; RemoveCopilot lifts
    // the lock.
    passenger->SetMoveLockState(true);
}

void MountPart::_ReSetCopilot() {
    if (!_transform.get()) return;
    if (_PreCopilotId == 0) {
        // With no one waiting, the passenger recorded on the role is used. The record is zeroed as
        // it is read, so it serves for one mount only.
        if (PartEntity* role = _role()) {
            _PreCopilotId = role->GetRecordCopilotID();
            _PreSitStyle = role->GetRecordSitStyle();
            role->RecordMountInfo(0, 0);
        }
        if (_PreCopilotId == 0) return;
    }
    const int64_t id = _PreCopilotId;
    const int32_t sitStyle = _PreSitStyle;
    // Cleared before the call, so the request is used once even when the seating fails.
    _PreCopilotId = 0;
    _PreSitStyle = 0;
    SetCopilot(id, sitStyle);
}

void MountPart::RemoveCopilot() {
    PartEntity* passenger = Copilot();
    PartEntity* role = _role();
    if (!passenger || !role) {
        // With the passenger gone from the registry only the id is left to clear. If the passenger
        // exists but the owner does not, the id is kept.
        if (!passenger) _CopilotId = 0;  // gone: nobody sits there any more
        return;
    }
    engine::Transform* t = passenger->Transform();
    t->SetParent(nullptr, true);
    // The passenger is set down at the owner's position and its body turned upright to the owner's
    // heading, since detaching alone would leave it at seat height with the mount's tilt.
    passenger->SetPosition(role->Position());
    if (engine::GameObject* body = passenger->Prefab()) body->transform()->SetRotation(YawOf(role->Forward()));
    passenger->TransFSM(StateFlags::Idle);
    passenger->SetMoveLockState(false);
    passenger->ChangeBillboard(OwnHeight(*passenger), 0);
    role->ChangeBillboard(OwnHeight(*role), 0);
    _CopilotId = 0;
}

// Only a NetPlayer has these companions. The state is passed in and not derived from the model,
// because UnBind calls this while Prefab() still returns the mount.
void MountPart::changeMagiceWeaponPos(bool isMount) {
    auto* player = dynamic_cast<NetPlayer*>(_role());
    if (!player) return;
    if (MagicWeaponPart* weapon = player->MagicWeaponPartEntity()) weapon->setBindPoint(isMount);
    if (MagicWeaponPart* guard = player->GuardPartEntity()) guard->setBindPoint(isMount);
}
