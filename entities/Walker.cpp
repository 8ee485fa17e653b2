#include "entities/Walker.h"

#include "entities/RoleEffectRequest.h"
#include "entities/states/FSMArgs.h"

void Walker::FadeIn(engine::Vector3 start) {
    RoleEffectRequest::Play(*this, RoleEffectRequest::FadeIn, kFadeSeconds);
    Kick(start);
}

void Walker::OnMoveReached(bool success) {
    if (!cachePath_.empty()) {
        const engine::Vector3 next = cachePath_.front();
        cachePath_.pop_front();
        std::shared_ptr<RoleData> record = Data();
        TransFSM(StateFlags::Run, FSMArgs::create({next, record ? record->MoveSpeed : 0.0f, true}));
        return;
    }
    RoleEffectRequest::Play(*this, RoleEffectRequest::FadeOut, kFadeSeconds);
    cachePath_.clear();
    EntityRole::OnMoveReached(success);
}
