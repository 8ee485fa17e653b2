#pragma once
// "ReHit": a timed three-motion reaction. The request is (duration float seconds, begin, hold
// and end trigger names, completion callback): the begin trigger is set at once, the end
// trigger when the duration has passed (the main player's camera then follows smoothly again,
// through IPlayerCamera), and then the callback hears the role id. The hold
// motion is not played. It allows every change and is in no entity class's set. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "entities/states/RoleStateBase.h"

class ReHitState : public RoleStateBase {
public:
    ReHitState() : RoleStateBase(StateFlags::ReHit) {}
    ~ReHitState() override;

    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void onDispose() override;

    std::string beginMotion, durMotion, endMotion;
    std::function<void(int64_t)> onComplet;

private:
    void onEnd();
    void trigger(const std::string& name);

    int32_t timerId_ = 0;
    FSMCallback callback_;
};
