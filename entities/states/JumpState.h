#pragma once
// "Jump": a scripted jump along a high arc to a target point. The request carries, found by
// type, a float (duration in seconds), a 3-vector (target) and a callback (gets the role id).
//
// Life of one jump: Execute resets the animator and refuses every request from then on
// (canOut false); 0.1 s later the landing point is taken (the ground below the target, or the
// target itself), the billboard hides, the "jump" trigger plays and RoleTweens::RoleJumpTo
// carries the role there; at 90 % of the time "jumpEnd" plays; 0.1 s after the tween the end
// handler shows the billboard, accepts requests again and calls the callback. The role stays
// in "Jump" until the script asks for the next state. The main player's camera turns towards
// the landing point and follows fixed (at least half its maximum distance away) for the jump.
//
// A jump always ends: without a tween (no model) or when its tween is killed from outside, the
// role is put at the landing point and the end handler runs at once. "Dead" and "Destroy" are
// accepted even during a jump; leaving "Jump" then kills the tween, puts the role at the
// landing point and shows its billboard again, without the callback. Callbacks of an earlier
// jump, or of a state already destroyed, do nothing. Main thread.
#include <cstdint>
#include <memory>

#include "entities/states/RoleStateBase.h"
#include "entities/states/StateTimer.h"
#include "platform/engine/math/Vector.h"

namespace tween {
class Sequence;
}

class JumpState : public RoleStateBase {
public:
    static constexpr float kStartDelay = 0.1f;  // s from the request to the take-off
    static constexpr int kFollowSmooth = 1;     // the player camera's FollowType values
    static constexpr int kFollowFixed = 2;
    static constexpr float kCameraPitch = 15;   // degrees, the camera's pitch while it turns

    JumpState() : RoleStateBase(StateFlags::Jump) {}
    ~JumpState() override;

    bool LockMove() const override { return true; }
    // Everything while no jump runs; during a jump only "Dead" and "Destroy".
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void Complete() override;
    void onDispose() override;

    bool canOut = true;
    const std::shared_ptr<tween::Sequence>& jumpSeq() const { return jumpSeq_; }
    engine::Vector3 LandingPoint() const { return landing_; }

protected:
    // The take-off, at the end of the start delay.
    void startJump(uint32_t jump);
    // At 90 % of the jump: the landing clip.
    void onJumpDown(uint32_t jump);
    // The end handler: billboard back, requests accepted, the camera smooth again, the callback.
    void onJumpEnd(uint32_t jump);
    // The tween is gone without its end: the role lands where it was going and the end runs.
    void onJumpKilled(uint32_t jump);
    // Whether jump is the one running now (callbacks of another one are stale).
    bool isCurrent(uint32_t jump) const { return !canOut && jump == jumpCount_; }
    void showBillboard(bool shown) const;
    // The main player's camera for the jump (fixed and turned) or after it (smooth).
    void setCamera(bool jumping) const;
    bool ownerIsMainPlayer() const;
    // The running tween, if any, is killed without its handlers and forgotten.
    void killJump();

    FSMCallback onComplet;
    std::shared_ptr<tween::Sequence> jumpSeq_;
    std::shared_ptr<FSMArgs> data_;
    StateTimer start_;
    engine::Vector3 landing_;
    uint32_t jumpCount_ = 0;
    // Held weakly by the tween's handlers: expired once the state is destroyed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
