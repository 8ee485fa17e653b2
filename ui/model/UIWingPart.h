#pragma once
// The wing of a UI model: it attaches to the body's "hest" point. Main thread.
#include "ui/model/UIModelPartBase.h"

namespace VelaUI {

class UIWingPart : public UIModelPartBase {
public:
    explicit UIWingPart(UIModel* role) : UIModelPartBase(PartFlags::Wing, role) {}

    engine::Transform* BindPoint() override;
    void Dispose() override;
};

}  // namespace VelaUI
