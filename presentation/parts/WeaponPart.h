#pragma once
// The weapon part: the weapon moves between the hand (the attack point "weapon") and the rest
// point of its type ("weapon2" sword, "weapon3" staff, "weapon4" whisk) as the role idles,
// attacks, meditates or changes its main class. The point (BindPoint):
//   - the attack point when (the main class is not 1 and the role idles: it has a state
//     machine, is not a mounted player, is not meditating and is in Idle) or (the weapon is
//     not fixed on attack and the role is in SkillAttack, phase neither Backing nor End);
//   - otherwise the type point (a missing row counts as a sword);
//   - the attack point whenever the chosen point is missing.
// "Fixed on attack" is the body row's onAttackIsFixedWeapon (body: FashionId when 1 or more,
// else SkinId); true without role, record or row. Main thread.
#include <cstdint>

#include "presentation/parts/RolePartBase.h"

class WeaponPart : public RolePartBase {
public:
    explicit WeaponPart(PartEntity* role) : RolePartBase(PartFlags::Weapon, role) {}

    PartFlags partFlag() const override { return PartFlags::Weapon; }
    // Whether the weapon model is on its bind point.
    virtual bool isBind() const { return _isBind; }
    bool IsBinded() const { return isBind(); }

    void ChangeToTransparent() override { DoChangeToTransparent(); }
    engine::Transform* BindPoint() override;
    float Scale() const override { return 1; }
    // The record's WeaponId.
    int32_t ModelId() const override;
    void Bind() override;
    void UnBind(bool isReset) override;
    // The record's WeaponId becomes the id, then the model loads.
    void ChangePart(int32_t modelId) override;
    void Dispose() override;

    virtual void onAttack(int64_t skillGUID);
    virtual void onAttackComplete(int64_t skillGUID);
    // The model onto the point (the base binding's mask, pose and layer); nothing without a
    // model or a point.
    virtual void toBindWeapon(engine::Transform* point);
    virtual void InIdle();
    virtual void onReloadRoleComplete(bool success);
    virtual void onChangeDazuo();
    virtual void onChangeMainJob();

    // Whether the weapon stays where it is during attacks (see above).
    bool IsFixedOnAttack() const;

protected:
    WeaponPart() : RolePartBase(PartFlags::Weapon, nullptr) {}

private:
    engine::Transform* point(engine::Ref<engine::Transform>& cache, const char* name);

    engine::Ref<engine::Transform> _bindAttackPoint;
    engine::Ref<engine::Transform> _bindSwordPoint;
    engine::Ref<engine::Transform> _bindStaffPoint;
    engine::Ref<engine::Transform> _bindWhiskPoint;
    bool _isBind = false;
};
