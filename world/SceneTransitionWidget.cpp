/*
 * Times a transition on the main camera's widget, adding frame time in Update until kDuration is
 * reached and then running the waiting callbacks. Requests made meanwhile join the same run.
 */
#include "world/SceneTransitionWidget.h"

#include <algorithm>

#include "core/scene/GameTagLayers.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

void SceneTransitionWidget::Transition(std::function<void()> onComplete) {
    engine::GameObject* camera = engine::GameObject::FindWithTag(GameTagLayers::MainCamera);
    if (!camera) {
        if (onComplete) onComplete();
        return;
    }
    SceneTransitionWidget* widget = camera->GetComponent<SceneTransitionWidget>();
    if (!widget) widget = camera->AddComponent<SceneTransitionWidget>();
    widget->begin(std::move(onComplete));
}

void SceneTransitionWidget::begin(std::function<void()> onComplete) {
    if (!running_) {
        running_ = true;
        elapsed_ = 0;
    }
    if (onComplete) waiting_.push_back(std::move(onComplete));
}

float SceneTransitionWidget::progress() const { return running_ ? std::min(elapsed_ / kDuration, 1.0f) : 0.0f; }

void SceneTransitionWidget::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < kDuration) return;
    // Cleared before the callbacks run, so that a Transition started by one of them begins again
    // from zero elapsed time instead of joining the finished run.
    running_ = false;
    // Callbacks may start a new transition: they are taken out of the list before they run.
    std::vector<std::function<void()>> done;
    done.swap(waiting_);
    for (auto& callback : done) callback();
}
