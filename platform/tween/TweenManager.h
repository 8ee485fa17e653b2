#pragma once
// Runs the live tweens once per frame (after Update) on game time, or unscaled time for tweens
// set so, and drops the killed and completed ones. It hooks the current engine's frame loop on
// the first Add; a new engine (as each test makes) starts it empty. Tweens added while the
// manager steps begin on the next frame. A tween restarted after it was dropped is added
// again. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {
class Engine;
}

namespace tween {

class TweenManager {
public:
    static TweenManager* Instance();

    // Starts `tween` running and hands it back; the manager drops its own hold once the tween
    // is killed or complete, so a caller that keeps the tween keeps the returned pointer.
    template <typename T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        AddTween(tween);
        return tween;
    }
    // Steps every live tween; the frame hook calls it, benchmarks may too.
    void Update(float deltaTime, float unscaledDeltaTime);
    void KillAll(bool complete = false);
    size_t activeCount() const;

private:
    void AddTween(std::shared_ptr<Tween> tween);
    void Hook();

    engine::Engine* engine_ = nullptr;
    // Held by the frame hook: it expires with the engine that ran the hook, so a new engine
    // at the same address is still told apart.
    std::weak_ptr<int> hookAlive_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
};

}  // namespace tween
