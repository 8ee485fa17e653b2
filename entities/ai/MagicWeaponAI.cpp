// MagicWeaponAI: one tick.
//
// Nothing happens without the part, its master (the owner's entity role), the master's state
// machine or the current behaviour, or while the master is Dead. For the main player's weapon
// the current behaviour names the next one first (a change runs onChangeState on the one
// left); then the current behaviour runs.
#include "entities/ai/MagicWeaponAI.h"

#include "core/timers/TimerMgr.h"
#include "entities/EntityRole.h"
#include "entities/ai/MagicWeaponFollow.h"
#include "entities/ai/MagicWeaponRunBack.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

std::shared_ptr<MagicWeaponAI> MagicWeaponAI::Create(const MagicWeaponPart& part) {
    std::shared_ptr<MagicWeaponAI> ai(new MagicWeaponAI());
    ai->_entity = MagicWeaponPartRef(part);
    ai->CreateStates();
    if (ConfMgr::Get<ModelInfo>(part.ModelId()))
        ai->_aiTimerId = VelaTimer::TimerMgr::SetFixTimer(VelaTimer::FixFrameHandle::Bind(ai, &MagicWeaponAI::Execute));
    return ai;
}

MagicWeaponAI::~MagicWeaponAI() {
    if (_aiTimerId != -1) VelaTimer::TimerMgr::Remove(_aiTimerId);
}

void MagicWeaponAI::CreateStates() {
    _behaviors.clear();
    _behaviors[MagicWeaponAIState::FOLLOW] = std::make_unique<MagicWeaponFollow>(_entity);
    _behaviors[MagicWeaponAIState::RUNBACK] = std::make_unique<MagicWeaponRunBack>(_entity);
}

BaseMagicWeaponAIBehavior* MagicWeaponAI::CurrentBehavior() const {
    auto it = _behaviors.find(_current);
    return it == _behaviors.end() ? nullptr : it->second.get();
}

void MagicWeaponAI::onMasterAttack(int64_t skillGUID) {
    if (BaseMagicWeaponAIBehavior* behavior = CurrentBehavior()) behavior->onMasterAttack(skillGUID);
}

void MagicWeaponAI::Execute() {
    MagicWeaponPart* part = _entity.get();
    EntityRole* master = part ? part->Master() : nullptr;
    FSMWidget* fsm = master ? master->FSM() : nullptr;
    BaseMagicWeaponAIBehavior* behavior = CurrentBehavior();
    if (!fsm || !behavior) return;
    if (fsm->CurrentState() && fsm->CurrentStateFlag == StateFlagsString::Dead()) return;
    if (master->ID() != 0 && master->ID() == EntityMgr::Roles().PlayerID) {
        const MagicWeaponAIState next = behavior->Next();
        if (next != _current) {
            behavior->onChangeState();
            _current = next;
            behavior = CurrentBehavior();
            if (!behavior) return;
        }
    }
    behavior->Execute();
}

void MagicWeaponAI::Dispose() {
    if (_aiTimerId != -1) VelaTimer::TimerMgr::Remove(_aiTimerId);
    _aiTimerId = -1;
    _behaviors.clear();
    _entity.Reset();
}
