#pragma once
// The mount part: while it shows a model, that model stands for the owner's body (the owner's
// Prefab and TheAnimator) and its height sets the owner's controller and billboard
// (ChangeBodyHight). Main thread.
#include "presentation/parts/RolePartBase.h"

class MountPart : public RolePartBase {
public:
    PartFlags partFlag() const override { return PartFlags::Mount; }
};
