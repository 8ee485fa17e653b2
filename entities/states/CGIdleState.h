#pragma once
// "Idle" of story cut-scene actors: plays idle unless told not to (argument 0 false, or an
// empty pack); neither stops the mover nor tells Lua.
#include "entities/states/IdleState.h"

class CGIdleState : public IdleState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void OnMoveReached(bool success) override;
};
