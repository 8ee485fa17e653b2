/*
 * Turns a hit record into a reaction and decides when it is over. Execute takes the record, starts
 * a countdown, clears the flags and offers the hit to one handler per hit style. Movement
 * callbacks set _moveFlag and the clip's reset event sets _animationFlag; whichever comes second
 * calls doComplete, which requests Run or Idle and gives the record back. _hitPara outlives a
 * single hit, so a later one can tell that the role is still floating.
 */
#include "entities/states/BeAttackState.h"

#include <cmath>

#include "core/scene/GameUtil.h"
#include "core/scene/MathHelper.h"
#include "core/timers/TimerMgr.h"
#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleConstants.h"
#include "entities/data/RoleData.h"
#include "entities/move/IMove.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

// The countdown callback captures this, so the timer must be gone before the object is.
BeAttackState::~BeAttackState() { cancelTimer(); }

// Another BeAttack falls through to the final true, so a fresh hit can replace the reaction in
// progress. SkillAttack is refused only while a moving reaction holds the lock, so a plain flinch
// can be cancelled by an attack.
bool BeAttackState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    if (name == StateFlagsString::Resume() || name == StateFlagsString::Destroy()) return false;
    if (name == StateFlagsString::SkillAttack()) return !LockAttack();
    if (name == StateFlagsString::Run()) {
        // A monster takes up the run once its reaction is over.
        if (OwnerIsMonster() && !_completeFlag) {
            _cacheRunData = data;
            return false;
        }
        // For other roles a run refused by the lock is dropped, not remembered.
        return !LockMove();
    }
    return true;
}

void BeAttackState::Execute(const std::shared_ptr<FSMArgs>& data) {
    std::shared_ptr<BeAttackData> record = HitRecord(data);
    RecycleCurBeAttackData(record);
    _dto = record;
    if (!_dto) {
        changeState(StateFlagsString::Idle());
        return;
    }
    setTimerout();
    handleMove();
    // Cleared before the handlers because they set these flags themselves. _hitPara is left alone
    // here: the normal handler reads it to see whether an earlier float is unfinished.
    _moveFlag = _animationFlag = _completeFlag = _lockMoveFlag = _lockAttackFlag = false;
    _played = false;
    resetActionValue();
    // Each handler tests hitstyle first, so at most one acts: style 2 passes only the fly check. A
    // style that matches none sets no trigger, and the countdown ends the reaction.
    handleBeAttackRepelEffect();
    handleBeAttackFlyEffect();
    handleBeAttackNormalEffect();
    handleBeAttackMergeEffect();
}

void BeAttackState::cancelTimer() {
    if (_timeroutId > 0) VelaTimer::TimerMgr::Remove(_timeroutId);
    _timeroutId = 0;
}

void BeAttackState::setTimerout() {
    cancelTimer();
    _timeroutId = VelaTimer::TimerMgr::SetCountDown(kReactionTimeout, [this](int32_t) {
        // Zeroed first, so the cancelTimer inside doComplete does not try to remove the timer that
        // is just firing.
        _timeroutId = 0;
        onTimerout();
    });
    // Keeps 0 as the one value for "no timer" when a negative id comes back.
    if (_timeroutId < 0) _timeroutId = 0;
}

void BeAttackState::onTimerout() {
    if (!_played) doComplete();
}

void BeAttackState::resetActionValue() {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) {
            animator->PlayAnimation("action", 0);
            animator->ResetSpeed();
        }
}

void BeAttackState::setTrigger(const char* name) {
    _played = true;
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* widget = owner->TheAnimator())
            if (engine::Animator* animator = widget->animator()) animator->SetTrigger(name);
}

Actor* BeAttackState::lockAndFace(bool keepAnimation) {
    Actor* attacker = _dto ? EntityMgr::Roles().GetRole(_dto->Launther) : nullptr;
    // On this return no flag, lock or facing has changed, so callers simply leave and the hit
    // counts as unplayed.
    if (!attacker || !attacker->Initilized()) return nullptr;
    _moveFlag = false;
    if (!keepAnimation) _animationFlag = false;
    _lockMoveFlag = _lockAttackFlag = true;
    if (DynamicEntity* owner = Owner()) owner->LookAt(attacker->Position() - owner->Position());
    return attacker;
}

namespace {

// PlayerID is 0 until a main player exists, so without the zero check an actor with id 0 would
// match it.
bool IsMainPlayer(const Actor* actor) { return actor && actor->ID() != 0 && actor->ID() == EntityMgr::Roles().PlayerID; }

}  // namespace

void BeAttackState::handleBeAttackRepelEffect() {
    Role* role = OwnerRole();
    if (!role || !_dto || _dto->hitstyle != static_cast<int32_t>(HitStyle::Repel)) return;
    std::shared_ptr<RoleData> record = ownerRecord();
    // With BeHitDown set and no forced hit, the knock-back shrinks to a flinch on the spot: no
    // lock is taken, and since _moveFlag is already true the clip's reset event alone ends it. The
    // fly and normal handlers do the same with their own record flags.
    if (record && record->BeHitDown() && _dto->forceHit == ForceHitType::NO) {
        _moveFlag = true;
        _animationFlag = false;
        setTrigger("hit");
        return;
    }
    if (!(_dto->hitbackstep > 0)) return;
    Actor* attacker = lockAndFace();
    if (!attacker) return;
    const engine::Vector3 origin = role->Position();
    // The backward direction is taken after lockAndFace has asked the role to face the attacker,
    // so it is meant to point away from the attacker.
    const engine::Vector3 dir = _dto->hitdir == static_cast<int32_t>(HitDir::Forward) ? attacker->Forward()
                                                                                    : role->Forward() * -1.0f;
    const engine::Vector3 target = GameUtil::GetSamplePoint2(origin, dir, _dto->hitbackstep);
    if (IMove* move = role->TheMove()) move->JumpTo(target, _dto->hitheight, _dto->hitbackspeed, false, 1.0f);
    // Done only for hits dealt by the main player; those of other attackers move the role without
    // this call.
    if (IsMainPlayer(attacker)) role->SyncPosition(target);
    _hitPara = AnimatorParameter::hitFloat;
    setTrigger("hitFloat");
}

void BeAttackState::handleBeAttackFlyEffect() {
    Role* role = OwnerRole();
    if (!role || !_dto || _dto->hitstyle != static_cast<int32_t>(HitStyle::Fly)) return;
    std::shared_ptr<RoleData> record = ownerRecord();
    if (record && record->BeHitFloat() && _dto->forceHit == ForceHitType::NO) {
        _moveFlag = true;
        _animationFlag = false;
        setTrigger("hit");
        return;
    }
    if (!lockAndFace()) return;
    if (IMove* move = role->TheMove()) move->Jump(_dto->hitheight, 0);
    _hitPara = AnimatorParameter::hitFloat;
    setTrigger("hitFloat");
}

void BeAttackState::handleBeAttackNormalEffect() {
    Role* role = OwnerRole();
    if (!role || !_dto || _dto->hitstyle != static_cast<int32_t>(HitStyle::Normal)) return;
    std::shared_ptr<RoleData> record = ownerRecord();
    if (record && record->BeHitMove() && _dto->forceHit == ForceHitType::NO) {
        _moveFlag = true;
        _animationFlag = false;
        setTrigger("hit");
        return;
    }
    if (_dto->hitbackstep > 0) {
        Actor* attacker = lockAndFace();
        if (!attacker) return;
        engine::Vector3 origin = role->Position();
        engine::Vector3 dir = role->Forward() * -1.0f;
        switch (static_cast<HitDir>(_dto->hitdir)) {
            case HitDir::MoveToCaster:
                // Measures the step from the attacker instead of the role, so the target depends
                // on where the attacker stands.
                origin = attacker->Position();
                dir = attacker->Forward();
                break;
            case HitDir::Forward: dir = attacker->Forward(); break;
            case HitDir::Relative: {
                const engine::Vector3 away = role->Position() - attacker->Position();
                const float length = away.magnitude();
                // An offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). When both stand on
                // the same spot, a zero direction avoids dividing by zero.
                dir = length > 1e-5f ? away / length : engine::Vector3(0, 0, 0);
                break;
            }
            // Back and unknown values keep the role's own backward direction set above.
            default: break;
        }
        const engine::Vector3 target = GameUtil::GetSamplePoint2(origin, dir, _dto->hitbackstep);
        if (IMove* move = role->TheMove()) move->MoveTo(target, _dto->hitbackspeed, false, false);
        if (IsMainPlayer(attacker)) role->SyncPosition(target);
    } else {
        // Without a step there is nothing to wait for, so the movement counts as over; no attacker
        // is needed and no lock is taken.
        _moveFlag = true;
    }
    if (_hitPara == AnimatorParameter::hitFloat) {
        _played = true;  // the role is still in the air or down: the earlier reaction goes on
        return;
    }
    _hitPara = AnimatorParameter::hit;
    setTrigger("hit");
}

void BeAttackState::handleBeAttackMergeEffect() {
    Role* role = OwnerRole();
    if (!role || !_dto || _dto->hitstyle != static_cast<int32_t>(HitStyle::Merge)) return;
    if (!lockAndFace(true)) return;
    if (IMove* move = role->TheMove()) move->Jump(_dto->hitheight, 0);
    _hitPara = AnimatorParameter::merge;
    setTrigger("merge");
    changeState(StateFlagsString::Destroy());
}

// The result is ignored: a move that ended without success also counts as over, otherwise the
// reaction would keep waiting for it.
void BeAttackState::OnMoveReached(bool /*success*/) {
    _moveFlag = true;
    if (_animationFlag) doComplete();
}

void BeAttackState::OnJumpReached() {
    _moveFlag = true;
    if (_animationFlag) doComplete();
}

// Locks go when the clip ends, even if the movement is still under way. If the role lands at 0.4 s
// and the clip resets at 0.7 s, this handler completes the reaction; in the opposite order
// OnJumpReached does.
void BeAttackState::EnterIdle(const engine::AnimationEvent& /*event*/) {
    _animationFlag = true;
    _lockMoveFlag = _lockAttackFlag = false;
    if (_moveFlag) {
        resetActionValue();
        doComplete();
    }
}

// Ends the floating phase, so the next normal hit plays its own flinch again.
void BeAttackState::EnterUp(const engine::AnimationEvent& /*event*/) { _hitPara = AnimatorParameter::defalut; }

void BeAttackState::doComplete() {
    if (_completeFlag) return;
    _hitPara = AnimatorParameter::defalut;
    // Set before the change is requested: it stops a second completion, and a monster's Allow
    // refuses Run until it is true.
    _completeFlag = true;
    cancelTimer();
    // Read once: the change below may re-enter this state with a new hit.
    std::shared_ptr<BeAttackData> done = std::move(_dto);
    _dto = nullptr;
    std::shared_ptr<FSMArgs> run = std::move(_cacheRunData);
    _cacheRunData = nullptr;
    if (DynamicEntity* owner = Owner()) {
        if (run)
            owner->TransRunFSM(std::move(run));
        else
            owner->TransIdleFSM();
    }
    // _dto was emptied before the change, so a Complete run by that change finds nothing to
    // recycle and this record goes back once. It also happens when there is no owner.
    ReturnHit(done);
}

// Covers leaving before the reaction has finished; after doComplete both calls find nothing to do.
void BeAttackState::Complete() {
    cancelTimer();
    RecycleCurBeAttackData(nullptr);
}

void BeAttackState::onDispose() {
    cancelTimer();
    RecycleCurBeAttackData(nullptr);
}

void BeAttackState::RecycleCurBeAttackData(const std::shared_ptr<BeAttackData>& next) {
    if (!_dto) return;
    // Re-entry with the very record already held must not return it to the pool while it is about
    // to be used again.
    if (next && next == _dto) return;
    ReturnHit(_dto);
    _dto = nullptr;
}

void MonsterBeAttackState::handleMove() {
    Role* role = OwnerRole();
    IMove* move = role ? role->TheMove() : nullptr;
    if (!move) return;
    const engine::Vector3 goal = move->Goal();
    // An invalid goal means there is no movement to take up again. A valid one is read and stored
    // before StopMove, then becomes the run that doComplete requests; without a record its speed
    // is 0.
    if (MathHelper::IsInvalid(goal)) return;
    std::shared_ptr<RoleData> record = Data();
    _cacheRunData = FSMArgs::create({goal, record ? record->MoveSpeed : 0.0f, false});
    move->StopMove();
}

bool AvatarBeAttackState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    // Tested ahead of the base rules, which would refuse Destroy outright and SkillAttack while
    // the attack lock is held.
    if (name == StateFlagsString::Destroy() || name == StateFlagsString::SkillAttack() ||
        name == StateFlagsString::Dead())
        return true;
    return BeAttackState::Allow(next, data);
}
