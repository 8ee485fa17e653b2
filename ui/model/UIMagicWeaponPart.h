#pragma once
// The magic weapon of a UI model: it attaches to a "magicWeapon" point under the body, made
// there when the body has none yet. Main thread.
#include "ui/model/UIModelPartBase.h"

namespace VelaUI {

class UIMagicWeaponPart : public UIModelPartBase {
public:
    static constexpr const char* kPointName = "magicWeapon";

    explicit UIMagicWeaponPart(UIModel* role) : UIModelPartBase(PartFlags::MagicWeapon, role) {}

    engine::Transform* BindPoint() override;
    void Dispose() override;
};

}  // namespace VelaUI
