/*
 * Runs one attack record at a time and lines up the ones that must wait. Execute decides whether a
 * new record starts now, replaces the running one or joins _defaultCache; onBack and onEnd then
 * take the next from that queue before they look at a kept run request. The virtual recycle
 * methods hand records back to the pool, and the queue is emptied before the current record is
 * given up. Complete and onDispose both end with no record held.
 */
#include "entities/states/SkillAttackState.h"

#include "entities/Role.h"
#include "entities/data/AttackData.h"
#include "entities/data/DataCachePoolMgr.h"
#include "entities/move/IMove.h"
#include "entities/states/StateFlagsString.h"

namespace {

// Gives null alike for no request, no argument 0 and an argument of another type, so Execute needs
// one test.
std::shared_ptr<AttackData> AttackRecord(const std::shared_ptr<FSMArgs>& data) {
    const FSMArg* first = data ? data->GetParam(0) : nullptr;
    const auto* record = first ? std::get_if<std::shared_ptr<AttackData>>(first) : nullptr;
    return record ? *record : nullptr;
}

}  // namespace

void SkillAttackState::Awake(FSMChangeAction action, int64_t ownerId) {
    AttackState::Awake(std::move(action), ownerId);
    _defaultCache.clear();
}

bool SkillAttackState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    // With no current record the run request is judged as CloudMoveAndRotate.
    if (next.ActionFlag() == StateFlagsString::Run())
        return changeToRun(next, data,
                           _curAttackData ? static_cast<SkillAttackEnum>(_curAttackData->cloudMoveOrRotate)
                                          : SkillAttackEnum::CloudMoveAndRotate);
    if (next.ActionFlag() == StateFlagsString::BeAttack()) return changeToBeAttack(next, data);
    return true;
}

bool SkillAttackState::changeToRun(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& /*data*/,
                                   SkillAttackEnum /*how*/) {
    return true;
}

bool SkillAttackState::changeToBeAttack(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& /*data*/) {
    return true;
}

void SkillAttackState::Execute(const std::shared_ptr<FSMArgs>& data) {
    std::shared_ptr<AttackData> record = AttackRecord(data);
    if (!record) {
        changeState(StateFlagsString::Idle());
        return;
    }
    // Backing counts as idle, so a record that arrives during the recovery starts at once instead
    // of queueing.
    const bool idlePhase = _actionState == AttackActionState::None || _actionState == AttackActionState::Backing ||
                           _actionState == AttackActionState::End;
    if (record->isForceCast) {
        RecycleAttackCache();
    } else if (!idlePhase) {
        // A normal record waits behind whatever is running; a skill waits only behind another
        // skill. A skill that meets a normal attack falls through and replaces it.
        if (record->isNormal || (_curAttackData && _curAttackData->isSkill())) {
            _defaultCache.push_back(std::move(record));
            return;
        }
        RecycleAttackCache();
    }
    // The new record is passed along so that a request repeating the current object does not send
    // it to the pool while it is about to play.
    RecycleCurAttackData(record);
    playRecord(record);
    AttackState::Execute(data);
}

void SkillAttackState::playRecord(const std::shared_ptr<AttackData>& record) {
    _curAttackData = record;
    playAction(record->animator);
}

void SkillAttackState::onEnter() {
    AttackState::onEnter();
    if (Role* role = OwnerRole())
        if (IMove* move = role->TheMove()) move->StopMove();
    if (_curAttackData) onAttack(_curAttackData->skillGUID);
}

void SkillAttackState::onBack() {
    // Queued casts go first; a kept run request stays in _cacheRunData until the queue is empty.
    // With neither, the state stays in Backing and onEnd makes the change to Idle.
    if (runCacheAttackData()) return;
    _actionState = AttackActionState::Backing;
    resetActionValue();
    if (_cacheRunData) {
        // Complete clears this member too, so the request is taken out before the change is asked
        // for.
        std::shared_ptr<FSMArgs> run = std::move(_cacheRunData);
        _cacheRunData = nullptr;
        changeState(StateFlagsString::Run(), std::move(run));
    }
}

void SkillAttackState::onEnd() {
    if (runCacheAttackData()) return;
    _actionState = AttackActionState::End;
    std::shared_ptr<FSMArgs> run = std::move(_cacheRunData);
    _cacheRunData = nullptr;
    if (run)
        changeState(StateFlagsString::Run(), std::move(run));
    else
        changeState(StateFlagsString::Idle());
}

bool SkillAttackState::runCacheAttackData() {
    if (_defaultCache.empty()) return false;
    std::shared_ptr<AttackData> next = std::move(_defaultCache.front());
    _defaultCache.pop_front();
    RecycleCurAttackData(next);
    playRecord(next);
    // A queued record does not pass through Execute, so the start step is called directly.
    onStart();
    return true;
}

void SkillAttackState::Complete() {
    // Reads the cast id from the record, so it must run before the record is recycled below.
    if (_actionState == AttackActionState::Strat && _curAttackData) onBreakAttack(_curAttackData->skillGUID);
    _cacheRunData = nullptr;
    // Lua 5 names the cast that is ending, landed or not.
    if (_curAttackData) _curSKillGUID = _curAttackData->skillGUID;
    // Queued casts belong to this stay: they never replay in a later one.
    RecycleAttackCache();
    // Must follow RecycleAttackCache, which compares queued records with the current one. The
    // other way round, a record that is both queued and current would be handed back twice.
    RecycleCurAttackData(nullptr);
    AttackState::Complete();
}

void SkillAttackState::RecycleCurAttackData(const std::shared_ptr<AttackData>& next) {
    if (!_curAttackData) return;
    if (next && next == _curAttackData) return;
    DataCachePoolMgr::RecycleAttackData(_curAttackData);
    _curAttackData = nullptr;
}

void SkillAttackState::RecycleAttackCache() {
    while (!_defaultCache.empty()) {
        std::shared_ptr<AttackData> record = std::move(_defaultCache.front());
        _defaultCache.pop_front();
        // A queued record that is also the current one stays with the current cast.
        if (record != _curAttackData) DataCachePoolMgr::RecycleAttackData(record);
    }
}

void SkillAttackState::onDispose() {
    RecycleAttackCache();
    RecycleCurAttackData(nullptr);
}

// The result tells whether the request carried a usable target, not whether the owner moved:
// without a mover it is still true. A missing or non-float speed counts as 0.
bool SkillAttackState::moveInPlace(const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how) {
    const FSMArg* targetArg = data ? data->GetParam(0) : nullptr;
    const engine::Vector3* target = targetArg ? std::get_if<engine::Vector3>(targetArg) : nullptr;
    if (!target) return false;
    const FSMArg* speedArg = data->GetParam(1);
    const float* speedPtr = speedArg ? std::get_if<float>(speedArg) : nullptr;
    const float speed = speedPtr ? *speedPtr : 0.0f;
    Role* role = OwnerRole();
    IMove* move = role ? role->TheMove() : nullptr;
    if (!move) return true;
    switch (how) {
        case SkillAttackEnum::CloudNotMoveAndRotate: move->MoveTo(*target, 0.0f, false, false); break;
        case SkillAttackEnum::CloudMoveOnly: move->MoveTo(*target, speed, false, false); break;
        case SkillAttackEnum::CloudRotateOnly: move->MoveTo(*target, 0.0f, true, false); break;
        case SkillAttackEnum::CloudMoveAndRotate: move->MoveTo(*target, speed, true, false); break;
        default: break;
    }
    return true;
}
