#pragma once
// Runs the live tweens once per frame (after Update) on game time, or unscaled time for tweens
// set so, and drops the killed and completed ones. It hooks the current engine's frame loop on
// the first Add; a new engine (as each test makes) starts it empty. Tweens added while the
// manager steps begin on the next frame. A tween restarted after it was dropped is added
// again. Main thread.
//
// Capacity: at most `tweeners` plain tweens and `sequences` sequences run at once (set at start,
// 0 for no limit). A tween added beyond it is killed and released at once, and the refusal is
// logged with the limit (once until there is room again). Safe mode (on by default): a tween
// whose target object is destroyed is killed quietly; with it off the kill is logged.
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
    // Takes back a tween added in this frame and not yet stepped (a ready-made tween that is
    // to become a part of a sequence); false when it is not waiting here.
    bool Detach(const std::shared_ptr<Tween>& tween);
    // Steps every live tween; the frame hook calls it, benchmarks may too.
    void Update(float deltaTime, float unscaledDeltaTime);
    void KillAll(bool complete = false);
    size_t activeCount() const;

    void SetCapacity(size_t tweeners, size_t sequences);
    size_t tweenerCapacity() const { return tweenerCap_; }
    size_t sequenceCapacity() const { return sequenceCap_; }
    void SetSafeMode(bool safe) { safeMode_ = safe; }
    bool safeMode() const { return safeMode_; }

private:
    void AddTween(std::shared_ptr<Tween> tween);
    void Hook();

    engine::Engine* engine_ = nullptr;
    // Held by the frame hook: it expires with the engine that ran the hook, so a new engine
    // at the same address is still told apart.
    std::weak_ptr<int> hookAlive_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
    size_t tweenerCap_ = 0;
    size_t sequenceCap_ = 0;
    size_t tweeners_ = 0;   // held in tweens_ and added_, by kind
    size_t sequences_ = 0;
    bool tweensFullLogged_ = false;
    bool sequencesFullLogged_ = false;
    bool safeMode_ = true;
};

}  // namespace tween
