#pragma once
// "Run" of pets: acts only for a pet owner (record type Pet), moves with the request's turn
// smoothing and reports the move to Lua at once; arrival only plays idle (the pet decides what
// follows); leaving tells a pet owner implementing IPetRunListener.
#include "entities/states/RunState.h"

// Told by PetRunState when a pet leaves its run (implemented by the pet entity).
class IPetRunListener {
public:
    virtual ~IPetRunListener() = default;
    virtual void onRunComplete() = 0;
};

class PetRunState : public RunState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void executeRun(engine::Vector3 target, float speed, bool lerpTurn) override;
    void OnMoveReached(bool success) override;
    void Complete() override;
};
