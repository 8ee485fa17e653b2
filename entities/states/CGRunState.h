#pragma once
// "Run" of story cut-scene actors: argument 3 names the motion to play while moving ("run" is
// the normal run blend); a motion other than "run" ends standing without the idle blend.
// Allows every request.
#include "entities/states/RunState.h"

class CGRunState : public RunState {
public:
    bool Allow(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& /*data*/) override { return true; }
    void OnMoveInit() override;
    void OnMoveReached(bool success) override;
};
