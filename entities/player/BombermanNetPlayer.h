#pragma once
// Another player of the grid mini-game: the player's state set with TranIdleState under Idle
// (an idle that does nothing on entry or arrival), a controller that climbs no step, the grid
// mover that walks to the last reported cell and yaw (BombermanNetMoveWidget), and an arrival
// that only stops the run animation. The base of the local grid player and the grid monster.
// Main thread.
#include "entities/player/NetPlayer.h"
#include "entities/move/BombermanNetMoveWidget.h"
#include "platform/engine/scene/GameObject.h"

class BombermanNetPlayer : public NetPlayer {
public:
    // The role's own size: the smaller of half the row's height and its volume.
    float getColliderBox() const override { return Role::getColliderBox(); }
    // The animator's "speed" goes to 0; no way point is taken and no state hears of it.
    void OnMoveReached(bool success) override;

protected:
    // The role's build (renderers, billboard, animator, state machine, controller), then the
    // controller's step offset 0: a grid role never climbs onto what it meets.
    void buildRole() override;
    // The player set, then TranIdleState under Idle.
    void createFSMState() override;
    // The remote player's grid mover.
    void setMove() override { useMover<BombermanNetMoveWidget>(); }

    // Gets or adds the grid mover M on the entity's object, with this role as its agent, and
    // keeps it as the role's mover.
    template <class M>
    void useMover() {
        engine::GameObject* object = gameObject();
        if (!object) return;
        M* mover = object->GetComponent<M>();
        if (!mover) mover = object->AddComponent<M>();
        mover->SetAgent(this);
        _move = mover;
        _moveComponent = engine::Ref<engine::Component>(mover);
    }
};
