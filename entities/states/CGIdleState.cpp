#include "entities/states/CGIdleState.h"

#include "entities/DynamicEntity.h"
#include "presentation/animation/AnimatorWidget.h"

void CGIdleState::Execute(const std::shared_ptr<FSMArgs>& data) {
    // No pack: play. An empty pack, or argument 0 false: nothing at all.
    const bool play = !data || !data->HasList() ? true : data->Length() > 0 && data->GetParam<bool>(0);
    if (!play) return;
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayIdle();
}

void CGIdleState::OnMoveReached(bool /*success*/) {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayIdle();
}
