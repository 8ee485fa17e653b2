#pragma once
// "Buff": plays the buff motion of a buff record (argument 0, a BuffStateData, owned by the
// state until it goes back to its pool) until the motion's "resetEvent". Meanwhile attacks are
// refused, "Idle" waits for the motion's end, a hit passes only when the buff may be broken,
// and a run request is refused after the role moved or turned towards its target as the record
// allows. Main thread.
#include <memory>

#include "entities/states/RoleStateBase.h"
#include "platform/engine/math/Vector.h"

class BuffState : public RoleStateBase {
public:
    BuffState() : RoleStateBase(StateFlags::Buff) {}

    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void EnterIdle(const engine::AnimationEvent& event) override;
    void Complete() override;
    void onDispose() override;

    // In slot order.
    // The target of a run request met during the buff (reported by the main player's state).
    virtual void SyncPoint(engine::Vector3 /*target*/) {}
    virtual void changeToIdle();
    // Gives the current record back unless it is the very same object as next.
    virtual void RecycleCurBuffState(const std::shared_ptr<BuffStateData>& next);

    bool isRealComplete = false;
    const std::shared_ptr<BuffStateData>& CurBuffStateData() const { return _curBuffStateData; }

protected:
    std::shared_ptr<BuffStateData> _curBuffStateData;
};

// The local player's buff: the target of a refused run goes to the server.
class MainPlayerBuffState : public BuffState {
public:
    void SyncPoint(engine::Vector3 target) override;
};
