#pragma once
// FOLLOW: eases towards the bind point, faster the farther it is. Main thread.
#include "entities/ai/BaseMagicWeaponAIBehavior.h"

class MagicWeaponFollow : public BaseMagicWeaponAIBehavior {
public:
    explicit MagicWeaponFollow(MagicWeaponPartRef entity)
        : BaseMagicWeaponAIBehavior(MagicWeaponAIState::FOLLOW, entity) {}
    // MoveForward at GetSpeed unless the part is already on its bind point.
    void Execute() override;
    MagicWeaponAIState Next() override { return nextByDistance(); }
};
