#pragma once
// What the part entity asks of its weapon part, beyond any part's operations: it follows the
// owner's attacks, idling, sitting and main class, and body reloads. Main thread.
#include <cstdint>

#include "presentation/parts/RolePartBase.h"

class WeaponPart : public RolePartBase {
public:
    PartFlags partFlag() const override { return PartFlags::Weapon; }
    // Whether the weapon model is on its bind point.
    virtual bool isBind() const = 0;
    virtual void onAttack(int64_t skillGUID) = 0;
    virtual void onAttackComplete(int64_t skillGUID) = 0;
    virtual void InIdle() = 0;
    virtual void onChangeDazuo() = 0;
    virtual void onChangeMainJob() = 0;
    virtual void onReloadRoleComplete(bool success) = 0;
};
