#pragma once
// The scene transition effect on the main camera (the object tagged "MainCamera"): a fade
// of kDuration seconds of game time, after which the caller's callback runs once. Main thread.
#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"

class SceneTransitionWidget : public engine::Component {
public:
    static constexpr float kDuration = 0.5f;  // s

    // Runs the transition on the main camera and calls onComplete at its end; without a main
    // camera onComplete runs at once, inside the call. A transition already running keeps its
    // time and runs every waiting callback at its end, in the order given. An empty callback
    // is allowed (the effect runs, nothing is called).
    static void Transition(std::function<void()> onComplete);

    bool running() const { return running_; }
    // 0 at the start of the effect, 1 at its end.
    float progress() const;

protected:
    void Update() override;

private:
    void begin(std::function<void()> onComplete);

    bool running_ = false;
    float elapsed_ = 0;
    std::vector<std::function<void()>> waiting_;
};
