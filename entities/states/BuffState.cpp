/*
 * Holds a role in its buff motion and decides what may interrupt it. Execute takes over the pooled
 * record from argument 0 and fires its motion trigger; the animation event arrives in EnterIdle,
 * which raises isRealComplete and asks for "Idle". Allow reads the same flag and record, so it
 * answers according to the buff that is running. RecycleCurBuffState is the one place where the
 * record goes back to its pool.
 */
#include "entities/states/BuffState.h"

#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/data/RoleConstants.h"
#include "entities/move/IMove.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/AttackState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

bool BuffState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    if (name == StateFlagsString::SkillAttack()) return false;
    if (name == StateFlagsString::Idle()) return isRealComplete;
    if (name == StateFlagsString::BeAttack()) {
        // A breakable buff lets the hit through with its record still in the pack, for the next
        // state to use.
        if (_curBuffStateData && _curBuffStateData->canBreak == AttackBreakType::YES) return true;
        // A refused hit never reaches an Execute, so its record has to go back to the pool here.
        ReturnHit(HitRecord(data));
        return false;
    }
    if (name == StateFlagsString::Run()) {
        const FSMArg* targetArg = data ? data->GetParam(0) : nullptr;
        const engine::Vector3* target = targetArg ? std::get_if<engine::Vector3>(targetArg) : nullptr;
        if (!target) return false;
        const FSMArg* speedArg = data->GetParam(1);
        // Only an exact float counts: a pack of target and int32 5 gives speed 0.
        const float* speedPtr = speedArg ? std::get_if<float>(speedArg) : nullptr;
        const float speed = speedPtr ? *speedPtr : 0.0f;
        Role* role = OwnerRole();
        if (IMove* move = role ? role->TheMove() : nullptr) {
            switch (static_cast<SkillAttackEnum>(_curBuffStateData ? _curBuffStateData->cloudMoveOrRotate : -1)) {
                case SkillAttackEnum::CloudNotMoveAndRotate: move->MoveTo(*target, 0.0f, false, false); break;
                case SkillAttackEnum::CloudMoveOnly: move->MoveTo(*target, speed, false, false); break;
                case SkillAttackEnum::CloudRotateOnly: move->MoveTo(*target, 0.0f, true, false); break;
                case SkillAttackEnum::CloudMoveAndRotate: move->MoveTo(*target, speed, true, false); break;
                default: break;
            }
        }
        SyncPoint(*target);
        return false;
    }
    return true;
}

void BuffState::Execute(const std::shared_ptr<FSMArgs>& data) {
    const FSMArg* first = data ? data->GetParam(0) : nullptr;
    const auto* found = first ? std::get_if<std::shared_ptr<BuffStateData>>(first) : nullptr;
    std::shared_ptr<BuffStateData> record = found ? *found : nullptr;
    // The machine skips Complete when "Buff" follows "Buff", so the previous record is released
    // here. Passing the new one keeps a record that is replayed from being pooled while in use.
    RecycleCurBuffState(record);
    _curBuffStateData = record;
    if (!record) {
        changeToIdle();
        return;
    }
    isRealComplete = false;
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* widget = owner->TheAnimator()) {
            widget->RestActionValue();
            if (engine::Animator* animator = widget->animator(); animator && !record->motion.empty())
                animator->SetTrigger(record->motion);
        }
}

void BuffState::EnterIdle(const engine::AnimationEvent& /*event*/) { changeToIdle(); }

void BuffState::changeToIdle() {
    // Must come before the request, because the machine asks this state's own Allow, which refuses
    // "Idle" while the flag is false.
    isRealComplete = true;
    changeState(StateFlagsString::Idle());
}

void BuffState::Complete() { RecycleCurBuffState(nullptr); }

void BuffState::onDispose() { RecycleCurBuffState(nullptr); }

void BuffState::RecycleCurBuffState(const std::shared_ptr<BuffStateData>& next) {
    if (!_curBuffStateData || _curBuffStateData == next) return;
    DataCachePoolMgr::RecycleBuffStateData(_curBuffStateData);
    // Cleared so that Complete followed by onDispose does not pool the same record twice.
    _curBuffStateData = nullptr;
}

void MainPlayerBuffState::SyncPoint(engine::Vector3 target) {
    if (Role* role = OwnerRole()) SyncHelper::SyncPosition(role->ID(), role->Position(), target);
}
