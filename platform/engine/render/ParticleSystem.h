#pragma once
// A particle emitter: whether it plays and how many particles are alive. Nothing is simulated
// or drawn: particles exist when emitted and stay until Clear. Deactivating its scene object
// stops it (as in the engine); activating the object again plays it when playOnAwake is set.
// Main thread.
//
// Description: {"type": "ParticleSystem", "playOnAwake": true, "startSize": 1, "startColor": [1, 1, 1, 1]}
#include <cstdint>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Adds count (>= 0) live particles.
    void Emit(int32_t count);
    // Removes every live particle; the play state stays.
    void Clear() { particleCount_ = 0; }
    int32_t particleCount() const { return particleCount_; }
    bool playOnAwake() const { return playOnAwake_; }
    // The main module's start-size multiplier (1 by default): the size particles are born with.
    float startSizeMultiplier() const { return startSizeMultiplier_; }
    void SetStartSizeMultiplier(float value) { startSizeMultiplier_ = value; }
    // The main module's start colour, as a constant colour (white by default).
    Color startColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    // "playOnAwake": bool (default true); "startSize": float; "startColor": [r, g, b, a].
    void OnDeserialize(const json::Value& fields) override;

private:
    int32_t particleCount_ = 0;
    bool playing_ = false;
    bool playOnAwake_ = true;
    float startSizeMultiplier_ = 1;
    Color startColor_ = Color::white();
};

}  // namespace engine
