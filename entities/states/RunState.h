#pragma once
// "Run": one leg of a move. The request is (target 3-vector, speed, turn-smoothing flag); the
// leg starts with executeRun, the run blend plays when the mover starts, and arrival asks for
// "Idle". The next leg of a path arrives as another "Run" request (Execute again, no
// Complete). A request without a 3-vector target is kept but starts no move.
//
// Allow: "BeAttack" only for a monster, or with a hit record (argument 0, a BeAttackData)
// whose forceHit is ForceHitType::YES; a refused hit record goes back to its pool.
#include "entities/states/RoleStateBase.h"
#include "platform/engine/math/Vector.h"

class RunState : public RoleStateBase {
public:
    RunState() : RoleStateBase(StateFlags::Run) {}
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void OnMoveInit() override;
    void OnMoveReached(bool success) override;
    void Complete() override;
    // Starts the move: the owner's mover walks to the target facing its way, turning at once.
    virtual void executeRun(engine::Vector3 target, float speed, bool lerpTurn);

    const std::shared_ptr<FSMArgs>& LastRequest() const { return _data; }

protected:
    // The run rule for "BeAttack" (shared by the variants).
    bool allowRunRules(BaseState& next, const std::shared_ptr<FSMArgs>& data);
    // The owner's mover walks to the target.
    void baseMove(engine::Vector3 target, float speed, bool lerpTurn);

    std::shared_ptr<FSMArgs> _data;
};
