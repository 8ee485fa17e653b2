#pragma once
// The wing part: its model hangs on "hest" of the body model and turns transparent with the
// role. Main thread.
#include "presentation/parts/RolePartBase.h"

class WingPart : public RolePartBase {
public:
    explicit WingPart(PartEntity* role) : RolePartBase(PartFlags::Wing, role) {}

    void ChangeToTransparent() override { DoChangeToTransparent(); }
    // "hest" in the body model, searched once and cached.
    engine::Transform* BindPoint() override;
    float Scale() const override { return 1; }
    // The record's WingId.
    int32_t ModelId() const override;
    // The record's WingId becomes the id, then the model loads.
    void ChangePart(int32_t modelId) override;
};
