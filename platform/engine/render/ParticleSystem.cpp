#include "platform/engine/render/ParticleSystem.h"

#include <nlohmann/json.hpp>

namespace engine {

void ParticleSystem::Emit(int32_t count) {
    if (count > 0) particleCount_ += count;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) playing_ = true;
}

void ParticleSystem::OnDeserialize(const json::Value& fields) {
    playOnAwake_ = json::ReadBool(fields, "playOnAwake", playOnAwake_);
    startSizeMultiplier_ = json::ReadFloat(fields, "startSize", startSizeMultiplier_);
}

}  // namespace engine
