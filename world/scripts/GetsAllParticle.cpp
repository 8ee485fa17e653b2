/*
 * Stops or plays the particle systems gathered in Start, acting only when the wanted value
 * changes. IsPlay holds the last value applied, and true means stopped. Update and SetIsPlay both
 * record the new value before passing it to Apply.
 */
#include "world/scripts/GetsAllParticle.h"

#include "platform/engine/scene/GameObject.h"

void GetsAllParticle::Start() {
    particleSystems.clear();
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
        particleSystems.emplace_back(p);
}

void GetsAllParticle::Update() {
    if (StopPlaying == IsPlay) return;
    IsPlay = StopPlaying;
    Apply(IsPlay);
}

void GetsAllParticle::SetIsPlay(bool value) {
    if (value == IsPlay) return;
    IsPlay = value;
    Apply(IsPlay);
}

void GetsAllParticle::Apply(bool stop) {
    // The references are weak, so systems destroyed since Start are skipped.
    for (const auto& ref : particleSystems)
        if (engine::ParticleSystem* p = ref.get()) {
            if (stop) p->Stop();
            else p->Play();
        }
}

void GetsAllParticle::OnDeserialize(const engine::json::Value& fields) {
    StopPlaying = engine::json::ReadBool(fields, "StopPlaying", StopPlaying);
    IsPlay = engine::json::ReadBool(fields, "IsPlay", IsPlay);
}
