/*
 * Tracks play state and a particle count without any simulation; enabling can start play, but
 * neither emitting nor clearing affects it.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

void ParticleSystem::Emit(int32_t count) {
    if (count > 0) particleCount_ += count;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) playing_ = true;
}

// Absent fields keep their current values. The colour is taken only as exactly four numbers, so
// [1, 0, 0] leaves it unchanged.
void ParticleSystem::OnDeserialize(const json::Value& fields) {
    playOnAwake_ = json::ReadBool(fields, "playOnAwake", playOnAwake_);
    startSizeMultiplier_ = json::ReadFloat(fields, "startSize", startSizeMultiplier_);
    if (fields.is_object()) {
        auto c = fields.find("startColor");
        if (c != fields.end() && c->is_array() && c->size() == 4 && std::all_of(c->begin(), c->end(), [](const auto& v) {
                return v.is_number();
            }))
            startColor_ = Color((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>());
    }
}

}  // namespace engine
