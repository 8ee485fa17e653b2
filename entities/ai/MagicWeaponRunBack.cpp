/*
 * Puts the part on its bind point outright, whatever the distance.
 */
#include "entities/ai/MagicWeaponRunBack.h"

#include "presentation/parts/MagicWeaponPart.h"

void MagicWeaponRunBack::Execute() {
    if (MagicWeaponPart* part = _entity.get()) part->SetPosition(part->BelongPoint());
}
