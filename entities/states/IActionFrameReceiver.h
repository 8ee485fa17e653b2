#pragma once
// What a model's clip-event receiver forwards to: the role (its entity) or, for a role that has
// no entity class of its own yet, its state machine. Main thread.
namespace engine {
struct AnimationEvent;
}

class IActionFrameReceiver {
public:
    virtual void onResetEvent(const engine::AnimationEvent& event) = 0;
    virtual void onEnterAttackEvent(const engine::AnimationEvent& event) = 0;
    virtual void onEnterAttackBackEvent(const engine::AnimationEvent& event) = 0;
    virtual void enterUpEvent(const engine::AnimationEvent& event) = 0;

protected:
    ~IActionFrameReceiver() = default;
};
