#pragma once
// A switch over the particle systems under an object: at start it takes the active particle
// systems of its tree; each frame, when StopPlaying differs from the last value applied, every
// one of them is stopped (true) or played (false). Setting isPlay applies the same rule at once.
// Main thread.
//
// Description fields: "StopPlaying", "IsPlay".
#include <vector>

#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/Component.h"

class GetsAllParticle : public engine::Component {
public:
    bool StopPlaying = false;
    bool IsPlay = false;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    bool isPlay() const { return IsPlay; }
    void SetIsPlay(bool value);

protected:
    void Start() override;
    void Update() override;
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void Apply(bool stop);
};
