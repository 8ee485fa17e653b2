#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace tween {

TweenManager* TweenManager::Instance() {
    static TweenManager manager;
    return &manager;
}

void TweenManager::Hook() {
    engine::Engine* current = engine::Engine::Current();
    if (current == engine_ && (!current || !hookAlive_.expired())) return;
    tweens_.clear();
    added_.clear();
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
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void TweenManager::KillAll(bool complete) {
    for (auto& t : tweens_) t->Kill(complete);
    for (auto& t : added_) t->Kill(complete);
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const auto& t : tweens_) n += t->IsActive() ? 1 : 0;
    for (const auto& t : added_) n += t->IsActive() ? 1 : 0;
    return n;
}

}  // namespace tween
