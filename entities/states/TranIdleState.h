#pragma once
// "Idle" of traps and similar objects: nothing on entry or arrival; the death check of
// "resetEvent" as IdleState.
#include "entities/states/IdleState.h"

class TranIdleState : public IdleState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& /*data*/) override {}
    void OnMoveReached(bool /*success*/) override {}
};
