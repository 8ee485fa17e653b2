/*
 * Plays a scenery walker's fades and feeds its way points one by one into the Run state, each
 * arrival starting the next leg.
 */
#include "entities/Walker.h"

#include "entities/states/FSMArgs.h"
#include "presentation/effects/RoleEffectType.h"

void Walker::FadeIn(engine::Vector3 start) {
    AddRoleEffect(static_cast<int32_t>(RoleEffectType::FadeIn), {kFadeSeconds});
    Kick(start);
}

void Walker::OnMoveReached(bool success) {
    if (!cachePath_.empty()) {
        const engine::Vector3 next = cachePath_.front();
        // Removed before the transition, so an arrival reported from within it would take the
        // following point.
        cachePath_.pop_front();
        std::shared_ptr<RoleData> record = Data();
        TransFSM(StateFlags::Run, FSMArgs::create({next, record ? record->MoveSpeed : 0.0f, true}));
        return;
    }
    AddRoleEffect(static_cast<int32_t>(RoleEffectType::FadeOut), {kFadeSeconds});
    cachePath_.clear();
    EntityRole::OnMoveReached(success);
}
