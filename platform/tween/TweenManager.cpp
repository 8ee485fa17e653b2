/*
 * Holds the running tweens in two lists, one stepped each frame and one for newcomers, so that
 * callbacks can start tweens while the stepping loop runs. AddTween hooks the engine, checks the
 * capacity and queues the tween; Update takes the queue in, steps everything, then erases what was
 * killed. The two counters cover both lists and must change with every insertion and removal,
 * since the capacity check reads them and not the list sizes.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tween {

TweenManager* TweenManager::Instance() {
    static TweenManager manager;
    return &manager;
}

void TweenManager::Hook() {
    engine::Engine* current = engine::Engine::Current();
    if (current == engine_ && (!current || !hookAlive_.expired())) return;
    // The counters are cleared along with the lists because they count the entries of both.
    tweens_.clear();
    added_.clear();
    tweeners_ = sequences_ = 0;
    engine_ = current;
    hookAlive_.reset();
    if (!current) return;
    auto token = std::make_shared<int>(0);
    hookAlive_ = token;
    current->AddFrameHook(engine::FramePhase::PostUpdate, [token] {
        Instance()->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
}

void TweenManager::AddTween(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    Hook();
    const bool sequence = tween->IsSequence();
    size_t& count = sequence ? sequences_ : tweeners_;
    const size_t cap = sequence ? sequenceCap_ : tweenerCap_;
    if (cap > 0 && count >= cap) {
        bool& logged = sequence ? sequencesFullLogged_ : tweensFullLogged_;
        if (!logged) {
            logged = true;
            engine::Debug::LogError(std::string("TweenManager: ") + (sequence ? "sequence" : "tween") +
                                    " capacity " + std::to_string(cap) + " reached; the new one is not started");
        }
        // Kill comes before Release so that OnKill can still run; Release clears the callbacks.
        tween->Kill(false);
        tween->Release();
        return;
    }
    ++count;
    added_.push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    // By index: callbacks may add tweens (to added_) but never touch tweens_.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        t.Step(t.unscaled() ? unscaledDeltaTime : deltaTime);
    }
    // Erasing waits until the stepping loop is over, so its indexes stay valid. A completed tween
    // with auto-kill off is still active here, so it stays and keeps using its place in the
    // capacity.
    std::erase_if(tweens_, [this](const std::shared_ptr<Tween>& t) {
        if (t->IsActive()) return false;
        --(t->IsSequence() ? sequences_ : tweeners_);
        t->Release();
        return true;
    });
    if (tweenerCap_ == 0 || tweeners_ < tweenerCap_) tweensFullLogged_ = false;
    if (sequenceCap_ == 0 || sequences_ < sequenceCap_) sequencesFullLogged_ = false;
}

void TweenManager::KillAll(bool complete) {
    for (auto& t : tweens_) t->Kill(complete);
    for (auto& t : added_) t->Kill(complete);
}

bool TweenManager::Detach(const std::shared_ptr<Tween>& tween) {
    // Searched from the newest, as a part is usually detached right after it was added.
    for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
        if (*it != tween) continue;
        --(tween->IsSequence() ? sequences_ : tweeners_);
        // The base of a reverse iterator lies one past its element, so the next one's base is the
        // element itself.
        added_.erase(std::next(it).base());
        return true;
    }
    return false;
}

// Lowering a limit stops nothing that already runs; only later additions are checked against it.
void TweenManager::SetCapacity(size_t tweeners, size_t sequences) {
    tweenerCap_ = tweeners;
    sequenceCap_ = sequences;
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const auto& t : tweens_) n += t->IsActive() ? 1 : 0;
    for (const auto& t : added_) n += t->IsActive() ? 1 : 0;
    return n;
}

}  // namespace tween
