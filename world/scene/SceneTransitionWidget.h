#pragma once
// The wave over the player camera for a map change: Transition adds this component and the
// wave image effect (IE_Waves2) to the camera's object, calls onComplete at once (the wave
// runs over whatever the caller does next) and, after the given seconds, destroys the wave
// and itself. Without a player camera onComplete runs at once and nothing is added. Main
// thread.
#include <functional>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

class SceneTransitionWidget : public engine::Component {
public:
    static constexpr float kDuration = 3.0f;  // s

    static void Transition(std::function<void()> onComplete) { Transition(kDuration, std::move(onComplete)); }
    static void Transition(float fadeInTimer, std::function<void()> onComplete);

    // The wave this transition added, or null (none made, or already gone).
    engine::Component* wave() const { return wave_.get(); }

private:
    void begin(float fadeInTimer);

    engine::Ref<engine::Component> wave_;
};
