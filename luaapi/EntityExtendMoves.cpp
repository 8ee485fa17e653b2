// EntityExtend: moving roles, their states and animations, the main player's joystick and the
// combat records.
#include <exception>
#include <string>
#include <utility>

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "entities/Actor.h"
#include "entities/BulletEntity.h"
#include "entities/DynamicEntity.h"
#include "entities/EntityRole.h"
#include "entities/Role.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/RoleData.h"
#include "entities/data/RoleType.h"
#include "entities/monster/Monster.h"
#include "entities/move/IMove.h"
#include "entities/move/MoveHelper.h"
#include "entities/move/SyncHelper.h"
#include "entities/player/MainPlayer.h"
#include "entities/states/AttackState.h"
#include "entities/states/BaseState.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "entities/statics/BoxHinderEntity.h"
#include "entities/statics/DropEntity.h"
#include "entities/vehicle/TruckEntity.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/EntityLookup.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "world/camera/PlayerCameraWidget.h"

using EntityLookup::Registry;
using engine::Vector3;

namespace {

// Gives null both when the id has no Role and when the role has no mover, so callers need a single
// test.
IMove* moverOf(int64_t id) {
    Role* role = EntityLookup::GetRole<Role>(id);
    return role ? role->TheMove() : nullptr;
}

// The result is the wrapper widget; the engine Animator inside may still be absent, so callers
// that set triggers or speed test that as well.
AnimatorWidget* animatorOf(int64_t id) {
    Role* role = EntityLookup::GetRole<Role>(id);
    return role ? role->TheAnimator() : nullptr;
}

// A state's callback that hands Lua the id the state reports.
FSMCallback toState(EntityExtend::Created callback) {
    // An empty callback stays an empty FSMCallback, so a state can test for it. Wrapped in the
    // lambda it would look callable and fail once invoked.
    if (!callback) return nullptr;
    // The callback is moved into the lambda because the state reports after the script's call may
    // have returned.
    return [cb = std::move(callback)](const engine::Variant& argument) { cb(argument.AsInt()); };
}

// The yaw, in degrees 0..360, of the rotation that looks along direction.
float yawOf(Vector3 direction) {
    // The raw yaw may be negative: -90 becomes 270. A tiny negative such as -0.000001 rounds to
    // exactly 360 when 360 is added in float, and the last line turns that into 0, so the result
    // stays below 360.
    float yaw = engine::Quaternion::LookRotation(direction).eulerAngles().y;
    if (yaw < 0) yaw += 360;
    return yaw >= 360 ? yaw - 360 : yaw;
}

}  // namespace

// ---- moves ----

void EntityExtend::DoMove(int64_t id, float cx, float cy, float cz, float tx, float ty, float tz,
                          int64_t preArriveTargetServerTime) {
    // The time is widened to double, which holds whole numbers exactly up to 2^53.
    MoveHelper::DoMove(id, {cx, cy, cz}, {tx, ty, tz}, static_cast<double>(preArriveTargetServerTime));
}

void EntityExtend::InitMove(int64_t id, float x, float y, float z) { MoveHelper::InitMove(id, {x, y, z}); }

void EntityExtend::StopMove(int64_t id, float x, float y, float z) { MoveHelper::StopMove(id, {x, y, z}); }

void EntityExtend::Kick(int64_t id, float x, float y, float z) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) { a.Kick({x, y, z}); });
}

// Differs from Kick only in the registry searched. Neither member tries the other registry, so the
// script has to know which kind of id it holds.
void EntityExtend::KickStatic(int64_t id, float x, float y, float z) {
    EntityLookup::Do<Actor>(id, Registry::Static, [&](Actor& a) { a.Kick({x, y, z}); });
}

void EntityExtend::DropKick(int64_t id, float sx, float sy, float sz, float tx, float ty, float tz) {
    // Drops are searched for in the dynamic registry, although their header sits among the
    // statics.
    EntityLookup::Do<DropEntity>(id, Registry::Dynamic, [&](DropEntity& d) { d.DropKick({sx, sy, sz}, {tx, ty, tz}); });
}

void EntityExtend::DropToMainPlayer(int64_t id) {
    EntityLookup::Do<DropEntity>(id, Registry::Dynamic, [](DropEntity& d) { d.DropToMainPlayer(); });
}

void EntityExtend::GoToTargetPos(int64_t id, float x, float y, float z) {
    // The id is fetched as a plain Actor and then narrowed, so an id of anything but a bullet is
    // ignored.
    if (auto* bullet = dynamic_cast<BulletEntity*>(EntityLookup::GetRole<Actor>(id))) bullet->goToTargetPos({x, y, z});
}

void EntityExtend::GoToTarget(int64_t id, int64_t targetId) {
    if (auto* bullet = dynamic_cast<BulletEntity*>(EntityLookup::GetRole<Actor>(id))) bullet->goToTarget(targetId);
}

void EntityExtend::SetEntityRotate(int64_t id, float angle) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [angle](Actor& a) { a.SetBodyRotate(angle); });
}

void EntityExtend::SetStaticEntityRotate(int64_t id, float angle) {
    EntityLookup::Do<Actor>(id, Registry::Static, [angle](Actor& a) { a.SetBodyRotate(angle); });
}

void EntityExtend::NavigateTo(int64_t id, float x, float y, float z) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) { a.NavigateTo(Vector3{x, y, z}, true); });
}

// Click moves are the same as NavigateTo, so a change there changes both.
void EntityExtend::NavigateToByClick(int64_t id, float x, float y, float z) { NavigateTo(id, x, y, z); }

void EntityExtend::NavigateToUseHighWay(int64_t id, float x, float y, float z) {
    // The false flag is the only difference from NavigateTo, which passes true.
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) { a.NavigateTo(Vector3{x, y, z}, false); });
}

void EntityExtend::StopMoveBySkill(int64_t id) {
    // Only the mover is halted: the state machine is left alone and no stop is sent from here,
    // unlike in BreakMove.
    if (IMove* m = moverOf(id)) m->StopMove();
}

void EntityExtend::LookAtId(int64_t id, int64_t targetId) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [targetId](Actor& a) { a.LookAtId(targetId); });
}

void EntityExtend::BreakDodgeTo(int64_t id) {
    // A dodge is broken off by asking the mover for another one with speed 0; the zero point is
    // just a filler for the position argument.
    if (IMove* m = moverOf(id)) m->DodgeTo(Vector3::zero(), 0);
}

bool EntityExtend::DodgeTo(int64_t id, float x, float y, float z, float dodgeSpeed) {
    Role* role = EntityLookup::GetRole<Role>(id);
    IMove* m = role ? role->TheMove() : nullptr;
    if (!m) return false;
    const Vector3 point{x, y, z};
    // For the main player the destination is sent before the dodge begins, whatever DodgeTo then
    // returns. A role without a mover has already left above, so nothing is sent for it.
    if (dynamic_cast<MainPlayer*>(role)) SyncHelper::SendSyncPosition(id, point);
    return m->DodgeTo(point, dodgeSpeed);
}

bool EntityExtend::DodgeToCallBack(int64_t id, float x, float y, float z, float dodgeSpeed, Created callback) {
    IMove* m = moverOf(id);
    // False means either that there is no mover, in which case the callback is dropped without
    // running, or that the mover itself returned false. No position is sent from here, even for
    // the main player.
    return m ? m->DodgeTo({x, y, z}, dodgeSpeed, std::move(callback)) : false;
}

void EntityExtend::SetMoveTo(int64_t id, float x, float y, float z, float speed, float addTime, bool isDir) {
    EntityRole* role = EntityLookup::GetRole<EntityRole>(id);
    // JumpTo takes the time before the speed, the reverse of the script's argument order. Both are
    // floats, so swapping them would compile silently.
    if (IMove* m = role ? role->TheMove() : nullptr) m->JumpTo({x, y, z}, addTime, speed, isDir, 1.0f);
}

void EntityExtend::SetFlyTo(int64_t id, float x, float y, float z, float speed, bool isFly) {
    EntityRole* role = EntityLookup::GetRole<EntityRole>(id);
    if (IMove* m = role ? role->TheMove() : nullptr) m->MoveTo(Vector3{x, y, z}, speed, isFly, false);
}

bool EntityExtend::CanMoveTo(int64_t id, float dx, float dy, float dz, float dis, int32_t layer) {
    EntityRole* role = EntityLookup::GetRole<EntityRole>(id);
    engine::Transform* t = role ? role->Transform() : nullptr;
    // Without a role or transform the answer is false, and this is tested before the layer, so a
    // missing role yields false even for layer 40.
    if (!t) return false;
    // A layer outside the engine's 32 holds no collider.
    if (layer < 0 || layer > 31) return true;
    // Builds a mask with just that layer's bit, so layer 8 gives 256. The shift is done unsigned
    // because layer 31 lands on the sign bit of an int32_t.
    const int32_t mask = static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
    // The vector is the ray's direction, not a target point, and dis is its length; the way is
    // free when the ray hits nothing.
    return !engine::Physics::Raycast(t->position(), {dx, dy, dz}, dis, mask);
}

void EntityExtend::ChangeSpeed(int64_t id, float speed) {
    Role* role = EntityLookup::GetRole<Role>(id);
    IMove* m = role ? role->TheMove() : nullptr;
    if (!m) return;
    // The speed is kept in two places: the mover uses its own, while UpdatePos reads the record's.
    // Without a mover neither is changed, so they do not drift apart here.
    m->SetSpeed(speed);
    if (auto record = role->Data()) record->MoveSpeed = speed;
}

void EntityExtend::SetMoveLock(int64_t id, bool isLock) {
    Role* role = EntityLookup::GetRole<Role>(id);
    if (!role) return;
    // A running move is stopped before the lock is set, so that none carries on under it.
    // Unlocking only clears the state and does not resume the old move.
    if (isLock)
        if (IMove* m = role->TheMove()) m->StopMove();
    role->SetMoveLockState(isLock);
}

bool EntityExtend::IsInFly(int64_t id) {
    return EntityLookup::Ask<Role>(id, Registry::Dynamic, true, [](Role& r) { return r.IsInFly(); });
}

void EntityExtend::FlashKick(int64_t id, float x, float y, float z) {
    Actor* a = EntityLookup::GetRole<Actor>(id);
    if (!a) return;
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    // The camera is Fixed while the actor jumps and is re-aimed before smooth following returns,
    // so it does not glide across the gap. Without a camera the actor is still moved.
    if (camera) camera->followType = FollowType::Fixed;
    a->Kick({x, y, z});
    if (camera) {
        camera->LookAtTargetImm(false);
        // The mode always ends as Smooth, whatever it was before; FlashKickLastDistance is the
        // variant that puts the earlier mode back.
        camera->followType = FollowType::Smooth;
    }
}

void EntityExtend::FlashKickLastDistance(int64_t id, float x, float y, float z) {
    Actor* a = EntityLookup::GetRole<Actor>(id);
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    // Here the camera is required: without one the actor is not moved either, unlike in FlashKick.
    if (!a || !camera) return;
    const FollowType before = camera->followType;
    if (before != FollowType::Fixed) camera->followType = FollowType::Fixed;
    a->Kick({x, y, z});
    camera->LookAtTargetImm(true);
    // Restored last, after the immediate re-aim, so that the earlier mode takes over from the new
    // position.
    camera->followType = before;
}

void EntityExtend::verifyKickInit(int64_t id, float x, float y, float z, float dx, float dy, float dz) {
    Actor* a = EntityLookup::GetRole<Actor>(id);
    if (!a) return;
    // GetGroundMask reports a point without ground as Invalid3, which this helper turns into a yes
    // or no.
    auto noGround = [](Vector3 p) { return MathHelper::Vector3Equal(GameUtil::GetGroundMask(p), MathHelper::Invalid3); };
    // An actor already standing on ground is left where it is, so a repeated call does no harm.
    if (!noGround(a->Position())) return;
    const Vector3 point{x, y, z};
    // The first point is used if it has ground; otherwise the actor goes to (dx, dy, dz), which is
    // taken as given without a ground test.
    a->Kick(noGround(point) ? Vector3{dx, dy, dz} : point);
}

void EntityExtend::NavigateToByTrgger(int64_t id, float x, float y, float z, float angle) {
    MainPlayer* p = EntityLookup::GetRole<MainPlayer>(id);
    if (!p) return;
    // A negative angle stands for no angle and gives a plain NavigateTo; 0 counts as a real angle.
    if (angle < 0)
        p->NavigateTo(Vector3{x, y, z}, true);
    else
        p->NavigateToByTrigger({x, y, z}, angle);
}

void EntityExtend::UpdatePos(int64_t id, float x, float y, float z) {
    auto* monster = dynamic_cast<Monster*>(EntityLookup::GetRole<Actor>(id));
    if (!monster) return;
    const Vector3 target{x, y, z};
    const Vector3 p = monster->Position();
    // The part of the way to the target that lies along the monster's facing; negative when the
    // target is behind.
    const float a = Vector3::Dot(target - p, monster->Forward());
    // Runs on only if the target is more than 1 away in total yet at most 1 ahead. From the origin
    // facing (0, 0, 1), target (2, 0, 0.5) gives a = 0.5 and distance about 2.06, so the monster
    // runs; (0, 0, 3) gives a = 3 and returns. Writing the test as a negated range also rejects
    // NaN.
    if (!(a > 0 && a <= 1) || Vector3::Distance(p, target) <= 1) return;
    // The old goal is saved before the Run state below can give the mover a new one.
    if (IMove* m = monster->TheMove()) monster->LastMoveTarget(m->Goal());
    auto record = monster->Data();
    // A record speed of 0.5 gives 5 here; a monster without a record gets 0.
    const float speed = record ? record->MoveSpeed * 10 : 0;
    monster->TransFSM(StateFlags::Run, FSMArgs::create({target, speed, true}));
}

void EntityExtend::VerifyPos(int64_t id, float x, float y, float z) {
    Actor* a = EntityLookup::GetRole<Actor>(id);
    auto record = a ? a->Data() : nullptr;
    // Only players and monsters are corrected; an entity without a record or of another type keeps
    // its position.
    if (!record || (record->Type() != RoleType::Player && record->Type() != RoleType::Monster)) return;
    const Vector3 point{x, y, z};
    const Vector3 cur = a->Position();
    // A gap of up to and including 1 is tolerated. A larger one is closed by a move from the
    // current position, not by a jump, with 0 as the arrival time.
    if (Vector3::Distance(cur, point) > 1) MoveHelper::DoMove(id, cur, point, 0);
}

void EntityExtend::LookAtPos(int64_t id, float x, float y, float z) {
    Actor* a = EntityLookup::GetRole<Actor>(id);
    if (!a) return;
    const Vector3 point{x, y, z};
    const Vector3 pos = a->Position();
    // LookAt takes a direction, not a point. Equal points would give a zero vector, which has no
    // direction, so they are skipped.
    if (!MathHelper::Vector3Equal(point, pos)) a->LookAt(point - pos);
}

void EntityExtend::LookAtPosByMotion(int64_t id, float x, float y, float z) {
    Actor* a = EntityLookup::GetRole<Actor>(id);
    if (!a) return;
    const Vector3 point{x, y, z};
    const Vector3 pos = a->Position();
    if (MathHelper::Vector3Equal(point, pos)) return;
    // A Role is turned through LookAtByMotion, which takes a yaw in degrees; other actors get the
    // direction vector instead.
    if (dynamic_cast<Role*>(a))
        a->LookAtByMotion(yawOf(point - pos));
    else
        a->LookAt(point - pos);
}

// The last argument is accepted so that the scripts' call keeps its shape, but it has no effect.
void EntityExtend::MoveWithOutAni(int64_t id, float x, float y, float z, float moveSpeed, float /*moveStep*/) {
    Role* role = EntityLookup::GetRole<Role>(id);
    if (!role || moveSpeed <= 0) return;
    const Vector3 point{x, y, z};
    // A target closer than 0.1 counts as reached, so neither a sync message nor a move follows.
    if (Vector3::Distance(role->Position(), point) < 0.1f) return;
    if (dynamic_cast<MainPlayer*>(role)) SyncHelper::SendSyncPosition(id, point);
    if (IMove* m = role->TheMove()) m->MoveTo(point, moveSpeed, true, false);
}

void EntityExtend::EntityDeath(int64_t id) {
    DynamicEntity* e = EntityLookup::GetRole<DynamicEntity>(id);
    if (!e) return;
    // Stopping the move or releasing the joystick may throw. The exception is logged and goes no
    // further, so the entity still reaches the Dead state below.
    try {
        if (auto* role = dynamic_cast<Role*>(e))
            if (IMove* m = role->TheMove()) m->StopMove();
        if (auto* me = dynamic_cast<MainPlayer*>(e)) me->ControlDeActivate();
    } catch (const std::exception& ex) {
        engine::Debug::LogError("id:" + std::to_string(id) + "  " + ex.what());
    }
    // Tested last, just before the change, so that an entity already disposed gets no new state.
    if (!e->IsDispose()) e->TransFSM(StateFlags::Dead);
}

void EntityExtend::BreakMove(int64_t id) {
    auto* role = dynamic_cast<Role*>(EntityLookup::GetRole<Actor>(id));
    if (!role) return;
    // Idle comes first, then the mover stops, and only then is the position read and sent, so that
    // others receive the place where the role really halted. Only the main player and trucks
    // report it.
    if (role->FSM()) role->TransIdleFSM();
    if (IMove* m = role->TheMove()) m->StopMove();
    if (dynamic_cast<MainPlayer*>(role) || dynamic_cast<TruckEntity*>(role)) SyncHelper::SyncStop(id, role->Position());
}

// ---- states and animation ----

bool EntityExtend::IsInState(int64_t id, int32_t state) {
    Role* role = EntityLookup::GetRole<Role>(id);
    FSMWidget* fsm = role ? role->FSM() : nullptr;
    if (!fsm) return false;
    // The state machine keeps its current state as a name, so the number is translated before
    // comparing.
    const std::string& name = StateFlagsString::FlagsToString(state);
    if (fsm->CurrentStateFlag != name) return false;
    if (name == StateFlagsString::SkillAttack())
        if (auto* attack = dynamic_cast<AttackState*>(fsm->CurrentState())) {
            // An attack in its Backing or End phase is reported as not attacking, although the
            // state machine is still in that state.
            const AttackActionState phase = attack->AttackStateFlag();
            if (phase == AttackActionState::Backing || phase == AttackActionState::End) return false;
        }
    return true;
}

void EntityExtend::SetState(int64_t id, int32_t state) {
    Role* role = EntityLookup::GetRole<Role>(id);
    FSMWidget* fsm = role ? role->FSM() : nullptr;
    // Asking for the current state does nothing, so repeated calls do not restart it. EntityRevive
    // has no such test and requests its transition each time.
    if (!fsm || fsm->CurrentStateFlag == StateFlagsString::FlagsToString(state)) return;
    role->TransFSM(static_cast<StateFlags>(state));
}

void EntityExtend::EntityRevive(int64_t id) {
    EntityLookup::Do<Role>(id, Registry::Dynamic, [](Role& r) { r.TransFSM(StateFlags::Revive); });
}

bool EntityExtend::LockAttackByFSM(int64_t id) {
    EntityRole* role = EntityLookup::GetRole<EntityRole>(id);
    FSMWidget* fsm = role ? role->FSM() : nullptr;
    BaseState* current = fsm ? fsm->CurrentState() : nullptr;
    // False covers a missing role, state machine or state as well as a state that does not lock.
    return current && current->LockAttack();
}

void EntityExtend::BreakAttack(int64_t beAttackId) {
    EntityLookup::Do<Role>(beAttackId, Registry::Dynamic, [](Role& r) { r.BreakAttack(); });
}

void EntityExtend::PlayJump(int64_t id, float dur, float x, float y, float z, Created callback) {
    EntityLookup::Do<EntityRole>(id, Registry::Dynamic, [&](EntityRole& r) {
        // The state receives its arguments by position, so their order and types must match what
        // Jump reads; the same holds for Merge below. If no role is found, the callback never
        // runs.
        r.TransFSM(StateFlags::Jump, FSMArgs::create({dur, Vector3{x, y, z}, toState(std::move(callback))}));
    });
}

void EntityExtend::PlayMerge(int64_t id, float dur, int32_t action, int32_t skinId, const std::string& appear,
                             Created callback) {
    EntityLookup::Do<EntityRole>(id, Registry::Dynamic, [&](EntityRole& r) {
        r.TransFSM(StateFlags::Merge, FSMArgs::create({dur, action, skinId, appear, toState(std::move(callback))}));
    });
}

void EntityExtend::ChangeMergeState(int64_t id, bool merge) {
    EntityLookup::Do<EntityRole>(id, Registry::Dynamic, [merge](EntityRole& r) { r.SetInMerge(merge); });
}

void EntityExtend::ChangeAnimatorSpeed(int64_t id, float speed) {
    AnimatorWidget* w = animatorOf(id);
    // This is the playback rate of the whole animator; PlaySpeedAnimator instead sets a parameter
    // named "speed".
    if (engine::Animator* animator = w ? w->animator() : nullptr) animator->SetSpeed(speed);
}

void EntityExtend::RestActionValue(int64_t id) {
    if (AnimatorWidget* w = animatorOf(id)) w->RestActionValue();
}

void EntityExtend::PlayMotion(int64_t id, const std::string& motion) {
    AnimatorWidget* w = animatorOf(id);
    if (!w) return;
    // The action value is reset before the trigger is set, so that an earlier PlayAnimator value
    // does not compete with the new motion. The reset happens even if the engine animator is
    // absent.
    w->RestActionValue();
    if (engine::Animator* animator = w->animator()) animator->SetTrigger(motion);
}

void EntityExtend::PlayStaticMotion(int64_t id, const std::string& motion) {
    // Only BoxHinderEntity objects in the static registry respond, and their animator comes
    // directly, without a widget in between.
    BoxHinderEntity* box = EntityLookup::GetRole<BoxHinderEntity>(id, Registry::Static);
    if (engine::Animator* animator = box ? box->TheAnimator() : nullptr) animator->SetTrigger(motion);
}

void EntityExtend::PlayAnimator(int64_t id, int32_t value) {
    // "action" here and "speed" in the next member are parameter names, so they must match those
    // in the animator's own set-up.
    if (AnimatorWidget* w = animatorOf(id)) w->PlayAnimation("action", value);
}

void EntityExtend::PlaySpeedAnimator(int64_t id, int32_t value) {
    if (AnimatorWidget* w = animatorOf(id)) w->PlayAnimation("speed", value);
}

void EntityExtend::ForceToStand(int64_t id) {
    AnimatorWidget* w = animatorOf(id);
    if (!w) return;
    // The speed is reset first, so that the role does not enter the stand with its old speed.
    w->ResetSpeed();
    w->ForceToStand();
}

void EntityExtend::SetEntityAnimClip(int64_t id, std::vector<std::string> names, std::vector<std::string> resources) {
    EntityLookup::Do<DynamicEntity>(id, Registry::Dynamic,
                                    [&](DynamicEntity& e) { e.SetAnimClip(std::move(names), std::move(resources)); });
}

void EntityExtend::RoleScaleTo(int64_t id, float scale, float time) {
    EntityLookup::Do<Actor>(id, Registry::Dynamic, [&](Actor& a) { a.DoScaleTo(scale, time); });
}

// ---- the main player's joystick ----

void EntityExtend::ControlStart() {
    // Until there is a main player, joystick input is dropped; the other three joystick members
    // behave alike.
    if (MainPlayer* p = mainPlayer()) p->ControlStart();
}

void EntityExtend::ControlActivate(float x, float y) {
    if (MainPlayer* p = mainPlayer()) p->ControlActivate({x, y});
}

void EntityExtend::ControlChangeDir(float x, float y) {
    if (MainPlayer* p = mainPlayer()) p->ControlChangeDir({x, y});
}

void EntityExtend::ControlDeActivate() {
    if (MainPlayer* p = mainPlayer()) p->ControlDeActivate();
}

// ---- combat records ----

namespace {
// Hands a record to the role of that id; one the role does not take (or without a role) goes
// back to its pool. Whether the role took it (the change done now or kept to be served later).
template <class Record, class Take, class Recycle>
bool handOver(int64_t roleId, const std::shared_ptr<Record>& data, Take take, Recycle recycle) {
    Role* role = EntityLookup::GetRole<Role>(roleId);
    // Starting from Invalid sends a missing role down the same path as a refusal, so the record is
    // recycled in one place.
    const FSMChangeStatu s = role ? take(*role, data) : FSMChangeStatu::Invalid;
    // True means the role now has charge of the record, and the caller must not recycle it. With
    // Pause it is still waiting to be served, so returning it to the pool would let it be reused
    // too early.
    if (s == FSMChangeStatu::Success || s == FSMChangeStatu::Pause) return true;
    recycle(data);
    return false;
}
}  // namespace

bool EntityExtend::Attack(std::shared_ptr<AttackData> data) {
    if (!data) return false;
    // The record goes to the role that launches the attack, not to its target; BeAttack handles
    // the receiving side.
    return handOver(data->Launther, data, [](Role& r, const auto& d) { return r.Attack(d); },
                    [](const auto& d) { DataCachePoolMgr::RecycleAttackData(d); });
}

bool EntityExtend::DoBuffState(std::shared_ptr<BuffStateData> data) {
    if (!data) return false;
    return handOver(data->launther, data, [](Role& r, const auto& d) { return r.DoBuffState(d); },
                    [](const auto& d) { DataCachePoolMgr::RecycleBuffStateData(d); });
}

void EntityExtend::BeAttack(std::shared_ptr<BeAttackData> data) {
    if (!data) return;
    Role* victim = EntityLookup::GetRole<Role>(data->beAttackId);
    if (!victim) {
        // Nobody takes the hit: its record goes back to the pool.
        DataCachePoolMgr::RecycleBeAttackData(data);
        return;
    }
    // Death is handled before the readiness test below, so a fatal hit takes effect even on a
    // victim that is not yet initialised.
    if (data->isDeath) {
        // The attacker is stored before the transition, so the Dead state can already read it, and
        // the main player's joystick is released before he dies.
        victim->setLastAttack(data->Launther);
        if (auto* p = dynamic_cast<MainPlayer*>(victim)) p->ControlDeActivate();
        victim->TransFSM(StateFlags::Dead);
        // The fatal path uses only two fields of the record and passes it to nobody, so it is
        // recycled here.
        DataCachePoolMgr::RecycleBeAttackData(data);
        return;
    }
    if (victim->Initilized() && !victim->IsDispose()) {
        // The record is moved into the victim, which takes charge of it from here. The return
        // keeps the emptied pointer from reaching the recycling below.
        victim->BeAttack(std::move(data));
        return;
    }
    // A victim not yet initialised or already disposed takes no hit, so its record goes straight
    // back to the pool.
    DataCachePoolMgr::RecycleBeAttackData(data);
}
