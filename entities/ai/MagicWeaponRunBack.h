#pragma once
// RUNBACK: the part is placed on its bind point at once. Main thread.
#include "entities/ai/BaseMagicWeaponAIBehavior.h"

class MagicWeaponRunBack : public BaseMagicWeaponAIBehavior {
public:
    explicit MagicWeaponRunBack(MagicWeaponPartRef entity)
        : BaseMagicWeaponAIBehavior(MagicWeaponAIState::RUNBACK, entity) {}
    void Execute() override;
    MagicWeaponAIState Next() override { return nextByDistance(); }
};
