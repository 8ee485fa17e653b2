#include "platform/engine/animation/Animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/assets/AnimatorController.h"

namespace engine {

int32_t Animator::StringToHash(const std::string& name) {
    if (name.empty()) return 0;
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

int32_t Animator::StateHash(const std::string& stateName) {
    return StringToHash(std::string(kBaseLayer) + "." + stateName);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    pending_ = false;
    normalizedTime_ = 0;
    currentHash_ = controller_ && !controller_->defaultState().empty() ? StateHash(controller_->defaultState()) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    auto at = floats_.find(name);
    return at == floats_.end() ? 0.0f : at->second;
}

float Animator::clipLength(int32_t hash) const {
    if (!controller_) return 0;
    for (const AnimatorState& s : controller_->states())
        if (StateHash(s.name) == hash) return s.length / (s.speed > 0 ? s.speed : 1);
    return -1;  // not a state of the controller
}

void Animator::Play(int32_t stateHash, int32_t layer, float normalizedTime) {
    if (layer != 0 || (controller_ && clipLength(stateHash) < 0)) {
        if (logWarnings_)
            Debug::LogWarning("Animator.Play: State could not be found (hash " + std::to_string(stateHash) +
                              ", layer " + std::to_string(layer) + ") on '" + name() + "'");
        return;
    }
    pending_ = true;
    pendingHash_ = stateHash;
    pendingTime_ = std::clamp(normalizedTime, 0.0f, 1.0f);
}

void Animator::Update(float deltaTime) {
    if (pending_) {
        pending_ = false;
        currentHash_ = pendingHash_;
        normalizedTime_ = pendingTime_;
    }
    const float length = clipLength(currentHash_);
    if (deltaTime > 0 && length > 0) normalizedTime_ += deltaTime / length;
}

void Animator::Update() { Update(Time::deltaTime()); }

void Animator::OnDeserialize(const json::Value& fields) {
    const std::string state = json::ReadString(fields, "state", "");
    if (!state.empty()) currentHash_ = StateHash(state);
    logWarnings_ = json::ReadBool(fields, "logWarnings", logWarnings_);
}

}  // namespace engine
