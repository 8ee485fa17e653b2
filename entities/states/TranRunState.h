#pragma once
// "Run" of traps and similar objects: the base move without a run animation.
#include "entities/states/RunState.h"

class TranRunState : public RunState {
public:
    void OnMoveInit() override {}
};
