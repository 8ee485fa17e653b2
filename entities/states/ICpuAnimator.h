#pragma once
// What the crowd states need of a GPU vertex-animation driver (DynamicEntity::TheCpuAnimator):
// play a clip from a time, and stop.
#include <string>

class ICpuAnimator {
public:
    virtual ~ICpuAnimator() = default;
    virtual void Play(const std::string& clip, float time) = 0;
    virtual void StopAnimation() = 0;
};
