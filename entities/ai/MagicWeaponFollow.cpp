/*
 * Moves the part towards its bind point and stops by comparing positions, since GetSpeed is not 0
 * at distance 0.
 */
#include "entities/ai/MagicWeaponFollow.h"

#include "core/scene/MathHelper.h"
#include "presentation/parts/MagicWeaponPart.h"

void MagicWeaponFollow::Execute() {
    MagicWeaponPart* part = _entity.get();
    if (!part || MathHelper::Vector3Equal(part->Position(), part->BelongPoint())) return;
    MoveForward(GetSpeed());
}
