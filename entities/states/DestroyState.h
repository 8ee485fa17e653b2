#pragma once
// "Destroy": the role's death is complete. DestroyState tells Lua at once (command 6 with the
// role id); it refuses every request but "Destroy" itself, so a destroyed role can neither run,
// attack nor be revived into play again. AvatarDestroyState fades the avatar out over `_amount`
// seconds and tells Lua at the end; it allows only "Dead", "Revive" and "BeAttack". Main thread.
#include "entities/states/RoleStateBase.h"
#include "entities/states/StateTimer.h"

class DestroyState : public RoleStateBase {
public:
    DestroyState() : RoleStateBase(StateFlags::Destroy) {}
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    // The owner's onDeathComplete (Lua command 6), when the owner exists.
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    // The same, as a timer's end.
    void toEndDestory();

    float _amount = 2;
};

class AvatarDestroyState : public RoleStateBase {
public:
    // The role effects' FadeIn and FadeOut (RoleEffectType values).
    static constexpr int32_t kFadeIn = 5;
    static constexpr int32_t kFadeOut = 6;
    // The fade-in that gives the avatar its material back almost at once.
    static constexpr float kRestoreFade = 0.01f;

    AvatarDestroyState() : RoleStateBase(StateFlags::Destroy) {}
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    // A Role owner fades out over _amount seconds; the count-down of _amount starts.
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    // Leaving for "Revive" or "Dead" cancels the count-down and restores the material, so a
    // revived avatar is visible and its death is not reported; a hit leaves it running.
    void Complete() override;
    void onDispose() override { timer_.Cancel(); }
    // The count-down's end: onComplete.
    void toEndDestory();
    int32_t TimerId() const { return timer_.Id(); }

    float _amount = 2;

protected:
    // A live Role owner fades back in (kRestoreFade) and tells Lua its death is complete.
    void onComplete();

    StateTimer timer_;
    bool cancelOnLeave_ = false;
};
