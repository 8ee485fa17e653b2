#pragma once
// The weapon of a UI model: a whisk attaches to the body's "weapon4" point (or "weapon" when
// the body lacks it), every other weapon to "weapon". A body without the point keeps the
// weapon hidden and unattached. A bound staff gives the body its second stand pose (IsIdle2).
// Main thread.
#include "ui/model/UIModelPartBase.h"

namespace VelaUI {

class UIWeaponPart : public UIModelPartBase {
public:
    explicit UIWeaponPart(UIModel* role) : UIModelPartBase(PartFlags::Weapon, role) {}

    engine::Transform* BindPoint() override;
    void Bind() override;
    void UnBind() override;
    void Dispose() override;

    // A staff is attached.
    bool IsIdle2() const;
    bool isBind() const { return _isBind; }

private:
    void forgetPoints();

    engine::Ref<engine::Transform> _bindSwordPoint;
    engine::Ref<engine::Transform> _bindStaffPoint;
    engine::Ref<engine::Transform> _bindWhiskPoint;
    bool _isBind = false;
};

}  // namespace VelaUI
