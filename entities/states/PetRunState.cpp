/*
 * Runs a pet towards a requested point. Execute unpacks the request and hands it to executeRun,
 * which starts the move and then reports it. Complete first does the base cleanup and then
 * notifies the pet, and it also serves as the way out when the owner is not a pet.
 */
#include "entities/states/PetRunState.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

namespace {
bool isPet(const DynamicEntity* owner) {
    std::shared_ptr<RoleData> record = owner ? owner->Data() : nullptr;
    return record && record->Type() == RoleType::Pet;
}
}  // namespace

void PetRunState::Execute(const std::shared_ptr<FSMArgs>& data) {
    Role* role = OwnerRole();
    if (!role || !isPet(role)) {
        Complete();
        return;
    }
    // Arguments are read by exact type. Without a Vector3 first, nothing moves; a speed that is
    // not a float counts as 0, and a turn flag that is not a bool as false.
    const FSMArg* target = data ? data->GetParam(0) : nullptr;
    const engine::Vector3* point = target ? std::get_if<engine::Vector3>(target) : nullptr;
    if (!point) return;
    const FSMArg* speedArg = data->GetParam(1);
    const float* speed = speedArg ? std::get_if<float>(speedArg) : nullptr;
    const FSMArg* turnArg = data->GetParam(2);
    const bool* turn = turnArg ? std::get_if<bool>(turnArg) : nullptr;
    executeRun(*point, speed ? *speed : 0.0f, turn ? *turn : false);
}

void PetRunState::executeRun(engine::Vector3 target, float speed, bool lerpTurn) {
    baseMove(target, speed, lerpTurn);
    if (Role* role = OwnerRole()) SyncHelper::SendMove(role->ID(), role->Position(), target);
}

void PetRunState::OnMoveReached(bool /*success*/) {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayIdle();
}

void PetRunState::Complete() {
    RunState::Complete();
    DynamicEntity* owner = Owner();
    // Execute also comes here for owners that are not pets, so the type is checked again before
    // the listener is told.
    if (!isPet(owner)) return;
    if (auto* listener = dynamic_cast<IPetRunListener*>(owner)) listener->onRunComplete();
}
